// The common page framework, driven through the real controls of the real page templates.
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/tone_list.h"
#include "page_fixture.h"
#include "pages/page_framework.h"
#include "pages/part_steps.h"
#include "platform/controls.h"

#include <QScrollBar>
#include <QTest>

namespace pages_test {
namespace {

class PageFrameworkTest : public PageTest {
protected:
    // Puts a value in the working table and redraws the page from it. The patch store is not
    // touched, so the next key press starts from this value.
    void setValue(int number, int value) {
        frame::patchState().valueTable[number] = static_cast<std::int16_t>(value);
        pages::refreshPage(frame::frameState().hwndPage);
    }
    // The key goes to the Qt widget behind the control, so a test covers the whole way from the
    // key press to the message.
    void press(int number, Qt::Key key) { QTest::keyClick(widget(gs::controlId(number)), key); }
};

TEST_F(PageFrameworkTest, ScrollCodesStepClampAndAlwaysSend) {
    struct Case {
        WORD page;
        int number;
        int start;
        Qt::Key key;
        int shown;
        Bytes message;
    };
    // The message holds the encoded value, not always the shown one. Numbers 3 and 72 are sent
    // with 64 added, so -24 goes out as 28 and -4 as 3C. Number 1 goes out as four nibbles with
    // 1024 added: 200 becomes 1224, or 04C8, sent as 00 04 0C 08. For number 74 a tenth of 127 is
    // 12, so 50 goes down to 38, while 120 would reach 132 and stops at 127.
    const Case cases[] = {
        // A line step at the end of the range sends the same value again.
        {cmd::kPageMaster, 2, 127, Qt::Key_Right, 127, dataSet({0x40, 0x00, 0x04}, {0x7F})},
        {cmd::kPageMaster, 3, -24, Qt::Key_Left, -24, dataSet({0x40, 0x00, 0x05}, {0x28})},
        // A page is a tenth of the range, rounded down, and stops at the end.
        {cmd::kPageBasic1, 74, 120, Qt::Key_PageDown, 127, dataSet({0x40, 0x11, 0x19}, {0x7F})},
        {cmd::kPageBasic1, 74, 50, Qt::Key_PageUp, 38, dataSet({0x40, 0x11, 0x19}, {0x26})},
        {cmd::kPageMaster, 1, 0, Qt::Key_PageDown, 200,
         dataSet({0x40, 0x00, 0x00}, {0x00, 0x04, 0x0C, 0x08})},
        {cmd::kPageBasic1, 72, 0, Qt::Key_PageUp, -4, dataSet({0x40, 0x11, 0x16}, {0x3C})},
        // 0 to 7 has no page step: the same value goes out again.
        {cmd::kPageReverbChorus, 31, 3, Qt::Key_PageDown, 3, dataSet({0x40, 0x01, 0x31}, {0x03})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        open(c.page);
        setValue(c.number, c.start);
        // Cleared after the page is open and the value set, so that the comparison sees just what
        // the key press sent.
        transmission.sent.clear();
        press(c.number, c.key);
        ASSERT_EQ(sentBytes(), std::vector<Bytes>{c.message});
        // Set when the message came through sendEditedEntry, the route of a single edit, and not
        // through the sendEntry of a whole-patch run.
        EXPECT_TRUE(transmission.sent[0].edited);
        EXPECT_EQ(frame::patchState().valueTable[c.number], c.shown);
        EXPECT_EQ(textOf(gs::valueLabelId(c.number)), std::to_string(c.shown));
        EXPECT_EQ(GetScrollPos(control(gs::controlId(c.number)), SB_CTL), c.shown);
        EXPECT_TRUE(frame::patchState().patchDirty);
    }
}

TEST_F(PageFrameworkTest, TrackingTopBottomAndEndOfScrollChangeNothing) {
    open(cmd::kPageMaster);
    // The bar starts at 127, so a Home that was acted on would change the value. An End that was
    // acted on would leave 127 but still show up as a message, because a step at the end of the
    // range sends too.
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_End}) {
        press(2, key);
    }
    EXPECT_TRUE(transmission.sent.empty());
    EXPECT_EQ(frame::patchState().valueTable[2], 127);
    EXPECT_FALSE(frame::patchState().patchDirty);
}

TEST_F(PageFrameworkTest, HorizontalBarsShowTheirRangeAndValue) {
    open(cmd::kPageMaster);
    EXPECT_EQ(textOf(gs::minimumLabelId(1)), "-1000");
    EXPECT_EQ(textOf(gs::maximumLabelId(1)), "1000");
    EXPECT_EQ(textOf(gs::valueLabelId(1)), "0");
    EXPECT_EQ(textOf(gs::minimumLabelId(4)), "-63");
    EXPECT_EQ(textOf(gs::valueLabelId(2)), "127");
    int low = 0, high = 0;
    // A horizontal bar uses the parameter's own range, negative minimum included; the vertical
    // bars negate theirs.
    GetScrollRange(control(gs::controlId(3)), SB_CTL, &low, &high);
    EXPECT_EQ(std::make_pair(low, high), std::make_pair(-24, 24));
}

// Follows one value over two pages: it starts at 10, a step on Basic 1 makes it 11, a step on
// Mod/Bend makes it 12, and Basic 1 then shows 12. Both pages send to the same address, so they
// edit one parameter.
TEST_F(PageFrameworkTest, ModDepthIsHorizontalOnBasic1AndVerticalOnModBendWithOneValue) {
    const int modDepth = gs::kParamModDepth;
    open(cmd::kPageBasic1);
    HWND bar = control(gs::controlId(modDepth));
    auto* scroll = static_cast<QScrollBar*>(widgetOf(bar));
    EXPECT_EQ(scroll->orientation(), Qt::Horizontal);
    int low = 0, high = 0;
    GetScrollRange(bar, SB_CTL, &low, &high);
    EXPECT_EQ(std::make_pair(low, high), std::make_pair(0, 127));
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10);
    EXPECT_EQ(textOf(gs::maximumLabelId(modDepth)), "127");
    press(modDepth, Qt::Key_Right);
    // Messages pile up over the whole test, so the latest one is compared.
    EXPECT_EQ(sentBytes().back(), dataSet({0x40, 0x21, 0x04}, {0x0B}));

