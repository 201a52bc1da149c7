/*
 * Checks that a window's menu behaves the same through its handle and through the Qt menu bar that
 * shows it. For each test the fixture creates a frame whose class procedure records commands and
 * counts menu openings. The tests change items by handle and read the matching actions, or trigger
 * actions and read the records. The records are globals, so the fixture clears them before it
 * creates the frame.
 */
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "window_access.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<UINT> commands;
int menuOpenings = 0;

// Records the command or opening and still passes the message on to the default dialog procedure.
LRESULT menuFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND)
        commands.push_back(static_cast<UINT>(wParam));
    if (message == WM_INITMENU) {
        ++menuOpenings;
        // Enables item 1227 whenever a menu is about to open. The opening test greys it first and
        // expects to find it enabled.
        EnableMenuItem(GetMenu(window), 1227, MF_BYCOMMAND | MF_ENABLED);
    }
    return DefDlgProc(window, message, wParam, lParam);
}

const DialogTemplate menuFrame{"Frame", 0,      0,        100,         20,      WS_CAPTION,
                               8,       "Helv", "SCMenu", "MenuFrame", nullptr, 0};

// The text must match exactly, including the ampersand and the tab with the shortcut. Only the
// menu's own actions are searched, not those of its submenus; null means there is no match.
QAction* actionNamed(QWidget* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

class MenuTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, because registering the same class name again would fail.
    static void SetUpTestSuite() {
        WNDCLASS frameClass{};
        frameClass.lpfnWndProc = menuFrameProc;
        frameClass.cbWndExtra = DLGWINDOWEXTRA;
        frameClass.lpszClassName = "MenuFrame";
        RegisterClass(&frameClass);
    }
    void SetUp() override {
        commands.clear();
        menuOpenings = 0;
        frame = CreateDialogIndirectParam(nullptr, &menuFrame, nullptr, nullptr, 0);
        // A failed assertion here ends the setup, and the test body is then not run with null
        // handles.
        ASSERT_NE(frame, nullptr);
        menu = GetMenu(frame);
        ASSERT_NE(menu, nullptr);
        bar = widgetOf(frame)->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override { DestroyWindow(frame); }
    HWND frame = nullptr;
    HMENU menu = nullptr;
    QMenuBar* bar = nullptr;
};

TEST_F(MenuTest, ItemStatesAreKeptAndShown) {
    // The call returns the state the item had before, so MF_ENABLED shows that it was not grey
    // yet. CheckMenuItem below answers in the same way.
    EXPECT_EQ(EnableMenuItem(menu, 1227, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(menu, 1227, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(CheckMenuItem(menu, 1225, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    QMenu* file = actionNamed(bar, "&File")->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(actionNamed(file, "&Save\tCtrl+S")->isEnabled());
    EXPECT_TRUE(actionNamed(file, "&New")->isChecked());
    // An id that no item has gives -1 rather than a state.
    EXPECT_EQ(GetMenuState(menu, 4242, MF_BYCOMMAND), -1);
    char text[32];
    GetMenuString(menu, 1229, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "E&xit");
}

TEST_F(MenuTest, PlainItemIsReplacedByAPopupAndAppendedTo) {
    HMENU midi = CreatePopupMenu();
    AppendMenu(midi, MF_STRING, 1276, "Load MIDI &File\tCtrl+F");
    AppendMenu(midi, MF_STRING | MF_GRAYED, 1277, "&Play/Pause\tCtrl+P");
    // With MF_POPUP the id argument carries the popup's handle, so the entry opens a menu instead
    // of sending 1275. It keeps its place, position 1, counted from 0 after File.
    ASSERT_TRUE(ModifyMenu(menu, 1275, MF_BYCOMMAND | MF_POPUP,
                           reinterpret_cast<std::uintptr_t>(midi), "&MIDI"));
    EXPECT_EQ(GetSubMenu(menu, 1), midi);
    EXPECT_EQ(GetMenuItemCount(midi), 2);
    QAction* entry = actionNamed(bar, "&MIDI");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->menu(), nullptr);
    actionNamed(entry->menu(), "Load MIDI &File\tCtrl+F")->trigger();
    EXPECT_EQ(commands, std::vector<UINT>{1276});
    EXPECT_FALSE(actionNamed(entry->menu(), "&Play/Pause\tCtrl+P")->isEnabled());
}

TEST_F(MenuTest, OpeningAPopupTellsTheWindowFirst) {
    EnableMenuItem(menu, 1227, MF_BYCOMMAND | MF_GRAYED);
    QMenu* file = actionNamed(bar, "&File")->menu();
    // Emitting the signal by hand stands for opening the popup, without showing it on a screen.
    emit file->aboutToShow();
    EXPECT_EQ(menuOpenings, 1);
    EXPECT_TRUE(actionNamed(file, "&Save\tCtrl+S")->isEnabled())
        << "the change made while the menu opens shows in it";
    // MIDI is a plain item again because each test gets a new frame. Triggering it also counts as
    // an opening, the second one, and then sends its command.
    actionNamed(bar, "&MIDI")->trigger();
    EXPECT_EQ(menuOpenings, 2);
    EXPECT_EQ(commands, std::vector<UINT>{1275});
}

} // namespace
