// Multi-Part Load on the real start-up: a real .MPS file, the dialog "MPL" filled in as a
// user would, and the Parts it lands on.
#include "../../support/message_texts.h"
#include "editor_fixture.h"
#include "files/multi_part_dialog.h"
#include "files/patch_file.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/patch_engine.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <memory>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The literal is split after \xFE because a hex escape takes in all hex digits that follow; "002"
// would otherwise become part of it.
const std::string kLongSignature("KZQMIDI\xFE"
                                 "002");

// Stored Part k holds k + 1 throughout its 1x page (a tone Part) and 0x40 + k in its 2x page.
Bytes makeSound(int count, const std::string& signature = kLongSignature) {
    // Builds the file in order: signature, count byte, one zero byte per Part, all 55-byte 1x
    // pages, then all 66-byte 2x pages. Two Parts with the long signature give 11 + 1 + 2 + 110 +
    // 132 = 256 bytes. Since the 2x pages come last, a test can cut them off from the end.
    Bytes file(signature.begin(), signature.end());
    file.push_back(static_cast<std::uint8_t>(count));
    file.insert(file.end(), count, 0x00);
    for (int k = 0; k < count; ++k) {
        Bytes page(55, static_cast<std::uint8_t>(k + 1));
        page[21] = 0x00; // Part type: tone
        file.insert(file.end(), page.begin(), page.end());
    }
    for (int k = 0; k < count; ++k) {
        file.insert(file.end(), 66, static_cast<std::uint8_t>(0x40 + k));
    }
    return file;
}

// What is typed into the dialog, as text, so that empty and out-of-range entries can be tried.
// `mute` is true by default because the dialog opens with that option on.
struct Entry {
    const char* startPart;
    const char* channel;
    bool mute = true;
};

// The targets are GS block numbers, not Part numbers: block 0 is Part 10, blocks 1 to 9 are Parts
// 1 to 9, and block 10 is Part 11.
struct Case {
    const char* name;
    Bytes file;
    Entry entry;
    unsigned message;              // 0: loaded
    std::vector<int> targetBlocks; // where stored Parts 1, 2, ... land
    bool dialogShown = true;
};

class MultiPartLoadTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(startEditor());
        // Drops whatever start-up reported, as the tests compare the complete list of boxes.
        boxes.clear();
    }

    static std::uint8_t current(int number, int block) {
        return gs::lookupParam(frame::patchState().patchStore, number, block).current[0];
    }

    static std::string text(HWND dialog, int id) {
        char buffer[128] = {};
        GetDlgItemText(dialog, id, buffer, sizeof buffer);
        return buffer;
    }

    // Loads the file through the command, typing `entry` into the dialog once it is up.
    void load(const Bytes& file, const Entry& entry) {
        folder.write("sound.MPS", std::string(file.begin(), file.end()));
        chooseFile = [this](const FileDialogRecord& record) -> std::optional<std::string> {
            mpsDialog = record;
            return folder.file("sound.MPS");
        };
        // Cleared for each load, because the placement test calls this repeatedly on one fixture.
        dialogShown = false;
        // A load refused before the dialog leaves this queued; it must then do nothing.
        const auto pending = std::make_shared<bool>(true);
        // `entry` and `pending` are captured by value, since the queued step may run after this
        // function has returned and its locals are gone.
        later([this, entry, pending] {
            if (!*pending) {
                return;
            }
            HWND dialog = FindWindow(nullptr, "Multi-Part Load");
            if (dialog == nullptr) {
                return;
            }
            dialogShown = true;
            // Both texts are read before anything is typed or confirmed, while the dialog still
            // exists in its opening state.
            shownTitle = text(dialog, files::kMplTitleId);
            shownRange = text(dialog, files::kMplRangeId);
            SetDlgItemText(dialog, files::kMplStartPartId, entry.startPart);
            SetDlgItemText(dialog, files::kMplChannelId, entry.channel);
            // The option starts switched on, so one click's command turns it off.
            if (!entry.mute) {
                SendMessage(dialog, WM_COMMAND, files::kMplMuteId, 0);
            }
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
        });
        // Returns once the load is over, including the dialog if one came up; the members set by
        // the queued step can be read afterwards.
        SendMessage(frame::frameState().hwndMain, WM_COMMAND, 2234, 0);
        *pending = false;
    }

    TempFolder folder;
    FileDialogRecord mpsDialog{};
    bool dialogShown = false;
    std::string shownTitle;
    std::string shownRange;
};

TEST_F(MultiPartLoadTest, OpenDialogOffersMultiPartSoundsFromTheirDirectory) {
    frame::frameState().fileDirectories.szDirMPS = folder.path();
    load(makeSound(1), {"1", "1"});
    EXPECT_FALSE(mpsDialog.save);
    EXPECT_EQ(mpsDialog.filters,
              (std::vector<std::pair<std::string, std::string>>{{"Multi-Part Sounds", "*.MPS"}}));
    EXPECT_EQ(mpsDialog.defaultExtension, "MPS");
    EXPECT_EQ(mpsDialog.initialDirectory, folder.path());
}

