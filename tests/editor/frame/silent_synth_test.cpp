// The running editor on a machine without a sound server: the built-in synthesizer, the
// first output, starts without sound and says so once; edits raise no more boxes.
#include "editor_fixture.h"
#include "frame/base/frame_state.h"
#include "midi/binding/midi_state.h"
#include "platform/controls.h"

#include <algorithm>

namespace {

class SilentSynthTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        SetMidiDeviceCountsForTesting(1, 0);
    }

    long boxesNaming(const std::string& text) const {
        return std::count_if(boxes.begin(), boxes.end(), [&](const MessageBoxRecord& box) {
            return box.text.find(text) != std::string::npos;
        });
    }

    long midiErrorBoxes() const {
        return std::count_if(boxes.begin(), boxes.end(), [](const MessageBoxRecord& box) {
            return box.caption == "MIDI I/O Error";
        });
    }

    ScopedEnvironment soundFont{"ZANDOR_SYNTH_SOUNDFONT", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
    ScopedEnvironment automatic{"ZANDOR_SYNTH_AUDIO", "auto"};
    // What the drivers look for is out of reach, as on a machine without any.
    ScopedEnvironment pulse{"PULSE_SERVER", "unix:/nonexistent/pulse"};
    ScopedEnvironment alsa{"ALSA_CONFIG_PATH", "/nonexistent/alsa.conf"};
    ScopedEnvironment sdl{"SDL_AUDIODRIVER", "nonexistent"};
    ScopedEnvironment oss{"AUDIODEV", "/nonexistent/dsp"};
};

TEST_F(SilentSynthTest, StartUpAndThreeEditsShowOneMessageNamingTheSetting) {
    ASSERT_TRUE(startEditor());
    ASSERT_EQ(midi::midiState().midiEnabled, 1);
    for (int edit = 0; edit < 3; ++edit) {
        SendMessage(frame::frameState().hwndPage, WM_HSCROLL, SB_LINEDOWN,
                    MAKELPARAM(0, 4324 + 74));
    }
    EXPECT_EQ(midiErrorBoxes(), 1);
    EXPECT_EQ(boxesNaming("SynthAudio"), 1) << "the setting to change";
    EXPECT_EQ(boxesNaming("tried pulseaudio, alsa, sdl2, oss"), 1);
}

} // namespace