    open(cmd::kPageModBend);
    // Opening a page destroys the one before it, so the control and its widget have to be fetched
    // again.
    bar = control(gs::controlId(modDepth));
    scroll = static_cast<QScrollBar*>(widgetOf(bar));
    EXPECT_EQ(scroll->orientation(), Qt::Vertical);
    GetScrollRange(bar, SB_CTL, &low, &high);
    // A vertical bar's position grows downwards, so the page uses negated positions: 0 to 127
    // becomes -127 to 0, and 11 sits at -11. Moving up then raises the value, while the label
    // still shows it without the sign.
    EXPECT_EQ(std::make_pair(low, high), std::make_pair(-127, 0));
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), -11);
    EXPECT_EQ(textOf(gs::valueLabelId(modDepth)), "11");
    press(modDepth, Qt::Key_Up); // up raises the value
    EXPECT_EQ(sentBytes().back(), dataSet({0x40, 0x21, 0x04}, {0x0C}));

    open(cmd::kPageBasic1);
    EXPECT_EQ(GetScrollPos(control(gs::controlId(modDepth)), SB_CTL), 12);
    EXPECT_EQ(textOf(gs::valueLabelId(gs::kParamPitchBendRange)), "2");
}

TEST_F(PageFrameworkTest, ReleasedThumbSetsTheValue) {
    open(cmd::kPageModBend);
    const int number = 113; // MOD TVF cutoff, 0 to 127
    HWND bar = control(gs::controlId(number));
    // The position travels in the low word, where -90 becomes 65446, so the handler has to read it
    // back as a signed 16-bit number. The high word carries the control ID.
    SendMessage(frame::frameState().hwndPage, WM_VSCROLL, SB_THUMBTRACK,
                MAKELPARAM(static_cast<WORD>(-90), gs::controlId(number)));
    EXPECT_TRUE(transmission.sent.empty()) << "dragging sends nothing until release";
    // Releasing the thumb at -90 sets the value to 90, as positions on a vertical bar are negated.
    SendMessage(frame::frameState().hwndPage, WM_VSCROLL, SB_THUMBPOSITION,
                MAKELPARAM(static_cast<WORD>(-90), gs::controlId(number)));
    EXPECT_EQ(sentBytes(), std::vector<Bytes>{dataSet({0x40, 0x21, 0x01}, {90})});
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), -90);
    EXPECT_EQ(textOf(gs::valueLabelId(number)), "90");
}

// Makes the Part of this block a rhythm Part on the given map, in the patch store. The block's
// values are loaded first because encodeValue takes the value from the table. The table is left
// holding this block, so the caller has to load the current Part again.
void makeRhythmPart(int block, int map) {
    gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable, block);
    frame::patchState().valueTable[gs::kParamPartType] = static_cast<std::int16_t>(map);
    gs::encodeValue(frame::patchState().patchStore, frame::patchState().valueTable,
                    gs::kParamPartType, block, "");
}

