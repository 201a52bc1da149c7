// The Tone/Rhythm / Voice Reserve page and the Scale Tuning / Rx Flags page.
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/tone_list.h"
#include "page_fixture.h"
#include "pages/page_framework.h"
#include "pages/part_type_buttons.h"
#include "pages/tone_rhythm_page.h"
#include "platform/controls.h"
#include "platform/gdi.h"

#include <QImage>
#include <QTest>

namespace pages_test {
namespace {

using SpecialPagesTest = PageTest;

// One message carries the reserve of all sixteen blocks, so a change to a single part still sends
// the whole row.
Bytes voiceReserve(std::initializer_list<std::uint8_t> bytes) {
    return dataSet({0x40, 0x01, 0x10}, bytes);
}

// The defaults already use every voice: 2 + 6 + 8 × 2 = 24. Raising any part therefore fails until
// another is lowered.
TEST_F(SpecialPagesTest, VoiceReserveStaysWithinTwentyFourVoices) {
    open(cmd::kPageToneRhythm);
    const int part3 = gs::controlId(gs::kParamVoiceReserve + 3);
    EXPECT_EQ(textOf(gs::valueLabelId(gs::kParamVoiceReserve + 1)), "6");
    // The bars hold the negated value, so moving up, towards smaller positions, raises the number.
    // A reserve of 2 stands at -2.
    EXPECT_EQ(GetScrollPos(control(gs::controlId(gs::kParamVoiceReserve)), SB_CTL), -2);

    QTest::keyClick(widget(part3), Qt::Key_Up);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Cannot reserve more than 24 total voices");
    EXPECT_EQ(boxes[0].caption, "Zandor!");
    EXPECT_EQ(boxes[0].type, MB_ICONHAND | MB_OK | MB_TASKMODAL);
    // A refused step has to leave no trace: nothing is sent, and the bar, the label and the value
    // table all still say 2.
    EXPECT_TRUE(transmission.sent.empty());
    EXPECT_EQ(GetScrollPos(control(part3), SB_CTL), -2);
    EXPECT_EQ(textOf(gs::valueLabelId(gs::kParamVoiceReserve + 3)), "2");
    EXPECT_EQ(frame::patchState().valueTable[gs::kParamVoiceReserve + 3], 2);

    // Part 1 drops from 6 to 5, which makes the total 23, and the free voice then goes to block
    // 10. The total is 24 again, so no second box appears.
    QTest::keyClick(widget(gs::controlId(gs::kParamVoiceReserve + 1)), Qt::Key_Down);
    QTest::keyClick(widget(gs::controlId(gs::kParamVoiceReserve + 10)), Qt::Key_Up);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(sentBytes(),
              (std::vector<Bytes>{voiceReserve({2, 5, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0}),
                                  voiceReserve({2, 5, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0, 0, 0})}));
    EXPECT_EQ(textOf(gs::valueLabelId(gs::kParamVoiceReserve + 10)), "1");
}

TEST_F(SpecialPagesTest, CheckVoiceReserveAcceptsExactlyTheLimit) {
    gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable, 1);
    // The offered value replaces the part's own share in the total: 6 keeps it at 24, 0 gives 18
    // and 7 gives 25. The check stores nothing, so the last call still counts part 1 as 6 and also
    // reaches 25.
    EXPECT_TRUE(pages::checkVoiceReserve(gs::kParamVoiceReserve + 1, 6));
    EXPECT_TRUE(pages::checkVoiceReserve(gs::kParamVoiceReserve + 1, 0));
    EXPECT_FALSE(pages::checkVoiceReserve(gs::kParamVoiceReserve + 1, 7));
    EXPECT_FALSE(pages::checkVoiceReserve(gs::kParamVoiceReserve + 15, 1));
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(SpecialPagesTest, RhythmMapOneForPartThreeSendsTheTypeAndSharesKitZero) {
    open(cmd::kPageToneRhythm);
    EXPECT_EQ(IsDlgButtonChecked(frame::frameState().hwndPage, pages::partTypeButtonId(0, 1)),
              BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(frame::frameState().hwndPage, pages::partTypeButtonId(3, 0)),
              BST_CHECKED);
    QTest::mouseClick(widget(pages::partTypeButtonId(3, 1)), Qt::LeftButton);
    const Bytes standardSet3 = dataSet({0x40, 0x13, 0x00}, {0x00, 0x00});
    // The type goes first, then kit zero for block 3, for block 0, which is on the same map, and
    // for block 3 once more. The vectors are compared in order, so the repeated message is part of
    // what is expected.
    EXPECT_EQ(sentBytes(),
              (std::vector<Bytes>{dataSet({0x40, 0x13, 0x15}, {0x01}), standardSet3,
                                  dataSet({0x40, 0x10, 0x00}, {0x00, 0x00}), standardSet3}));
    // Clicking a type button also makes its part the current one, which is why the page opened
    // below shows part 3.
    EXPECT_EQ(frame::patchState().curPartBlock, 3);
    EXPECT_EQ(IsDlgButtonChecked(frame::frameState().hwndPage, pages::partTypeButtonId(3, 1)),
              BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(frame::frameState().hwndPage, pages::partTypeButtonId(3, 0)),
              BST_UNCHECKED);
    EXPECT_TRUE(frame::patchState().patchDirty);

    open(cmd::kPageBasic1);
    const int list = gs::controlId(gs::kParamToneNumber);
    // The part is now a rhythm part, so its tone list must hold the drum kits and not the tones.
    EXPECT_EQ(SendDlgItemMessage(frame::frameState().hwndPage, list, CB_GETCOUNT, 0, 0),
              gs::kKitCount);
    // CB_GETLBTEXT is given no buffer size, so the array must have room for the whole row, here 21
    // characters and the terminator.
    char text[64] = {};
    SendDlgItemMessage(frame::frameState().hwndPage, list, CB_GETLBTEXT, 0,
                       reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "000-001  Standard Set");
}

TEST_F(SpecialPagesTest, ToneForPartTenSendsOnlyItsTypeAndFirstTone) {
    open(cmd::kPageToneRhythm);
    QTest::mouseClick(widget(pages::partTypeButtonId(0, 0)), Qt::LeftButton);
    // Leaving the rhythm map concerns this part alone, so there are two messages and none for
    // another block, unlike the change to a map above.
    EXPECT_EQ(sentBytes(), (std::vector<Bytes>{dataSet({0x40, 0x10, 0x15}, {0x00}),
                                               dataSet({0x40, 0x10, 0x00}, {0x00, 0x00})}));
    EXPECT_EQ(frame::patchState().curPartBlock, 0);
    EXPECT_EQ(IsDlgButtonChecked(frame::frameState().hwndPage, pages::partTypeButtonId(0, 0)),
              BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(frame::frameState().hwndPage, pages::partTypeButtonId(0, 1)),
              BST_UNCHECKED);
}

TEST_F(SpecialPagesTest, OpeningAnotherPageReloadsTheCurrentPart) {
    frame::patchState().curPartBlock = 2;
    gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable, 2);
    open(cmd::kPageToneRhythm); // leaves block 15 loaded
    open(cmd::kPageBasic1);
    // The value table holds block 15 when this page opens, so it must load the current part, block
    // 2, again for row 1 to be selected.
    EXPECT_EQ(
        SendDlgItemMessage(frame::frameState().hwndPage, gs::controlId(52), CB_GETCURSEL, 0, 0), 1);
}

TEST_F(SpecialPagesTest, NrpnCheckBoxTogglesAndSendsTheSwitch) {
    open(cmd::kPageScaleReceive);
    const int nrpn = gs::controlId(60);
    EXPECT_EQ(IsDlgButtonChecked(frame::frameState().hwndPage, nrpn), BST_CHECKED);
    // The text stands left of the box, at the right end of the control.
    QWidget* box = widget(nrpn);
    // Six pixels in from the right edge at half height: in a control 90 pixels wide that is x =
    // 84. A click in the middle would fall on the text.
    const QPoint onTheBox(box->width() - 6, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, onTheBox);
    EXPECT_EQ(IsDlgButtonChecked(frame::frameState().hwndPage, nrpn), BST_UNCHECKED);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, onTheBox);
    EXPECT_EQ(IsDlgButtonChecked(frame::frameState().hwndPage, nrpn), BST_CHECKED);
    // Each click sends its own message, the switch going off as 0 and on again as 1 at the same
    // address.
    EXPECT_EQ(sentBytes(), (std::vector<Bytes>{dataSet({0x40, 0x11, 0x0A}, {0x00}),
                                               dataSet({0x40, 0x11, 0x0A}, {0x01})}));
}

