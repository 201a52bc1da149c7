// The commands the user can reach in the running editor, from the menus as the MIDI set-up
// leaves them, the accelerators and the toolbar, against the dispatch tables.
#include "capture_port_fixture.h"
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "frame/top/command_dispatch.h"
#include "kzqmidi/toolbar.h"
#include "platform/menus.h"
#include "platform/messages.h"

#include <set>

namespace {

using Commands = std::set<WORD>;

// An item that opens a popup has no command of its own, so it is followed downwards and not added.
// Grayed items do count, because the state is tested for separators alone.
void addMenuCommands(HMENU menu, Commands& commands) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (HMENU popup = GetSubMenu(menu, i)) {
            addMenuCommands(popup, commands);
            continue;
        }
        const auto state = static_cast<UINT>(GetMenuState(menu, i, MF_BYPOSITION));
        if ((state & MF_SEPARATOR) == 0) {
            commands.insert(static_cast<WORD>(GetMenuItemID(menu, i)));
        }
    }
}

// Reads the menu, accelerators and toolbar of the running editor, so it needs a finished start-up.
// A command offered in several places is held once, as the result is a set.
Commands offeredCommands() {
    Commands commands;
    addMenuCommands(frame::frameState().hMenuMain, commands);
    HACCEL accelerators = LoadAccelerators(frame::frameState().hInstApp, "Accelerators");
    for (std::size_t i = 0; i < accelerators->count; ++i) {
        commands.insert(accelerators->entries[i].cmd);
    }
    HWND toolbar = frame::frameState().hwndToolBar;
    const auto buttons = SendMessage(toolbar, TOOLBAR_BUTTONCOUNT, 0, 0);
    for (LRESULT i = 0; i < buttons; ++i) {
        ToolButton button{};
        SendMessage(toolbar, TOOLBAR_GETBUTTON, static_cast<WPARAM>(i),
                    reinterpret_cast<LPARAM>(&button));
        if ((button.style & STYLE_SEPARATOR) == 0) {
            commands.insert(static_cast<WORD>(button.command));
        }
    }
    return commands;
}

Commands dispatchedCommands() {
    Commands commands;
    for (std::span<const frame::CommandRow> table : frame::commandTables()) {
        for (const frame::CommandRow& row : table) {
            // insert() reports false in `second` when the command is already in the set, so a
            // repeated row is caught here, before the set would hide it.
            EXPECT_TRUE(commands.insert(row.command).second) << row.command << " has two rows";
        }
    }
    return commands;
}

Commands without(const Commands& all, const Commands& removed) {
    Commands rest;
    for (WORD command : all) {
        if (removed.count(command) == 0) {
            rest.insert(command);
        }
    }
    return rest;
}

TEST_F(CapturePortTest, EveryOfferedCommandHasADispatchRowAndEveryRowIsOffered) {
    // The MIDI set-up changes the menu, so the comparison means something only once that has been
    // done.
    ASSERT_TRUE(midi::midiState().midiMenuBuilt);
    const Commands offered = offeredCommands();
    const Commands dispatched = dispatchedCommands();
    // Items the program never enables; the menu shows them grayed for good.
    const Commands neverEnabled = {cmd::kRename, cmd::kLocal, cmd::kMidiController};
    // The difference is taken both ways: offered commands without a row must be exactly the three
    // grayed ones, and no row may lack a way to reach it.
    EXPECT_EQ(without(offered, dispatched), neverEnabled);
    EXPECT_EQ(without(dispatched, offered), Commands{});
}

} // namespace