TEST_F(PageFrameworkTest, AKitOnRhythmMapOneGoesToEveryMapOnePartAndNoMapTwoPart) {
    makeRhythmPart(3, 1);
    makeRhythmPart(5, 2);
    // Block 0 is Part 10, which shows the kit list without any change to its Part type. Its values
    // are loaded again here because makeRhythmPart left those of block 5 in the table.
    frame::patchState().curPartBlock = 0;
    gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable, 0);
    open(cmd::kPageBasic1);
    const int list = gs::controlId(gs::kParamToneNumber);
    ASSERT_EQ(SendDlgItemMessage(frame::frameState().hwndPage, list, CB_GETCOUNT, 0, 0),
              gs::kKitCount);
    QTest::keyClick(widget(list), Qt::Key_Down); // "000-009  Room Set"
    const Bytes roomSetPart10 = dataSet({0x40, 0x10, 0x00}, {0x00, 0x08});
    const Bytes roomSetPart3 = dataSet({0x40, 0x13, 0x00}, {0x00, 0x08});
    // The current Part's data set goes out twice and then Part 3's once; Part 5 on map 2 gets
    // none. The low digit of the second address byte is the block, so 10 is Part 10 and 13 is Part
    // 3.
    EXPECT_EQ(sentBytes(), (std::vector<Bytes>{roomSetPart10, roomSetPart10, roomSetPart3}));
    // Loading each block from the store shows what was kept there, not just what was sent. The
    // tone number is a position in the kit list: 0 is the kit Part 5 had, 1 is the Room Set.
    gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable, 5);
    EXPECT_EQ(frame::patchState().valueTable[gs::kParamToneNumber], 0)
        << "the map-2 Part keeps its kit";
    gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable, 3);
    EXPECT_EQ(frame::patchState().valueTable[gs::kParamToneNumber], 1);
}

TEST_F(PageFrameworkTest, AKitChoiceSendsBankZeroAndTheKitsProgram) {
    frame::patchState().curPartBlock = 0;
    gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable, 0);
    open(cmd::kPageBasic2);
    QTest::keyClick(widget(gs::controlId(gs::kParamToneNumber)), Qt::Key_End);
    ASSERT_FALSE(transmission.sent.empty());
    // The program is not the list position: the last kit stands at position 9 but is sent as
    // program 7F. Only the first message is compared, because a kit choice on a map-1 Part sends
    // more than one.
    EXPECT_EQ(sentBytes().front(), dataSet({0x40, 0x10, 0x00}, {0x00, 0x7F}));
    EXPECT_EQ(frame::patchState().valueTable[gs::kParamToneNumber], 9);
    EXPECT_EQ(frame::patchState().curPartBlock, 0);
}

TEST_F(PageFrameworkTest, ToneListShowsTheInstrumentsAndSendsBankAndProgram) {
    open(cmd::kPageBasic1);
    const int list = gs::controlId(gs::kParamToneNumber);
    ASSERT_EQ(SendDlgItemMessage(frame::frameState().hwndPage, list, CB_GETCOUNT, 0, 0),
              gs::kToneCount);
    char text[64] = {};
    SendDlgItemMessage(frame::frameState().hwndPage, list, CB_GETLBTEXT, 136,
                       reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "002-121  String Slap");
    // Setting the selection by message does not notify the page, so only the key press from 135 to
    // 136 sends.
    SendDlgItemMessage(frame::frameState().hwndPage, list, CB_SETCURSEL, 135, 0);
    QTest::keyClick(widget(list), Qt::Key_Down);
    // Entry 136 reads "002-121". The bank goes out as shown, 02, while the program is shown
    // counting from 1 and sent counting from 0, so 121 becomes 78 hex, or 120.
    EXPECT_EQ(sentBytes(), std::vector<Bytes>{dataSet({0x40, 0x11, 0x00}, {0x02, 0x78})});
}

