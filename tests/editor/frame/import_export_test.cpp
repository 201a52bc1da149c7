// File Import and Export MIDI File on the real start-up, with real files, the boxes and
// file dialogs answered by the test, and the bytes at the capture port where MIDI matters.
#include "../../support/gs_bytes.h"
#include "../../support/gs_reset.h"
#include "capture_port_fixture.h"
#include "files/midi_export.h"
#include "gs/gs_message.h"
#include "setup_file_fixture.h"

#include <cstdio>
#include <filesystem>

namespace {

using namespace setup_files;
using test_support::dataSet;
using test_support::joined;
using test_support::kGmOn;

// Imports GS set-ups and exports MIDI files through the editor's commands, and follows the same
// patch through the store, the open page, the saved files and the MIDI output. Most tests use
// ImportExportTest and look at boxes, bytes and title; ImportExportMidiTest adds a capture port to
// see what is sent and when. run() takes a command and the name of a file in the test's folder.
// kSetUp is the common input, with three messages meant for the patch and two that are not.
const Bytes kReset = test_support::gsReset();

// Reset, master volume 100, Part 1's level 0x50, then two messages for others.
const Bytes kSetUp =
    joined({kReset, dataSet({0x40, 0x00, 0x04}, {0x64}), dataSet({0x40, 0x11, 0x19}, {0x50}), kGmOn,
            dataSet({0x40, 0x11, 0x19}, {0x7F}, 0x11)});

class ImportExportTest : public SetUpFilesTest<EditorTest> {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(startEditor());
        boxes.clear();
    }
    static std::uint8_t current(int number, int block) {
        return gs::lookupParam(frame::patchState().patchStore, number, block).current[0];
    }
    std::string title() const {
        char caption[256] = {};
        GetWindowText(frame::frameState().hwndMain, caption, sizeof caption);
        return caption;
    }
};

TEST_F(ImportExportTest, ImportAppliesTheSetUpShowsItChangedAndCountsWhatItSkipped) {
    writeFile("setup.SYX", kSetUp);
    run(kImport, "setup.SYX");
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_FALSE(fileDialogs[0].save);
    EXPECT_EQ(fileDialogs[0].filters,
              (std::vector<std::pair<std::string, std::string>>{
                  {"GS Set-ups (*.SYX, *.MID)", "*.SYX;*.MID;*.MFF"}, {"All Files (*.*)", "*.*"}}));
    // Applied are the reset, the master volume and the first level. Skipped are kGmOn and the last
    // data set, made with 0x11; had that one been taken, the level would be 0x7F and not the 0x50
    // checked below.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"GS set-up imported: 3 messages applied, 2 "
                                                   "skipped"});
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONASTERISK));
    EXPECT_EQ(current(2, 0), 0x64);
    EXPECT_EQ(current(kPartLevel, 1), 0x50);
    EXPECT_EQ(shownValue(kPartLevel), "80") << "the open page shows Part 1's new level";
    EXPECT_TRUE(frame::patchState().patchDirty);
    EXPECT_FALSE(menuGrayed(kSave)) << "Save";
    EXPECT_EQ(frame::patchState().szCurPatchFile, "UNTITLED");
    EXPECT_EQ(title(), "Zandor!\u00A0- UNTITLED");
}

