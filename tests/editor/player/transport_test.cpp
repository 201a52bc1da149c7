// Play/Pause, Rewind and Load MIDI File of the running editor, heard at the capture port.
#include "../../support/message_texts.h"
#include "frame/base/frame_state.h"
#include "kzqmidi/toolbar.h"
#include "midi/binding/midi_state.h"
#include "player/player_state.h"
#include "player/song_loader.h"
#include "player_fixture.h"

namespace player::test {
namespace {

// The high word of WM_COMMAND's wParam tells the source of a command: 0 for a menu, 1 for an
// accelerator.
constexpr WORD kFromMenu = 0;
constexpr WORD kFromAccelerator = 1;
constexpr std::uint32_t kQuickBeat = 50000;

// The helpers call the command handlers directly with the values WM_COMMAND would carry. Stops and
// song changes then finish through messages, so tests pump before they look at the state or the
// capture.
class Transport : public PlayerTest {
protected:
    // One command does both: it pauses a playing song and resumes a paused one. Resuming takes
    // effect before the call returns, pausing only after messages have been pumped.
    void playPause(WORD high = kFromMenu) {
        playPauseCommand(frame::frameState().hwndMain, WM_COMMAND, 1277, 0, high);
    }
    void rewind(WORD high = kFromMenu) {
        rewindCommand(frame::frameState().hwndMain, WM_COMMAND, 1278, 0, high);
    }
    void loadCommand(const std::string& path, WORD high = kFromMenu) {
        // The path is captured by value because chooseFile stays set after this call and answers
        // later dialogs too.
        chooseFile = [path](const FileDialogRecord&) { return path; };
        loadMidiFileCommand(frame::frameState().hwndMain, WM_COMMAND, 1276, 0, high);
    }

    void pause() {
        playPause();
        ASSERT_TRUE(pumpUntil([] { return !midi::midiState().playing; }));
    }

    // The first capture line after the next sustain release from `from` on.
    std::size_t afterSustainRelease(std::size_t from) const {
        const auto messages = captured();
        for (std::size_t i = from; i < messages.size(); ++i) {
            // Controller 0x40 with value 0 on the last of the sixteen channels. The releases go
            // out from B0 to BF, so the line after this one is past the whole run.
            if (messages[i].hex == "BF 40 00") {
                return i + 1;
            }
        }
        // With no release found, the end of the capture is given, so a search from there sees only
        // notes still to come.
        return messages.size();
    }

    // Waits for a note if none has been captured yet. If the wait runs out, the test is marked
    // failed and -1 is returned, which matches no key.
    int firstNoteFrom(std::size_t from) {
        EXPECT_TRUE(pumpUntil([&] { return !notesFrom(from).empty(); }));
        const auto keys = notesFrom(from);
        return keys.empty() ? -1 : keys.front();
    }

    bool toolButtonEnabled(WORD command) const {
        // The toolbar answers -1 for a command it does not have, so the test is for more than zero
        // and not for nonzero.
        return SendMessage(frame::frameState().hwndToolBar, TOOLBAR_ISENABLED, command, 0) > 0;
    }