TEST_F(PageFrameworkTest, OtherListsCarryTheirTextsAndSendThePosition) {
    open(cmd::kPageBasic2);
    const int channel = gs::controlId(gs::kParamReceiveChannel);
    EXPECT_EQ(SendDlgItemMessage(frame::frameState().hwndPage, channel, CB_GETCOUNT, 0, 0), 17);
    EXPECT_EQ(SendDlgItemMessage(frame::frameState().hwndPage, channel, CB_GETCURSEL, 0, 0), 0);
    QTest::keyClick(widget(gs::controlId(gs::kParamAssignMode)), Qt::Key_Down);
    // The data byte is the list position after the step: one step down from position 1 sends 02.
    EXPECT_EQ(sentBytes(), std::vector<Bytes>{dataSet({0x40, 0x11, 0x14}, {0x02})});
    char text[64] = {};
    SendDlgItemMessage(frame::frameState().hwndPage, gs::controlId(69), CB_GETLBTEXT, 1,
                       reinterpret_cast<LPARAM>(text));
    // The spaces around the word belong to the list text and have to survive.
    EXPECT_STREQ(text, " Poly ");
}

TEST_F(PageFrameworkTest, PartStepsArriveAsPartButtonCommands) {
    struct Case {
        int block;
        bool next;
        WPARAM command;
    };
    // The command is 3224 plus the Part number, not the block number. Block 0 is Part 10, blocks 1
    // to 9 are Parts 1 to 9, and blocks 10 to 15 are Parts 11 to 16. From block 9 the next Part is
    // 10, giving 3234, although its block is 0. Steps wrap between Part 16 and Part 1.
    const Case cases[] = {
        {9, true, 3224 + 10},   // Part 9 to Part 10
        {15, true, 3224 + 1},   // Part 16 to Part 1
        {10, false, 3224 + 10}, // Part 11 to Part 10
        {1, false, 3224 + 16},  // Part 1 to Part 16
        {0, true, 3224 + 11},   // Part 10 to Part 11
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        mainCommands.clear();
        frame::patchState().curPartBlock = c.block;
        c.next ? pages::nextPart() : pages::previousPart();
        EXPECT_EQ(mainCommands, std::vector<WPARAM>{c.command});
        // The test's main window only records the command, so the block would change here only if
        // the step functions switched the Part themselves.
        EXPECT_EQ(frame::patchState().curPartBlock, c.block) << "the main window switches the Part";
    }
}

TEST_F(PageFrameworkTest, OpeningAnotherPageMovesTheCheckMarkAndKeepsThePart) {
    frame::patchState().curPartBlock = 4;
    gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable, 4);
    open(cmd::kPageBasic1);
    // Kept so that the test can show that opening the next page destroys this window and does not
    // merely hide it.
    HWND basic1 = frame::frameState().hwndPage;
    EXPECT_TRUE(GetMenuState(frame::frameState().hMenuMain, cmd::kPageBasic1, MF_BYCOMMAND) &
                MF_CHECKED);
    open(cmd::kPageMaster);
    EXPECT_FALSE(IsWindow(basic1));
    EXPECT_FALSE(GetMenuState(frame::frameState().hMenuMain, cmd::kPageBasic1, MF_BYCOMMAND) &
                 MF_CHECKED);
    EXPECT_TRUE(GetMenuState(frame::frameState().hMenuMain, cmd::kPageMaster, MF_BYCOMMAND) &
                MF_CHECKED);
    EXPECT_EQ(frame::frameState().curPageCmd, cmd::kPageMaster);
    EXPECT_EQ(frame::patchState().curPartBlock, 4);
    EXPECT_TRUE(IsWindowVisible(frame::frameState().hwndPage));
    char caption[64] = {};
    GetWindowText(frame::frameState().hwndPage, caption, sizeof caption);
    EXPECT_STREQ(caption, "Master Settings");
}

TEST_F(PageFrameworkTest, RefreshShowsAnotherPartAndFollowsItsKind) {
    open(cmd::kPageBasic1);
    const int list = gs::controlId(gs::kParamToneNumber);
    // The Part is switched from outside the page, in the order the page relies on: the block
    // first, then its values, then the refresh, which draws from the value table.
    frame::patchState().curPartBlock = 0;
    gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable, 0);
    pages::refreshPage(frame::frameState().hwndPage);
    // The tone list held instruments for Part 1 and has to be filled again with kits, since Part
    // 10 is a rhythm Part.
    EXPECT_EQ(SendDlgItemMessage(frame::frameState().hwndPage, list, CB_GETCOUNT, 0, 0),
              gs::kKitCount);
    EXPECT_EQ(
        SendDlgItemMessage(frame::frameState().hwndPage, gs::controlId(52), CB_GETCURSEL, 0, 0), 9);
    // Filling the lists and setting their selections must not be taken for edits by the user.
    EXPECT_TRUE(transmission.sent.empty());
}

} // namespace
} // namespace pages_test
