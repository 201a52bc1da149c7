// The About box on the real start-up: its button waits for the fanfare, which leaves the
// library at the capture port; the library line, the picture and the page's state.
#include "about_fixture.h"
#include "frame/base/frame_state.h"
#include "kzqmidi/toolbar.h"
#include "midi/binding/midi_state.h"
#include "platform/gdi.h"
#include "player/midi_file_reader.h"
#include "player/player_state.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <functional>
#include <sstream>

namespace about::test {
namespace {

// Note-on for key 0x41 with velocity 0x6E, in the hexadecimal form of the capture file. The tests
// take it as the sign that the fanfare is sounding and not just being set up.
constexpr const char* kFanfareFirstNote = "90 41 6E";

// Asks the tool bar itself, so that the tests see what is shown and not only the playing flag
// behind it.
bool playPauseShownPressed() {
    return SendMessage(frame::frameState().hwndToolBar, TOOLBAR_ISCHECKED, 1277, 0) != 0;
}

TEST_F(AboutTest, WithoutMidiTheButtonIsReadyAtOnceAndThePageIsDisabledMeanwhile) {
    ASSERT_EQ(midi::midiState().midiEnabled, 0);
    ASSERT_NE(frame::frameState().hwndPage, nullptr);
    // A known size makes the centring checkable: a box 400 wide should start at (1280 - 400) / 2 =
    // 440. The tolerance of 2 pixels below allows for rounding.
    SetScreenSizeForTesting(1280, 1024);
    // A failed ASSERT leaves only the lambda it stands in, and the box's step may not run at all.
    // The flag, tested after the box has closed, shows that the checks were reached to the end.
    bool checked = false;
    showAboutBox({[&] {
        const HWND box = frame::frameState().hwndAbout;
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(buttonText(box), "Rock and Roll!");
        EXPECT_TRUE(buttonEnabled(box));
        EXPECT_FALSE(IsWindowEnabled(frame::frameState().hwndPage));
        EXPECT_FALSE(midi::midiState().playing);
        char caption[40] = {};
        GetWindowText(box, caption, sizeof caption);
        EXPECT_STREQ(caption, "About");
        GetDlgItemText(box, midi::kAboutDescriptionId, caption, sizeof caption);
        EXPECT_STREQ(caption, "GS Editor/Librarian for Linux");
        EXPECT_FALSE(widgetOf(box)->windowFlags().testFlag(Qt::WindowCloseButtonHint))
            << "no system menu, so no Close";
        // Placed before it is shown, when its frame is not yet part of its size.
        RECT place{};
        GetWindowRect(box, &place);
        EXPECT_NEAR(place.left, (1280 - (place.right - place.left)) / 2, 2) << "centred";
        EXPECT_NEAR(place.top, (1024 - (place.bottom - place.top)) / 2, 2);
        checked = true;
        // The default button: Enter closes the box.
        QWidget* dialog = widgetOf(box);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        // sendEvent delivers the key before it returns, so everything that needs the open box has
        // to come before this line.
        QCoreApplication::sendEvent(dialog, &enter);
    }});
    SetScreenSizeForTesting(0, 0);
    EXPECT_TRUE(checked);
    EXPECT_EQ(frame::frameState().hwndAbout, nullptr);
    EXPECT_TRUE(IsWindowEnabled(frame::frameState().hwndPage));
    ASSERT_NE(focusAfterClose, nullptr);
    EXPECT_TRUE(focusAfterClose == frame::frameState().hwndPage ||
                GetParent(focusAfterClose) == frame::frameState().hwndPage)
        << "the focus is back in the open page";
}

// Follows the button through the fanfare: waiting while it plays, still waiting right after the
// stop, ready only once the notification has been handled.
TEST_F(AboutTest, TheFanfareLeavesTheLibraryAndTheButtonWaitsForItsStopNotification) {
    useCapturePort();
    // Not armed yet: an armed closer looks every 5 ms and would stop the fanfare before the
    // waiting state could be checked.
    AboutBoxCloser closer(false);
    showAboutBox({[&] {
        const HWND box = frame::frameState().hwndAbout;
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(midi::midiState().playing);
        EXPECT_EQ(buttonText(box), "Wait...");
        EXPECT_FALSE(buttonEnabled(box));
        ASSERT_TRUE(waitForCaptured(kFanfareFirstNote));
        EXPECT_EQ(buttonText(box), "Wait...") << "the fanfare plays on";
        EXPECT_TRUE(playPauseShownPressed()) << "as for a song";
        EXPECT_FALSE(buttonEnabled(box));
        ASSERT_NE(midi::midiLib.stop(), 0);
        EXPECT_FALSE(buttonEnabled(box)) << "until the stop notification has arrived";
        // Runs just before the click, the one moment when the button is enabled and the box still
        // open.
        closer.beforeClosing = [](HWND ready) { EXPECT_EQ(buttonText(ready), "Rock and Roll!"); };
        closer.arm();
    }});
    EXPECT_EQ(closer.closedCount(), 1);
    EXPECT_FALSE(midi::midiState().playing);
    EXPECT_FALSE(playPauseShownPressed());
    const auto messages = captured();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), kGsReset) << "the fanfare begins with the GS reset";
    EXPECT_EQ(messages[1], "C0 38") << "then sets up its channels";
    // Played at 96 ticks per quarter note, its first note comes about 536 ms after the reset;
    // at 48 it would come after twice that, at 192 after half.
    const auto timed = capturedTimed();
    // Searches by the message text but returns the whole entry, whose time is needed below.
    const auto note =
        std::ranges::find(timed, std::string(kFanfareFirstNote), &CapturedMessage::hex);
    ASSERT_NE(note, timed.end());
    // The limits tell the three rates apart: about 536 ms lies between them, while 1072 ms at 48
    // ticks and 268 ms at 192 fall outside.
    EXPECT_GE(note->micros - timed.front().micros, 500000);
    EXPECT_LE(note->micros - timed.front().micros, 900000);
}