    // Written while the fixture is constructed, before SetUp runs. This works because the base
    // class's songs folder already exists by then.
    std::string scale = writeSong("scale.mid", songFile({scaleTrack(60, 8, kQuickBeat)}));
};

TEST_F(Transport, ASongThatReachesItsEndStartsAgain) {
    ASSERT_EQ(loadMidiFile(writeSong("short.mid", songFile({scaleTrack(60, 2, 20000)}))), 0);
    ASSERT_TRUE(pumpUntil([this] { return stops >= 2; }));
    EXPECT_TRUE(midi::midiState().playing);
    const auto keys = notesFrom(0);
    // Two stops mean two finished passes and a third one started, and each pass strikes key 60
    // once.
    EXPECT_GE(std::count(keys.begin(), keys.end(), 60), 3);
}

TEST_F(Transport, PauseThenPlayGoesOnFromThePausedBeat) {
    ASSERT_EQ(loadMidiFile(scale), 0);
    ASSERT_TRUE(pumpUntil([this] { return struck(62); }));
    pause();
    // The position counts ticks, kDivision to a beat, and the division drops the part of a beat
    // already played. Key 62 is the note of beat 2, so the pause cannot lie earlier, and the song
    // has only eight beats.
    const DWORD beat = player::playerState().resumePosition / kDivision;
    ASSERT_GE(beat, 2u);
    ASSERT_LT(beat, 8u);
    EXPECT_FALSE(SendMessage(frame::frameState().hwndToolBar, TOOLBAR_ISCHECKED, 1277, 0) > 0);

    const std::size_t mark = captured().size();
    playPause();
    EXPECT_TRUE(midi::midiState().playing);
    // The scale rises by one key a beat: a pause during beat 3 must resume with key 63.
    EXPECT_EQ(firstNoteFrom(mark), static_cast<int>(60 + beat));
}

TEST_F(Transport, APauseBeforeTheFirstBeatGoesOnFromTheBeginning) {
    ASSERT_EQ(loadMidiFile(writeSong("slow.mid", songFile({scaleTrack(60, 2, 400000)}))), 0);
    ASSERT_TRUE(pumpUntil([this] { return struck(60); }));
    const auto struckAt = std::chrono::steady_clock::now();
    // Lets the song run on for a little over 60 ms while messages are dispatched, so the pause
    // finds a position above zero but still inside the long first beat.
    pumpUntil([&] {
        return std::chrono::steady_clock::now() - struckAt > std::chrono::milliseconds(60);
    });
    pause();
    ASSERT_GT(player::playerState().resumePosition, 0u);
    // Less than one beat has passed, so the whole number of beats is 0 and the song resumes with
    // key 60.
    ASSERT_LT(player::playerState().resumePosition, kDivision);

    const std::size_t mark = captured().size();
    playPause();
    EXPECT_EQ(firstNoteFrom(mark), 60);
}

class Rewind : public Transport, public ::testing::WithParamInterface<bool> {};

// A paused song starts again within the rewind call. A playing one must stop first, so its old
// notes have to be skipped before the first new note is judged.
TEST_P(Rewind, PlaysFromTheStart) {
    const bool paused = GetParam();
    ASSERT_EQ(loadMidiFile(scale), 0);
    ASSERT_TRUE(pumpUntil([this] { return struck(62); }));
    if (paused) {
        pause();
        // A position above zero means that hearing key 60 next is due to the rewind and not to a
        // resume at the start.
        ASSERT_GT(player::playerState().resumePosition, 0u);
    }
    const std::size_t mark = captured().size();
    rewind();
    std::size_t from = mark;
    if (!paused) {
        // Notes of the old position may sound until the stop.
        ASSERT_TRUE(pumpUntil([this] { return stops >= 1; }));
        from = afterSustainRelease(mark);
    }
    EXPECT_TRUE(midi::midiState().playing);
    EXPECT_EQ(firstNoteFrom(from), 60);
}

INSTANTIATE_TEST_SUITE_P(Transport, Rewind, ::testing::Bool(), [](const auto& info) {
    return info.param ? "WhilePaused" : "WhilePlaying";
});

// The load has to stop the old song before it starts the new one. The capture must show that
// order: old notes, one sustain release for each of the sixteen channels, then the new song.
TEST_F(Transport, LoadWhilePlayingReleasesTheSustainPedalThenPlaysTheNewSong) {
    loadCommand(scale);
    ASSERT_TRUE(player::playerState().songLoaded);
    ASSERT_TRUE(pumpUntil([this] { return struck(62); }));
    const std::string second = writeSong("second.MID", songFile({scaleTrack(80, 2, kQuickBeat)}));
    const std::size_t mark = captured().size();
    loadCommand(second);
    // The scale uses keys 60 to 67, so key 80 anywhere in the capture can only come from the
    // second song.
    ASSERT_TRUE(pumpUntil([this] { return stops >= 1 && struck(80); }));

    const auto messages = captured();
    std::size_t release = mark;
    while (release < messages.size() && messages[release].hex != "B0 40 00") {
        ++release;
    }
    // Keeps the indexing below in range, and also fails when no release was found, since release
    // then equals the size.
    ASSERT_LE(release + 16, messages.size());
    for (int channel = 0; channel < 16; ++channel) {
        char expected[16];
        // Channel 0 gives B0 40 00, channel 10 gives BA 40 00 and channel 15 gives BF 40 00.
        std::snprintf(expected, sizeof expected, "B%X 40 00", channel);
        EXPECT_EQ(messages[release + channel].hex, expected);
    }
    const auto before = notesFrom(mark, release);
    EXPECT_EQ(std::count(before.begin(), before.end(), 80), 0) << "the new song waits for the stop";
    const auto after = notesFrom(release + 16);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), 80);
    EXPECT_TRUE(midi::midiState().playing);
    EXPECT_EQ(player::playerState().songPath, second);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(toolButtonEnabled(1277));
    EXPECT_TRUE(toolButtonEnabled(1278));

