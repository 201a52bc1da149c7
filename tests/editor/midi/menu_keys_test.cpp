// The access keys of the real menu bar, as the start-up leaves it with MIDI set up (the MIDI
// popup built, the Setup popup's additions appended): within one popup, and among the bar's
// own titles, no two items share their & letter, so Alt and a letter reach exactly one item.
#include "frame/base/frame_state.h"
#include "midi/binding/midi_state.h"
#include "platform/menus.h"
#include "setup_fixture.h"

#include <cctype>
#include <map>
#include <optional>

namespace midi::test {
namespace {

// The letter after the first single "&", lower-cased; "&&" is a plain ampersand.
std::optional<char> accessKey(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return std::nullopt;
}

std::string textOf(HMENU menu, int position) {
    char text[128] = {};
    GetMenuString(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

// Every clash in the menu and the popups below it, each naming the popup and both items.
void findClashes(HMENU menu, const std::string& name, std::vector<std::string>& clashes,
                 int& popups) {
    ++popups;
    std::map<char, std::string> taken;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if ((GetMenuState(menu, i, MF_BYPOSITION) & MF_SEPARATOR) != 0)
            continue;
        const std::string text = textOf(menu, i);
        if (const std::optional<char> key = accessKey(text)) {
            const auto [first, isNew] = taken.emplace(*key, text);
            if (!isNew)
                clashes.push_back(name + ": \"" + first->second + "\" and \"" + text +
                                  "\" share the key " + std::string(1, *key));
        }
        if (HMENU popup = GetSubMenu(menu, i))
            findClashes(popup, "popup \"" + text + "\"", clashes, popups);
    }
}

class MenuKeys : public MidiSetupTest {};

TEST_F(MenuKeys, NoTwoItemsOfOnePopupShareTheirAccessKey) {
    chooseLibraryPorts({kCapturePort});
    startWithMidi(1, 1);
    ASSERT_TRUE(midiState().midiMenuBuilt);
    ASSERT_TRUE(midiState().midiSetupDone);
    std::vector<std::string> clashes;
    int popups = 0;
    findClashes(frame::frameState().hMenuMain, "the menu bar", clashes, popups);
    EXPECT_EQ(popups, 7) << "the bar and its six popups, MIDI among them";
    EXPECT_EQ(clashes, std::vector<std::string>{});
}

} // namespace
} // namespace midi::test