TEST_F(ImportExportTest, HostileFilesGetAClearMessageAndLeaveThePatchAsItWas) {
    Bytes badSums = joined({dataSet({0x40, 0x00, 0x04}, {0x64}), dataSet({0x40, 0x11, 0x19}, {1})});
    // A data set with one data byte is 11 bytes long, its checksum at index 9. The second message
    // starts at 11, so its checksum is at 11 + 9 = 20.
    badSums[9] ^= 0x01;
    badSums[20] ^= 0x01;
    struct Case {
        const char* name;
        Bytes file;
        const char* text;
    };
    // The first two files also hold a whole reset, so applying the good part before finding the
    // damage would alter the patch. The first has a new message starting inside an unfinished one;
    // the second ends inside a message.
    const std::vector<Case> cases = {
        {"truncated SysEx", joined({Bytes(kSetUp.begin(), kSetUp.begin() + 15), kReset}),
         "The file you selected is damaged: a System Exclusive message in it is cut short"},
        {"runaway SysEx", joined({kReset, {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04}}),
         "The file you selected is damaged: a System Exclusive message in it never ends"},
        {"wrong checksums", badSums,
         "Nothing imported: none of the file's 2 System Exclusive messages is a GS data set "
         "for this patch"},
        {"not a set-up",
         {'R', 'I', 'F', 'F'},
         "The file you selected is neither a MIDIEX (.SYX) file nor a MIDI file"},
        {"damaged MIDI file",
         {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T'},
         "The file you selected is a damaged MIDI file"},
    };
    // One real edit takes the level away from 100 and gives Undo a single step. If a refused file
    // added a step of its own, the Undo at the end would take back that one and not return to 100.
    SendMessage(frame::frameState().hwndPage, WM_HSCROLL, SB_LINEDOWN,
                MAKELPARAM(0, gs::controlId(kPartLevel)));
    // Lowered by hand after the edit, so an import that raised the flag would be noticed.
    frame::patchState().patchDirty = false;
    const Bytes before = patchStream();
    for (const Case& c : cases) {
        boxes.clear();
        // The name ends in .SYX for each case, yet the one starting with MThd must be reported as
        // a MIDI file: the bytes decide the kind, not the extension.
        writeFile("hostile.SYX", c.file);
        run(kImport, "hostile.SYX");
        EXPECT_EQ(boxTexts(), std::vector<std::string>{c.text}) << c.name;
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONHAND)) << c.name;
        EXPECT_EQ(patchStream(), before) << c.name;
        EXPECT_FALSE(frame::patchState().patchDirty) << c.name;
    }
    // A huge file is refused before it is read: a sparse gigabyte.
    boxes.clear();
    writeFile("huge.MID", {});
    std::filesystem::resize_file(folder.file("huge.MID"), std::uintmax_t{1} << 30);
    run(kImport, "huge.MID");
    EXPECT_EQ(boxTexts(),
              std::vector<std::string>{"The file you selected is too large for a GS set-up"});
    EXPECT_EQ(patchStream(), before);
    command(kUndo);
    EXPECT_EQ(shownValue(kPartLevel), "100") << "no refused file made a step of Undo";
}

TEST_F(ImportExportTest, RandomPatchesKeepTheirBytesThroughScdSyxImportAndExport) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const std::string name = "copy" + std::to_string(seed);
        const Bytes file = randomPatchFile(seed);
        // Leaves out the 11 header bytes, as patchStream() holds values only.
        const Bytes patch(file.begin() + 11, file.end());
        writeFile("random.SCD", file);
        run(kOpen, "random.SCD");
        ASSERT_EQ(patchStream(), patch) << seed;
        run(kSaveAs, name + ".SCD");
        const Bytes saved = readFile(name + ".SCD");
        EXPECT_EQ(Bytes(saved.begin() + 11, saved.end()), patch) << seed << " .SCD";
        run(kExportMidiFile, name + ".MID");
        ASSERT_EQ(fileDialogs.back().defaultExtension, "MID");
        // Save As wrote the .SYX beside the .SCD, and the export wrote the .MID.
        for (const std::string& copy : {name + ".SYX", name + ".MID"}) {
            // New clears away the patch first, so equal bytes afterwards can only come from the
            // import.
            command(kNew);
            ASSERT_NE(patchStream(), patch);
            // An import marks the patch changed, so New may have asked about saving it; the count
            // below is for the import's box alone.
            boxes.clear();
            run(kImport, copy);
            EXPECT_EQ(patchStream(), patch) << copy;
            ASSERT_EQ(boxes.size(), 1u);
            // The leading space matters: without it, "10 skipped" would match too.
            EXPECT_NE(boxes[0].text.find(" 0 skipped"), std::string::npos) << boxes[0].text;
        }
        command(kNew);
        run(kOpen, name + ".SCD");
        EXPECT_EQ(patchStream(), patch) << seed << " reopened";
    }
    EXPECT_EQ(fileDialogs.back().initialDirectory, folder.path());
}