TEST_F(SpecialPagesTest, EnterAndEscapeOnTheScalePageChangeAndSendNothing) {
    open(cmd::kPageScaleReceive);
    const int nrpn = gs::controlId(60);
    SetFocus(control(nrpn));
    settle();
    // In a Windows dialog Enter normally presses the default button and Escape cancels. Return and
    // Enter are separate Qt keys, the second on the number pad, so both are tried, on the page and
    // on the focused box.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter}) {
        QTest::keyClick(widgetOf(frame::frameState().hwndPage), key);
        QTest::keyClick(widget(nrpn), key);
    }
    settle();
    EXPECT_TRUE(transmission.sent.empty());
    EXPECT_EQ(IsDlgButtonChecked(frame::frameState().hwndPage, nrpn), BST_CHECKED);
    EXPECT_TRUE(IsWindow(frame::frameState().hwndPage));
    EXPECT_FALSE(frame::patchState().patchDirty);
}

TEST_F(SpecialPagesTest, AScaleBarAtItsTopShows63AndSends7FInATwelveByteMessage) {
    open(cmd::kPageScaleReceive);
    const int noteD = gs::kParamScaleTuning + 2;
    int low = 0, high = 0;
    GetScrollRange(control(gs::controlId(noteD)), SB_CTL, &low, &high);
    EXPECT_EQ(std::make_pair(low, high), std::make_pair(-63, 64));
    // The negated position gives 63 at the top, -63, and the byte sent is 0x40 + 63 = 0x7F. Each
    // press sends one message, so six messages show that even the last press still moved the bar.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(widget(gs::controlId(noteD)), Qt::Key_PageUp);
    }
    EXPECT_EQ(textOf(gs::valueLabelId(noteD)), "63");
    ASSERT_EQ(transmission.sent.size(), 6u);
    EXPECT_EQ(sentBytes().back(),
              dataSet({0x40, 0x11, 0x40},
                      {0x40, 0x40, 0x7F, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40}));
    // Twelve data bytes, one for each note of the scale, plus ten for the address and the framing.
    EXPECT_EQ(sentBytes().back().size(), 22u);
}