    ASSERT_EQ(fileDialogs.size(), 2u);
    // Each load command opened one dialog, so index 1 is the one for the second song. Its folder
    // is the szDirMID that the fixture set.
    const FileDialogRecord& dialog = fileDialogs[1];
    EXPECT_FALSE(dialog.save);
    EXPECT_EQ(dialog.owner, frame::frameState().hwndMain);
    const std::vector<std::pair<std::string, std::string>> filters{
        {"MIDI Format Files", "*.MID;*.MFF"}, {"All Files (*.*)", "*.*"}};
    EXPECT_EQ(dialog.filters, filters);
    EXPECT_EQ(dialog.defaultExtension, "MID");
    EXPECT_EQ(dialog.initialDirectory, songs.path());
}

TEST_F(Transport, LoadWhilePausedStartsTheNewSongFromItsBeginning) {
    loadCommand(scale);
    ASSERT_TRUE(pumpUntil([this] { return struck(62); }));
    pause();
    // The old position must not carry over. Two beats taken into the new song would start it at
    // key 82 instead of 80.
    ASSERT_GE(player::playerState().resumePosition, 2u * kDivision);
    const std::size_t mark = captured().size();
    loadCommand(writeSong("second.mid", songFile({scaleTrack(80, 4, kQuickBeat)})));
    EXPECT_TRUE(midi::midiState().playing);
    EXPECT_EQ(firstNoteFrom(mark), 80);
}

// The boxes are listed in the order they must appear, and their number is also what the test waits
// for.
struct CorruptLoad {
    const char* what;
    bool previousRemoved;
    std::vector<std::pair<unsigned, UINT>> shown; // message number, icon
};

class CorruptLoads : public Transport, public ::testing::WithParamInterface<CorruptLoad> {};

// The load stops the playing song, fails on the damaged file and then loads the previous path
// again. If that works, the old song plays from its start with the toolbar buttons enabled. If
// not, no song is loaded and both buttons are disabled.
TEST_P(CorruptLoads, ShowTheErrorThenBringThePreviousSongBackOrSayTheyCannot) {
    loadCommand(scale);
    ASSERT_TRUE(pumpUntil([this] { return struck(61); }));
    if (GetParam().previousRemoved) {
        // The song goes on playing from memory, but bringing it back reads the file again, which
        // now fails with 1034.
        std::filesystem::remove(scale);
    }
    Bytes corrupt = songFile({scaleTrack(80, 2, kQuickBeat), scaleTrack(90, 2, kQuickBeat)});
    // Four bytes off the end leave the second track shorter than its announced length, while the
    // first stays whole.
    corrupt.resize(corrupt.size() - 4);
    const std::size_t mark = captured().size();
    loadCommand(writeSong("corrupt.mid", corrupt));
    const std::size_t count = GetParam().shown.size();
    // The new file is only loaded after the old song has stopped, so the boxes appear while
    // messages are pumped and not during the command.
    ASSERT_TRUE(pumpUntil([&] { return stops >= 1 && boxes.size() >= count; }));

    ASSERT_EQ(boxes.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(boxes[i].text, test_support::messageText(GetParam().shown[i].first));
        // Only the icon bits are compared; which buttons the box has is not looked at.
        EXPECT_EQ(boxes[i].type & MB_ICONMASK, GetParam().shown[i].second);
        EXPECT_EQ(boxes[i].caption, "Zandor!");
    }
    const bool reloaded = !GetParam().previousRemoved;
    EXPECT_EQ(player::playerState().songLoaded, reloaded);
    EXPECT_EQ(midi::midiState().playing, reloaded);
    EXPECT_EQ(toolButtonEnabled(1277), reloaded);
    EXPECT_EQ(toolButtonEnabled(1278), reloaded);
    if (reloaded) {
        EXPECT_EQ(player::playerState().songPath, scale);
        // The search starts after the sustain release, because the old song may still sound
        // between the mark and its stop.
        EXPECT_EQ(firstNoteFrom(afterSustainRelease(mark)), 60);
    }
}

// With the old file in place, the error 1038 is followed by the information 1002. With it gone,
// three stop boxes follow each other: 1038, 1034 for the missing file and 1004.
INSTANTIATE_TEST_SUITE_P(
    Transport, CorruptLoads,
    ::testing::Values(CorruptLoad{"PreviousSongPlaysAgain",
                                  false,
                                  {{1038, MB_ICONSTOP}, {1002, MB_ICONINFORMATION}}},
                      CorruptLoad{"PreviousSongIsGone",
                                  true,
                                  {{1038, MB_ICONSTOP}, {1034, MB_ICONSTOP}, {1004, MB_ICONSTOP}}}),
    [](const auto& info) { return std::string(info.param.what); });