TEST_F(ImportExportTest, TiMidityPlaysTheExportedFileAndTakesItsGsMessages) {
    writeFile("setup.SYX", kSetUp);
    run(kImport, "setup.SYX");
    run(kExportMidiFile, "song.MID");
    const std::string log = folder.file("timidity.log");
    // TiMidity's own configuration names fluid-soundfont-gm, which need not be installed.
    const std::string call = "timidity -c /etc/timidity/timgm6mb.cfg -idvvv -Ow -o '" +
                             folder.file("song.wav") + "' '" + folder.file("song.MID") + "' > '" +
                             log + "' 2>&1";
    ASSERT_EQ(std::system(call.c_str()), 0) << folder.read("timidity.log");
    const std::string output = folder.read("timidity.log");
    // At MIDI's default tempo a quarter note lasts 500 ms, so 500 divisions make one tick a
    // millisecond.
    EXPECT_NE(output.find("Format: 0  Tracks: 1  Divisions: 500"), std::string::npos) << output;
    EXPECT_NE(output.find("ME_RESET"), std::string::npos) << "the GS reset\n" << output;
    EXPECT_NE(output.find("ME_MASTER_VOLUME"), std::string::npos) << output;
    // The first letter is left out so that both "Error" and "error" are found, and likewise for
    // the warning below.
    EXPECT_EQ(output.find("rror"), std::string::npos) << output;
    EXPECT_EQ(output.find("arning"), std::string::npos) << output;
}

TEST_F(ImportExportTest, AFailedExportIsReported) {
    std::filesystem::create_directory(folder.file("taken.MID"));
    // The question begins with the file's path, so it is recognised by its ending. Yes lets the
    // export go on to fail at the folder that bears the name.
    answerBox = [](const MessageBoxRecord& box) {
        return box.text.find("Do you want to replace it?") != std::string::npos ? IDYES : IDOK;
    };
    run(kExportMidiFile, "taken.MID");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "File save error - cannot write MIDI file");
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("taken.MID")));
}

class ImportExportMidiTest : public SetUpFilesTest<CapturePortTest> {
protected:
    // Drops the first messages from a copy of the capture. The number must be a count taken
    // earlier in the same test, since one beyond the end would give an invalid range.
    std::vector<std::string> sentSince(std::size_t from) const {
        auto messages = capturedHex();
        messages.erase(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(from));
        return messages;
    }
};

TEST_F(ImportExportMidiTest, ImportSendsThePatchAndTheEditorsPlayerPlaysTheExportPaced) {
    boxes.clear();
    writeFile("setup.SYX", kSetUp);
    const std::size_t before = captured().size();
    run(kImport, "setup.SYX");
    // The skipped messages must not be passed on. Last checksum: 0x40 + 0x11 + 0x19 + 0x50 = 186,
    // 186 mod 128 = 58, and 128 - 58 = 70 = 0x46.
    const std::vector<std::string> patch = {test_support::kGsResetHex,
                                            "F0 41 10 42 12 40 00 04 64 58 F7",
                                            "F0 41 10 42 12 40 11 19 50 46 F7"};
    EXPECT_EQ(sentSince(before), patch);

    run(kExportMidiFile, "song.MID");
    const std::size_t played = captured().size();
    run(cmd::kLoadMidiFile, "song.MID"); // which plays it
    ASSERT_TRUE(pumpMessagesUntil([&] { return captured().size() >= played + patch.size(); }));
    command(cmd::kPlayPause); // Pause
    // The capture is copied only after the player has stopped, so no message joins it while it is
    // examined.
    ASSERT_TRUE(pumpMessagesUntil([] { return !midi::midiState().playing; }));
    auto messages = captured();
    messages.erase(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(played));
    ASSERT_GE(messages.size(), patch.size());
    for (std::size_t i = 0; i < patch.size(); ++i) {
        EXPECT_EQ(messages[i].hex, patch[i]) << i;
    }
    // Ticks of a millisecond: 50 after the reset, 25 after a data set, as the file's bytes
    // show exactly. A gap comes out shorter by however late the earlier message was, which
    // a loaded machine makes up to several milliseconds; a player that ignored the ticks
    // would send them all at once.
    EXPECT_GE(messages[1].micros - messages[0].micros, 35'000);
    // The limits allow 10 ms of lateness for this gap of 25 and 15 ms for the gap of 50 above.
    // Longer gaps pass, as a busy machine may cause them.
    EXPECT_GE(messages[2].micros - messages[1].micros, 15'000);
}

} // namespace
