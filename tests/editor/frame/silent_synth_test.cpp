// The running editor on a machine without a sound server: the built-in synthesizer, the
// first output, starts without sound and says so once; edits raise no more boxes.
#include "editor_fixture.h"
#include "frame/base/frame_state.h"
#include "midi/binding/midi_state.h"
#include "platform/controls.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// What this process writes to its standard error while one lives.
class StandardErrorRecord {
public:
    explicit StandardErrorRecord(std::string path) : path_(std::move(path)) {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int file = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ~StandardErrorRecord() { stop(); }
    StandardErrorRecord(const StandardErrorRecord&) = delete;
    StandardErrorRecord& operator=(const StandardErrorRecord&) = delete;

    std::vector<std::string> lines() {
        stop();
        std::vector<std::string> lines;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

private:
    void stop() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
    }

    std::string path_;
    int saved_ = -1;
};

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

// This machine's own ALSA set-up, which finds no sound card: alsa-lib's complaints stay off
// the terminal, and the user reads the one message about the sound.
TEST_F(SilentSynthTest, StartUpPrintsNoAlsaLineOnAMachineWithoutSoundCard) {
    const ScopedEnvironment machineAlsa{"ALSA_CONFIG_PATH", "/usr/share/alsa/alsa.conf"};
    StandardErrorRecord terminal(windowsFolder.file("stderr.txt"));
    ASSERT_TRUE(startEditor());
    const std::vector<std::string> printed = terminal.lines();
    EXPECT_EQ(std::count_if(printed.begin(), printed.end(),
                            [](const std::string& line) { return line.starts_with("ALSA lib"); }),
              0)
        << testing::PrintToString(printed);
    EXPECT_EQ(midiErrorBoxes(), 1);
    EXPECT_EQ(boxesNaming("tried pulseaudio, alsa, sdl2, oss"), 1);
}