// A whole track block whose events go wrong: the library plays up to the fault, then stops
// with its reason.
TEST_F(Transport, ADamagedTrackIsToldOnceAndTheSongIsLeftUnloaded) {
    const struct {
        const char* what;
        Bytes fault;
        std::vector<int> heard;
        const char* reason;
    } cases[] = {
        {"a data byte with no status before the first note",
         {0x40},
         {},
         "Track 1 is damaged at byte 0: a data byte has no status byte before it"},
        {"an undefined status after two notes",
         {0xF4},
         {60, 61},
         "Track 1 is damaged at byte 23: an event has a status byte that a MIDI file cannot hold"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // The first row's track is just a zero delta followed by the data byte 0x40. The message
        // counts from the start of the event, so it names byte 0, where the delta stands.
        Bytes track = row.heard.empty() ? Bytes{0x00} : scaleTrack(60, 2, kQuickBeat);
        if (!row.heard.empty()) {
            // Only FF 2F 00 is removed. The delta before it stays and becomes the delta of the
            // faulty event.
            track.resize(track.size() - 3); // the end of track, after its delta
        }
        track.insert(track.end(), row.fault.begin(), row.fault.end());
        // A proper end of track follows the fault, so the bad event is the only thing wrong with
        // the track.
        track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
        const std::size_t mark = captured().size();
        boxes.clear();
        // The rows share one fixture, so the stop count and the boxes start afresh for each.
        stops = 0;
        loadCommand(writeSong("damaged.mid", songFile({track})));
        ASSERT_TRUE(pumpUntil([this] { return stops >= 1 && !boxes.empty(); }));
        // The condition never holds, so this pumps for the full 600 ms, time in which a restart or
        // a second stop would show.
        pumpUntil([] { return false; }, std::chrono::milliseconds(600));
        EXPECT_EQ(stops, 1) << "not played again";
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "MIDI I/O Error");
        // Only the beginning of the text is compared, since the box may say more after the reason.
        EXPECT_EQ(boxes[0].text.substr(0, std::string(row.reason).size()), row.reason)
            << boxes[0].text;
        EXPECT_EQ(notesFrom(mark), row.heard);
        EXPECT_FALSE(player::playerState().songLoaded);
        EXPECT_FALSE(midi::midiState().playing);
        EXPECT_FALSE(toolButtonEnabled(1277));
        EXPECT_FALSE(toolButtonEnabled(1278));
    }
}

TEST_F(Transport, AFirstLoadThatFailsHasNothingToReload) {
    // The header announces eight more bytes and the file ends there. With no earlier song to bring
    // back, this one box is all that appears.
    loadCommand(writeSong("header.mid", Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 8}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, test_support::messageText(1036));
    EXPECT_FALSE(player::playerState().songLoaded);
    EXPECT_FALSE(midi::midiState().playing);
    EXPECT_FALSE(toolButtonEnabled(1277));
    EXPECT_FALSE(toolButtonEnabled(1278));
}

// Play and rewind have no song to act on. The load is then tried with MIDI off, and the empty
// dialog list shows that it gave up before asking for a file.
TEST_F(Transport, AcceleratorsDoNothingWhenTheirCommandCannotRun) {
    playPause(kFromAccelerator);
    rewind(kFromAccelerator);
    EXPECT_FALSE(midi::midiState().playing);
    midi::midiState().midiEnabled = 0;
    loadCommand(scale, kFromAccelerator);
    EXPECT_TRUE(fileDialogs.empty());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(captured().empty());
}

TEST_F(Transport, CancelledLoadLeavesTheSongPlaying) {
    loadCommand(scale);
    // Without a chooser the dialog counts as cancelled, yet it is still recorded, which makes two
    // dialogs in all.
    chooseFile = nullptr;
    loadMidiFileCommand(frame::frameState().hwndMain, WM_COMMAND, 1276, 0, kFromMenu);
    EXPECT_EQ(fileDialogs.size(), 2u);
    EXPECT_TRUE(midi::midiState().playing);
    EXPECT_EQ(player::playerState().songPath, scale);
    // The step to run after the stop is still the restart, so the song will begin again at its end
    // as if no load had been tried.
    EXPECT_EQ(player::playerState().afterStop, &continueRestart);
}

} // namespace
} // namespace player::test