TEST_F(SpecialPagesTest, TheSmallPictureIsDrawnAtItsPlaceEveryTimeThePageOpens) {
    HBITMAP bitmap = LoadBitmap(frame::frameState().hResLib, "SmallZanBMP");
    ASSERT_NE(bitmap, nullptr);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const POINT inPicture = {20, 30};
    const COLORREF expected = GetPixel(memory, inPicture.x, inPicture.y);
    // A bitmap must be out of the device context before it is deleted, so the previous object goes
    // back in first.
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);

    const std::string file = ::testing::TempDir() + "scale_page.png";
    // Opening and leaving the page many times would bring out a picture that is loaded or released
    // correctly only the first time.
    for (int round = 0; round < 20; ++round) {
        open(cmd::kPageScaleReceive);
        open(cmd::kPageMaster);
    }
    open(cmd::kPageScaleReceive);
    InvalidateRect(frame::frameState().hwndPage, nullptr, TRUE);
    UpdateWindow(frame::frameState().hwndPage);
    settle();
    ASSERT_TRUE(SaveWindowImage(frame::frameState().hwndPage, file.c_str()));
    const QImage image(QString::fromStdString(file));
    // The picture starts at x = 406 on the top edge of the page, so its point (20, 30) is the
    // page's point (426, 30).
    const QRgb shown = image.pixel(406 + inPicture.x, inPicture.y);
    // QRgb and COLORREF keep red and blue in opposite places, so the colour is put together again
    // from its parts.
    EXPECT_EQ(RGB(qRed(shown), qGreen(shown), qBlue(shown)), expected);
    // Without this a page filled with the picture's colour would pass the check above.
    EXPECT_NE(image.pixel(300, inPicture.y), shown) << "the page's own background differs";
}

} // namespace
} // namespace pages_test