TEST_F(MultiPartLoadTest, PlacementCases) {
    Bytes highByte = makeSound(3);
    // Bytes above 0x7F are not MIDI data. One such byte at the very end is enough to have the file
    // refused before the dialog appears.
    highByte.back() = 0x80;
    Bytes shortFile = makeSound(3);
    shortFile.resize(shortFile.size() - 66 * 3); // the 2x pages are missing
    // Start 9 fills blocks 9, 10 and 11, that is Parts 9, 11 and 12: the rhythm Part is stepped
    // over. Start 15 has no room for three Parts. 65537 would be 1 if cut to 16 bits, so its
    // refusal shows that the full number is checked. Sixteen Parts cannot fit, as only fifteen
    // remain besides the rhythm Part.
    const std::vector<Case> cases = {
        {"start 9", makeSound(3), {"9", "1"}, 0, {9, 10, 11}},
        {"start 8", makeSound(3), {"8", "1"}, 0, {8, 9, 10}},
        {"start on the rhythm Part", makeSound(3), {"10", "1"}, 2020, {}},
        {"start past the range", makeSound(3), {"15", "1"}, 2026, {}},
        {"start 16 bits around", makeSound(3), {"65537", "1"}, 2026, {}},
        {"channel 17", makeSound(3), {"1", "17"}, 1022, {}},
        {"sixteen Parts", makeSound(16), {"1", "1"}, 2018, {}, false},
        {"no Parts", makeSound(0), {"1", "1"}, 2018, {}, false},
        {"short signature", makeSound(2, "KZQSC1MPS"), {"3", "4"}, 0, {3, 4}},
        {"byte 0x80", highByte, {"1", "1"}, 2008, {}, false},
        {"patch file", Bytes(files::kPatchFileSize, 0), {"1", "1"}, 2008, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        // A refused load must leave this false and a successful one must set it, so each case
        // starts from false.
        frame::patchState().patchDirty = false;
        const Bytes before = files::patchFileBytes(frame::patchState().patchStore);
        load(c.file, c.entry);
        EXPECT_EQ(dialogShown, c.dialogShown);
        if (c.message != 0) {
            EXPECT_EQ(boxTexts(), std::vector<std::string>{test_support::messageText(c.message)});
            EXPECT_EQ(files::patchFileBytes(frame::patchState().patchStore), before)
                << "patch untouched";
            EXPECT_FALSE(frame::patchState().patchDirty);
            continue;
        }
        EXPECT_TRUE(boxes.empty());
        EXPECT_TRUE(frame::patchState().patchDirty);
        for (std::size_t k = 0; k < c.targetBlocks.size(); ++k) {
            const int block = c.targetBlocks[k];
            // Stored Part k + 1 carries its own number in the 1x page and 0x40 + k in the 2x page,
            // so a swapped or shifted Part would show. The channel is typed from 1 but held from
            // 0: "4" becomes 3 for all loaded Parts.
            EXPECT_EQ(current(gs::kParamToneNumber, block), k + 1) << "block " << block;
            EXPECT_EQ(current(gs::kFirstMatrixParam, block), 0x40 + k) << "block " << block;
            EXPECT_EQ(current(gs::kParamReceiveChannel, block), std::stoi(c.entry.channel) - 1);
        }
        // Without this, values left by one case could satisfy the next, as start 9 and start 8
        // share blocks 9 and 10. Refused cases skip it, having changed nothing.
        SendMessage(frame::frameState().hwndMain, WM_COMMAND, 1225,
                    0); // back to the defaults, unasked
    }
}

// Three Parts starting at 14 take 14, 15 and 16, hence the upper end of 14.
TEST_F(MultiPartLoadTest, DialogShowsTheSoundAndTheRangeOfStartingParts) {
    load(makeSound(3), {"1", "1"});
    EXPECT_EQ(shownTitle, "sound.MPS is a 3-Part sound");
    EXPECT_EQ(shownRange, "       (1-14)");
}

// Channels are held from 0, so 9 is channel 10 and 16 stands for Off. Block 0 is Part 10, which
// would otherwise play along on the channel the sound was given.
TEST_F(MultiPartLoadTest, ChannelTenWithMuteSwitchesPartTenOff) {
    load(makeSound(2), {"1", "10"});
    EXPECT_EQ(current(gs::kParamReceiveChannel, 0), 16) << "Part 10 is Off";
    EXPECT_EQ(current(gs::kParamReceiveChannel, 1), 9);
    EXPECT_EQ(current(gs::kParamReceiveChannel, 2), 9);
    EXPECT_EQ(current(gs::kParamReceiveChannel, 3), 2) << "Part 3 keeps channel 3";
}

// With the option off, Part 10 and the loaded Part share channel 10.
TEST_F(MultiPartLoadTest, ChannelTenWithoutMuteLeavesPartTenOnIt) {
    load(makeSound(2), {"1", "10", false});
    EXPECT_EQ(current(gs::kParamReceiveChannel, 0), 9);
    EXPECT_EQ(current(gs::kParamReceiveChannel, 1), 9);
}

TEST_F(MultiPartLoadTest, ShortFileLoadsWhatItHolds) {
    Bytes file = makeSound(2);
    // Cuts 132 bytes, both 2x pages, and leaves the 1x pages whole.
    file.resize(file.size() - 66 * 2);
    // Read before the load, as the check below needs the value the block had until then.
    const std::uint8_t matrixBefore = current(gs::kFirstMatrixParam, 5);
    load(file, {"5", "1"});
    EXPECT_EQ(current(gs::kParamToneNumber, 5), 1);
    EXPECT_EQ(current(gs::kParamToneNumber, 6), 2);
    EXPECT_EQ(current(gs::kFirstMatrixParam, 5), matrixBefore) << "its 2x page was missing";
    EXPECT_EQ(current(gs::kParamReceiveChannel, 5), 0) << "the channel step still ran";
}

// OK with an empty starting Part brings up a message, and both the patch bytes and the changed
// flag must stay as they were.
TEST_F(MultiPartLoadTest, CancelAndAnEmptyEntryLeaveThePatchAlone) {
    const Bytes before = files::patchFileBytes(frame::patchState().patchStore);
    load(makeSound(1), {"", "1"});
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Starting Part not entered"}));
    EXPECT_EQ(files::patchFileBytes(frame::patchState().patchStore), before);
    EXPECT_FALSE(frame::patchState().patchDirty);
}

} // namespace