// With its default settings the closer calls stop while the fanfare plays and clicks on a later
// look, once the button is enabled. The other tests of the box depend on this.
TEST_F(AboutTest, TheCloserOfTheStartUpCutsTheFanfareShortAndClosesTheBox) {
    useCapturePort();
    AboutBoxCloser closer;
    showAboutBox();
    EXPECT_EQ(closer.closedCount(), 1);
    EXPECT_EQ(frame::frameState().hwndAbout, nullptr);
    EXPECT_FALSE(midi::midiState().playing);
}

// Sent to the dialog itself and not to the control with the focus. sendEvent does not take
// ownership, so the event can live on the stack.
void sendKey(HWND box, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(widgetOf(box), &press);
}

// A press without a release, so it cannot complete a button's own click. A disabled button does
// not handle the press either, so for the waiting button the effect has to come from the box.
void clickOn(HWND control) {
    QWidget* widget = widgetOf(control);
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

// Gives each kind of input while the fanfare sounds, and expects the box to close without a second
// input. The last case goes through the window's close event rather than a key or the mouse.
TEST_F(AboutTest, EscapeEnterOrAClickEndTheFanfareAtOnceThenTheBoxClosesAsAfterIt) {
    const struct {
        const char* input;
        std::function<void(HWND box)> give;
    } cases[] = {
        {"Escape", [](HWND box) { sendKey(box, Qt::Key_Escape, Qt::NoModifier); }},
        {"Return", [](HWND box) { sendKey(box, Qt::Key_Return, Qt::NoModifier); }},
        {"keypad Enter", [](HWND box) { sendKey(box, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"a click on the title", [](HWND box) { clickOn(GetDlgItem(box, midi::kAboutTitleId)); }},
        {"a click on the waiting button",
         [](HWND box) { clickOn(GetDlgItem(box, midi::kAboutButtonId)); }},
        {"the window manager's close", [](HWND box) { widgetOf(box)->close(); }},
    };
    useCapturePort();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.input);
        // The capture grows from case to case, so the messages there so far are counted and both
        // the wait and the checks look only behind them.
        const std::size_t before = captured().size();
        std::vector<std::string> messages;
        bool waitingWhenGiven = false;
        showAboutBox({[&] {
            const HWND box = frame::frameState().hwndAbout;
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(waitForCapturedAfter(before, kFanfareFirstNote));
            // Recorded before the input is given, since that may change both states at once. It
            // also stays false when an ASSERT above leaves the lambda early, which the check after
            // the box then reports.
            waitingWhenGiven = !buttonEnabled(box) && midi::midiState().playing;
            row.give(box);
        }});
        EXPECT_TRUE(waitingWhenGiven);
        EXPECT_EQ(frame::frameState().hwndAbout, nullptr) << "closed without the button";
        EXPECT_FALSE(midi::midiState().playing);
        EXPECT_FALSE(playPauseShownPressed());
        EXPECT_TRUE(IsWindowEnabled(frame::frameState().hwndPage));
        const std::vector<std::string> all = captured();
        messages.assign(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        ASSERT_NE(std::ranges::find(messages, kFanfareFirstNote), messages.end());
        // Ending the fanfare in the middle of a note must not leave that note hanging in the
        // module.
        EXPECT_EQ(soundingNotes(messages), 0) << "every note of the fanfare is released";
        // The text after << is evaluated only when the check fails, and then there is a first box
        // to show.
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    }
}

// No fanfare can start without a port, so no stop notification will ever come; a button that
// waited for one would lock the user in the box.
TEST_F(AboutTest, WhenThePortsCannotBeOpenedTheButtonIsReadyAtOnceWithoutAMessage) {
    // The folder "missing" is never made, so the capture file in it cannot be created and opening
    // the port fails.
    ScopedEnvironment unwritable{"ZANDOR_MIDI_CAPTURE", windowsFolder.file("missing/capture.txt")};
    // The library takes the capture file's name when it starts its work again.
    midi::midiLib.endAll();
    useCapturePort();
    bool ready = false;
    showAboutBox({[&] {
        ready = buttonEnabled(frame::frameState().hwndAbout);
        // The command that a click on the button sends. The button's state is stored first,
        // because the box may be gone after this.
        SendMessage(frame::frameState().hwndAbout, WM_COMMAND, midi::kAboutButtonId, 0);
    }});
    EXPECT_TRUE(ready);
    EXPECT_FALSE(midi::midiState().playing);
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

// The playing flag is set with nothing playing, so the box's attempt to stop the song is refused.
// That must give one message, no fanfare, and a button that is ready at once.
TEST_F(AboutTest, ARefusedStopIsReportedAndTheBoxCanStillBeClosed) {
    useCapturePort();
    // The player believes a song plays that the library has already let go of.
    midi::midiState().playing = true;
    bool ready = false;
    showAboutBox({[&] {
        ready = buttonEnabled(frame::frameState().hwndAbout);
        SendMessage(frame::frameState().hwndAbout, WM_COMMAND, midi::kAboutButtonId, 0);
    }});
    EXPECT_TRUE(ready);
    // Ends the test when the message is missing, as the next line reads the first entry.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "MIDI I/O Error");
    EXPECT_TRUE(captured().empty()) << "no fanfare";
}

// A short song that repeats until it is stopped: two notes of about 40 ms.
std::string shortSong() {
    // Each note lasts 8 ticks; at 96 ticks and the default 500 ms a quarter note that is about 42
    // ms. The casts are needed because values above 127 do not fit a signed char inside braces.
    const std::string track = {0x00, char(0x90), 0x3C, 0x64, 0x08, char(0x80), 0x3C, 0x00,
                               0x00, char(0x90), 0x3E, 0x64, 0x08, char(0x80), 0x3E, 0x00,
                               0x00, char(0xFF), 0x2F, 0x00};
    // Braces instead of a literal, since a literal would end at its first zero byte. The header
    // gives format 0, one track and 96 ticks a quarter note.
    std::string file = std::string("MThd") + std::string{0, 0, 0, 6, 0, 0, 0, 1, 0, 96};
    // The length is written in its lowest byte only, enough for the 20 bytes of this track and for
    // any track below 256.
    file += "MTrk" + std::string{0, 0, 0, static_cast<char>(track.size())} + track;
    return file;
}

TEST_F(AboutTest, APlayingSongIsStoppedThenTheFanfarePlaysAndTheSongStaysStopped) {
    useCapturePort();
    std::istringstream song(shortSong());
    ASSERT_EQ(
        player::readSong(song, player::playerState().songHeader, player::playerState().trackTable),
        0);
    // Set by hand because the song was read straight into the player's state, without the steps of
    // opening a file.
    player::playerState().songLoaded = true;
    ASSERT_TRUE(player::playSong());
    AboutBoxCloser closer(false);
    // The song holds no SysEx, so a GS reset in the capture marks the start of the fanfare. Only
    // then is the playing flag the fanfare's and no longer the song's. The condition given last is
    // the song's first note, which has to have sounded for the order checks below.
    showAboutBox({[&] {
                     when([this] { return capturedHas(kGsReset); },
                          [&] {
                              EXPECT_TRUE(midi::midiState().playing) << "the fanfare";
                              EXPECT_FALSE(buttonEnabled(frame::frameState().hwndAbout));
                              midi::midiLib.stop();
                              closer.arm();
                          });
                 }},
                 [this] { return capturedHas("90 3C 64"); });
    // The player's state is shared by the whole program, so the hand-made song is taken out again.
    player::playerState().songLoaded = false;
    EXPECT_EQ(closer.closedCount(), 1);
    EXPECT_FALSE(midi::midiState().playing) << "the song does not resume by itself";
    EXPECT_EQ(player::playerState().resumePosition, 0u);
    const auto messages = captured();
    const auto note = std::ranges::find(messages, "90 3C 64");
    const auto reset = std::ranges::find(messages, kGsReset);
    const auto sustainOff = std::ranges::find(messages, "B0 40 00");
    // Checking the reset is enough: with the two comparisons below, the note and the pedal message
    // must lie before it and so have been found as well.
    ASSERT_NE(reset, messages.end());
    EXPECT_LT(note, sustainOff) << "the song's pedal is released when it stops";
    EXPECT_LT(sustainOff, reset) << "before the fanfare begins";
}

// The high byte is the major number without a leading zero, the low byte the minor one with two
// digits: 0x0A05 shows as a.05 and 0x0010 as 0.10.
TEST_F(AboutTest, TheLibraryLineShowsTheVersionInHexadecimal) {
    const struct {
        WORD version;
        const char* shown;
    } cases[] = {
        {0x0302, "3.02"}, {0x0225, "2.25"},  {0x0A05, "a.05"},
        {0x0010, "0.10"}, {0x1FAB, "1f.ab"}, {0x0000, "0.00"},
    };
    AboutBoxCloser closer;
    for (const auto& row : cases) {
        // Has to be set before the box opens, because the line is read from the box as it stands
        // just before closing.
        midi::midiState().midiLibVersion = row.version;
        std::string line;
        // Holds a reference to this round's string, so it is set anew in each round before the
        // next box opens.
        closer.beforeClosing = [&line](HWND box) {
            char text[120] = {};
            GetDlgItemText(box, midi::kAboutLibraryLineId, text, sizeof text);
            line = text;
        };
        showAboutBox();
        const std::string expected = std::string("MIDILIB.DLL Version ") + row.shown;
        EXPECT_EQ(line.substr(0, expected.size()), expected) << line;
        EXPECT_GT(line.size(), expected.size() + 1) << "followed by the library's credit";
        EXPECT_EQ(line[expected.size()], ' ') << line;
    }
    // One closer serves all rounds, so its count must equal the number of cases; a box that never
    // opened would show here.
    EXPECT_EQ(closer.closedCount(), static_cast<int>(std::size(cases)));
}

TEST_F(AboutTest, TheTitleHasTheLargeFontAndThreeLinesTheSmallOneUntilTheBoxCloses) {
    AboutBoxCloser closer;
    // The font descriptions are copied while the box is open, so the checks after it has closed do
    // not depend on its font handles.
    std::vector<LOGFONT> fonts;
    HFONT description = nullptr;
    closer.beforeClosing = [&](HWND box) {
        for (int id : {midi::kAboutTitleId, midi::kAboutVersionId, midi::kAboutNoticeId,
                       midi::kAboutLibraryLineId}) {
            LOGFONT font{};
            const auto handle =
                reinterpret_cast<HFONT>(SendDlgItemMessage(box, id, WM_GETFONT, 0, 0));
            // GetObject returns the number of bytes it copied; another number means that the
            // control gave no usable font handle.
            EXPECT_EQ(GetObject(handle, sizeof font, &font), static_cast<int>(sizeof font)) << id;
            fonts.push_back(font);
        }
        description = reinterpret_cast<HFONT>(
            SendDlgItemMessage(box, midi::kAboutDescriptionId, WM_GETFONT, 0, 0));
    };
    showAboutBox();
    ASSERT_EQ(fonts.size(), 4u);
    // At 96 dots per inch: 12 points are 16 pixels, 8 points 10 (the remainder dropped).
    EXPECT_EQ(fonts[0].lfHeight, -16);
    EXPECT_EQ(fonts[0].lfWeight, 900);
    EXPECT_EQ(fonts[0].lfItalic, 1);
    EXPECT_STREQ(fonts[0].lfFaceName, "Helv");
    for (std::size_t i = 1; i < fonts.size(); ++i) {
        EXPECT_EQ(fonts[i].lfHeight, -10) << i;
        EXPECT_EQ(fonts[i].lfWeight, FW_NORMAL) << i;
        EXPECT_EQ(fonts[i].lfItalic, 0) << i;
    }
    // WM_GETFONT answers null for a control that was never given a font of its own.
    EXPECT_EQ(description, nullptr) << "line 3 keeps the dialog's font";
}

TEST_F(AboutTest, ThePictureIsDrawnAtItsPlaceAndAgainAfterARepaint) {
    const std::string image = windowsFolder.file("about.png");
    QImage shown;
    QImage repainted;
    AboutBoxCloser closer;
    closer.beforeClosing = [&](HWND box) {
        ASSERT_TRUE(SaveWindowImage(box, image.c_str()));
        // Loaded at once, because the second snapshot is written to the same file.
        shown.load(QString::fromStdString(image));
        // Marks the whole box for erasing and redrawing, and UpdateWindow paints it without
        // waiting for the message loop. A picture drawn only once on opening would be missing from
        // the second snapshot.
        InvalidateRect(box, nullptr, TRUE);
        UpdateWindow(box);
        ASSERT_TRUE(SaveWindowImage(box, image.c_str()));
        repainted.load(QString::fromStdString(image));
    };
    showAboutBox();
    // A failed ASSERT in the callback would only have left the callback; the empty image shows it
    // here, before pixels are read.
    ASSERT_FALSE(shown.isNull());

    HBITMAP expected = LoadBitmap(frame::frameState().hResLib, "ZanBMP");
    ASSERT_NE(expected, nullptr);
    BITMAP size{};
    GetObject(expected, sizeof size, &size);
    EXPECT_EQ(size.bmWidth, 288);
    EXPECT_EQ(size.bmHeight, 320);
    HDC reference = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(reference, expected);
    // Counts the sampled points that differ from the bitmap. Steps of 5 and 7 give 58 by 46
    // points, enough to notice a shifted or missing picture without reading every pixel.
    const auto differing = [&](const QImage& picture) {
        int count = 0;
        for (int y = 0; y < size.bmHeight; y += 7) {
            for (int x = 0; x < size.bmWidth; x += 5) {
                // The picture's top left corner lies at (166, 6) in the box, so the last sampled
                // point (285, 315) is read at (451, 321).
                const QRgb pixel = picture.pixel(166 + x, 6 + y);
                // The two colour types order their bytes differently, so the pixel is rebuilt with
                // RGB before the comparison. A difference counts as 1.
                count += RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)) != GetPixel(reference, x, y);
            }
        }
        return count;
    };
    EXPECT_EQ(differing(shown), 0);
    EXPECT_EQ(differing(repainted), 0);
    // A bitmap cannot be deleted while it is selected into a device context, so the earlier one
    // goes back in first.
    SelectObject(reference, previous);
    DeleteDC(reference);
    DeleteObject(expected);
}

} // namespace
} // namespace about::test
