// Panic on the real start-up with two outputs, the capture port and a JACK port: from the MIDI
// menu's item and as the toolbar's button sends it, All Notes Off then Reset All Controllers
// on every channel of each.
#include "../../platform/window_access.h"
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "jack_peer.h"
#include "platform/menus.h"
#include "setup_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <cstdio>
#include <functional>

namespace midi::test {
namespace {

using midilib::test::JackPeer;
using midilib::test::uniqueName;
using namespace std::chrono_literals;
using Block = std::vector<std::uint8_t>;

// Gives 32 messages, two for each status byte from B0 to BF. The order counts, as the test
// compares them one by one.
std::vector<Block> panicMessages() {
    std::vector<Block> messages;
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        const auto status = static_cast<std::uint8_t>(0xB0 + channel);
        messages.push_back({status, 0x7B, 0x00});
        messages.push_back({status, 0x79, 0x00});
    }
    return messages;
}

// Writes the form the capture file uses, such as B0 7B 00. Each message must have three bytes; the
// text then takes 8 characters and its ending zero.
std::vector<std::string> asHex(const std::vector<Block>& messages) {
    std::vector<std::string> texts;
    for (const Block& message : messages) {
        char hex[12];
        std::snprintf(hex, sizeof hex, "%02X %02X %02X", message[0], message[1], message[2]);
        texts.emplace_back(hex);
    }
    return texts;
}

// Compares the whole text with its ampersand, and returns null when nothing matches.
QAction* actionNamed(const QList<QAction*>& actions, const QString& text) {
    for (QAction* action : actions) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// The "P&anic" item of the main window's MIDI menu, as the user picks it.
QAction* panicItem() {
    auto* bar = widgetOf(frame::frameState().hwndMain)->findChild<QMenuBar*>();
    // Each missing step ends in null, so the test can report a missing item instead of crashing on
    // it.
    QAction* midi = bar == nullptr ? nullptr : actionNamed(bar->actions(), "&MIDI");
    if (midi == nullptr || midi->menu() == nullptr) {
        return nullptr;
    }
    return actionNamed(midi->menu()->actions(), "P&anic");
}

class Panic : public MidiSetupTest {};

TEST_F(Panic, TheMenuItemAndTheToolbarButtonSilenceEveryChannelOfEachOutput) {
    JackPeer second(uniqueName("second"));
    chooseLibraryPorts({kCapturePort, second.inputName()});
    startWithMidi(2, 0);
    ASSERT_EQ(midiState().outPortCount, 2);
    // Drops whatever start-up showed, so that the check at the end of each round speaks for Panic
    // alone.
    boxes.clear();
    const struct {
        const char* way;
        std::function<void()> press;
    } ways[] = {
        {"the MIDI menu's item",
         [] {
             QAction* item = panicItem();
             // A failed assertion here leaves only the lambda; the round goes on and its counts
             // fail too.
             ASSERT_NE(item, nullptr);
             EXPECT_TRUE(item->isEnabled());
             item->trigger();
         }},
        {"the toolbar's button",
         [] { SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kPanic, 0); }},
    };
    for (const auto& row : ways) {
        SCOPED_TRACE(row.way);
        // Both outputs keep what earlier rounds sent, so each round is measured from the counts at
        // its start. In the second round the JACK port starts at 32 and must reach exactly 64.
        const std::size_t capturedBefore = captured().size();
        const std::size_t receivedBefore = second.received().size();
        row.press();
        auto atCapture = captured();
        atCapture.erase(atCapture.begin(),
                        atCapture.begin() + static_cast<std::ptrdiff_t>(capturedBefore));
        EXPECT_EQ(atCapture, asHex(panicMessages()));
        ASSERT_TRUE(second.waitFor(receivedBefore + 32, 2s));
        // Gives surplus messages time to arrive, so that the exact count below would catch them.
        std::this_thread::sleep_for(50ms);
        const auto got = second.received();
        ASSERT_EQ(got.size(), receivedBefore + 32) << "the JACK port gets its own 32 only";
        for (std::size_t i = 0; i < 32; ++i) {
            EXPECT_EQ(got[receivedBefore + i].bytes, panicMessages()[i]);
        }
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    }
}

} // namespace
} // namespace midi::test
