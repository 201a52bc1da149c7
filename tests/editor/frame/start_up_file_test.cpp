// A file named on the command line, taken by the real start-up: a patch is opened, a set-up
// (.SYX, or a MIDI file) imported; a missing or bad file gives the box File Open, Import or
// Multi-Part Load gives for that file, and the editor runs on as started.
#include "../../support/gs_bytes.h"
#include "../../support/gs_reset.h"
#include "setup_file_fixture.h"

#include <optional>

namespace {

using namespace setup_files;
using test_support::dataSet;
using test_support::joined;

// Master volume 100 and Part 1's level 0x50 after a GS reset.
const Bytes kSetUp = joined({test_support::gsReset(), dataSet({0x40, 0x00, 0x04}, {0x64}),
                             dataSet({0x40, 0x11, 0x19}, {0x50})});

// A Standard MIDI File of one track holding the messages as System Exclusive events.
Bytes midiFileOf(const std::vector<Bytes>& messages) {
    Bytes track;
    for (const Bytes& message : messages) {
        track.push_back(0x00);
        track.push_back(0xF0);
        track.push_back(static_cast<std::uint8_t>(message.size() - 1));
        track.insert(track.end(), message.begin() + 1, message.end());
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    Bytes file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
    const auto length = static_cast<std::uint32_t>(track.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        file.push_back(static_cast<std::uint8_t>(length >> shift));
    }
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

class StartUpFile : public SetUpFilesTest<EditorTest> {
protected:
    // The start-up's boxes but the one for the machine's missing MIDI.
    std::vector<std::string> startUpBoxes() const {
        std::vector<std::string> texts;
        for (const std::string& text : boxTexts()) {
            if (text != kNoMidiOutput) {
                texts.push_back(text);
            }
        }
        return texts;
    }

    static std::uint8_t current(int number, int block) {
        return gs::lookupParam(frame::patchState().patchStore, number, block).current[0];
    }

    static std::string title() {
        char caption[256] = {};
        GetWindowText(frame::frameState().hwndMain, caption, sizeof caption);
        return caption;
    }

    // The editor runs as after a start-up without a file: its window shown, the first page open.
    static void expectRunning() {
        EXPECT_TRUE(IsWindowVisible(frame::frameState().hwndMain));
        EXPECT_NE(frame::frameState().hwndPage, nullptr);
    }

    // The program ends and starts again.
    void restart() {
        TearDown();
        boxes.clear();
        fileDialogs.clear();
        SetUp();
    }
};

TEST_F(StartUpFile, APatchFileIsOpenedAsFileOpenOpensIt) {
    const Bytes patch = randomPatchFile(24);
    writeFile("PATCH.SCD", patch);
    ASSERT_TRUE(startEditor(folder.file("PATCH.SCD").c_str()));
    EXPECT_EQ(startUpBoxes(), std::vector<std::string>{});
    EXPECT_EQ(frame::patchState().szCurPatchFile, folder.file("PATCH.SCD"));
    EXPECT_NE(title().find("PATCH.SCD"), std::string::npos) << title();
    EXPECT_EQ(patchStream(), Bytes(patch.begin() + files::kPatchSignature.size(), patch.end()));
    EXPECT_FALSE(frame::patchState().patchDirty);
    EXPECT_TRUE(fileDialogs.empty());
    expectRunning();
}

// A name relative to where the program starts, in any case of its extension.
TEST_F(StartUpFile, ASetUpOrAMidiFileIsImported) {
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"setup.syx", kSetUp},
        {"SETUP.MID", midiFileOf({test_support::gsReset(), dataSet({0x40, 0x00, 0x04}, {0x64}),
                                  dataSet({0x40, 0x11, 0x19}, {0x50})})},
    };
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        writeFile(row.name, row.file);
        ASSERT_TRUE(startEditor(row.name));
        EXPECT_EQ(startUpBoxes(),
                  std::vector<std::string>{"GS set-up imported: 3 messages applied, 0 skipped"});
        EXPECT_EQ(current(2, 0), 0x64);
        EXPECT_EQ(current(kPartLevel, 1), 0x50);
        EXPECT_TRUE(frame::patchState().patchDirty);
        EXPECT_EQ(frame::patchState().szCurPatchFile, "UNTITLED");
        expectRunning();
        restart();
    }
    std::filesystem::current_path(started);
}

// Each file is given once on the command line and once chosen in the command's dialog: the
// boxes are the same, and nothing of the patch changed.
TEST_F(StartUpFile, AMissingOrBadFileGivesTheCommandsOwnBoxAndTheEditorRunsOn) {
    const struct {
        const char* name;
        std::optional<Bytes> file; // none: missing
        WORD command;
    } cases[] = {
        {"gone.SCD", std::nullopt, kOpen},
        {"bad.SCD", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'a', 't', 'c', 'h'}, kOpen},
        {"gone.SYX", std::nullopt, kImport},
        {"bad.SYX", Bytes{0x90, 0x40, 0x7F}, kImport},
        {"gone.MID", std::nullopt, kImport},
        {"gone.MPS", std::nullopt, cmd::kMultiPartLoad},
        {"bad.MPS", Bytes{'M', 'P', 'S'}, cmd::kMultiPartLoad},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.file) {
            writeFile(row.name, *row.file);
        }
        ASSERT_TRUE(startEditor(folder.file(row.name).c_str()));
        const std::vector<std::string> given = startUpBoxes();
        EXPECT_EQ(given.size(), 1U);
        EXPECT_EQ(frame::patchState().szCurPatchFile, "UNTITLED");
        EXPECT_FALSE(frame::patchState().patchDirty);
        expectRunning();
        boxes.clear();
        run(row.command, row.name);
        EXPECT_EQ(given, boxTexts());
        restart();
    }
}

} // namespace
