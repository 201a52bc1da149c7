/*
 * Sends toolbar messages to a state without a real window and checks the answers, the button
 * positions and what was redrawn. Buttons are added first, then changed by command or by index,
 * and the recording window tells whether one button was invalidated or the whole bar repainted.
 * Changes that move buttons repaint everything; the others invalidate just the buttons that
 * changed. Tests clear the window after adding buttons so that only later redraws count.
 */
#include "toolbar/geometry.h"
#include "toolbar_fixture.h"

#include <cstring>

namespace {

using kzqmidi::buttonLeft;
using kzqmidi::Rect;

// A hidden button has no left edge and appears as -1, which keeps the list in step with the button
// indexes.
std::vector<int> lefts(const kzqmidi::ToolBarState& state) {
    std::vector<int> result;
    for (std::size_t i = 0; i < state.buttons.size(); ++i)
        result.push_back(buttonLeft(state, i).value_or(-1));
    return result;
}

TEST_F(ToolBarTest, EditorButtonsLieWhereTheGeometrySays) {
    ASSERT_EQ(addButtons(editorButtons()), 1);
    EXPECT_EQ(send(TOOLBAR_BUTTONCOUNT), 12);
    // The first button lies at 8, a button takes 23 and a separator its width. Three buttons reach
    // 8 + 3 * 23 = 77, the separator of 20 leads to 97, and the one given as -1 takes 8, from 143
    // to 151.
    EXPECT_EQ(lefts(state),
              (std::vector<int>{8, 31, 54, 77, 97, 120, 143, 151, 174, 374, 397, 417}));
    EXPECT_EQ(window.repaints, 1);
}

// The width put into the separator's picture field, and the width found there afterwards.
struct SeparatorCase {
    std::int16_t given;
    std::int16_t kept;
};

class SeparatorWidth : public ToolBarTest, public testing::WithParamInterface<SeparatorCase> {};

TEST_P(SeparatorWidth, ZeroOrLessBecomesEight) {
    ASSERT_EQ(addButtons({{GetParam().given, -1, 0, STYLE_SEPARATOR}, {1, 100, enabled, 0}}), 1);
    EXPECT_EQ(button(0).picture, GetParam().kept);
    // The 8 is the left margin of the bar: a width of 0 is kept as 8 and puts the next button at
    // 16, a width of 20 puts it at 28.
    EXPECT_EQ(buttonLeft(state, 1), 8 + GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(All, SeparatorWidth,
                         testing::Values(SeparatorCase{0, 8}, SeparatorCase{-1, 8},
                                         SeparatorCase{20, 20}, SeparatorCase{200, 200}));

TEST_F(ToolBarTest, HidingMovesTheButtonsToItsRightBy23AndShowingMovesThemBack) {
    addButtons(editorButtons());
    const auto before = lefts(state);
    window.clear();
    EXPECT_EQ(send(TOOLBAR_HIDEBUTTON, 1226, 1), 1);
    // Hiding shifts everything to the right, so the whole bar is repainted and no single button is
    // invalidated.
    EXPECT_EQ(window.repaints, 1);
    EXPECT_TRUE(window.invalidated.empty());
    const auto hidden = lefts(state);
    EXPECT_EQ(hidden[0], before[0]);
    EXPECT_EQ(hidden[1], -1);
    for (std::size_t i = 2; i < before.size(); ++i)
        EXPECT_EQ(hidden[i], before[i] - 23) << i;
    EXPECT_EQ(send(TOOLBAR_ISHIDDEN, 1226), BUTTON_HIDDEN);
    EXPECT_EQ(send(TOOLBAR_HIDEBUTTON, 1226, 0), 1);
    EXPECT_EQ(lefts(state), before);
}

// The last button's rectangle is what its users size their windows by; a hidden button and
// an index past the end have none.
TEST_F(ToolBarTest, ButtonRectsFollowTheGeometryAndSkipHiddenButtons) {
    addButtons(editorButtons());
    RECT rect{};
    ASSERT_EQ(send(TOOLBAR_GETBUTTONRECT, 11, reinterpret_cast<LPARAM>(&rect)), 1);
    EXPECT_EQ(rect.left, 417);
    // A button is 24 wide but the next one starts 23 further on, so neighbours share one column.
    EXPECT_EQ(rect.right, 441);
    EXPECT_EQ(rect.top, 2);
    EXPECT_EQ(rect.bottom, 24);
    send(TOOLBAR_HIDEBUTTON, 1226, 1);
    EXPECT_EQ(send(TOOLBAR_GETBUTTONRECT, 1, reinterpret_cast<LPARAM>(&rect)), 0);
    ASSERT_EQ(send(TOOLBAR_GETBUTTONRECT, 11, reinterpret_cast<LPARAM>(&rect)), 1);
    EXPECT_EQ(rect.left, 417 - 23);
    // There are twelve buttons, so index 12 is the first one past the end.
    EXPECT_EQ(send(TOOLBAR_GETBUTTONRECT, 12, reinterpret_cast<LPARAM>(&rect)), 0);
}

TEST_F(ToolBarTest, StateMessagesRedrawOnlyTheChangedButton) {
    addButtons(editorButtons());
    window.clear();
    EXPECT_EQ(send(TOOLBAR_ENABLEBUTTON, 1278, 0), 1);
    // Command 1278 has its left edge at 120, so just its own 24 by 22 rectangle is redrawn.
    EXPECT_EQ(window.invalidated, (std::vector<Rect>{{120, 2, 144, 24}}));
    EXPECT_EQ(send(TOOLBAR_ISENABLED, 1278), 0);
    window.clear();
    EXPECT_EQ(send(TOOLBAR_ENABLEBUTTON, 1278, 0), 1) << "no change still succeeds";
    EXPECT_TRUE(window.invalidated.empty());
    // The low word is 0 and the high word 1, so this asks for disabled again and the button stays
    // as it was.
    EXPECT_EQ(send(TOOLBAR_ENABLEBUTTON, 1278, MAKELPARAM(0, 1)), 1) << "only the low word";
    EXPECT_EQ(send(TOOLBAR_ISENABLED, 1278), 0);
    EXPECT_EQ(send(TOOLBAR_CHECKBUTTON, 1279, 1), 1);
    // The queries give the flag's own bit and not 1, so callers should test for nonzero or compare
    // with the flag.
    EXPECT_EQ(send(TOOLBAR_ISCHECKED, 1279), BUTTON_CHECKED);
    EXPECT_EQ(send(TOOLBAR_PRESSBUTTON, 1225, 1), 1);
    EXPECT_EQ(send(TOOLBAR_ISPRESSED, 1225), BUTTON_PRESSED);
    EXPECT_EQ(send(TOOLBAR_INDETERMINATE, 1227, 1), 1);
    EXPECT_EQ(send(TOOLBAR_ISINDETERMINATE, 1227), BUTTON_INDETERMINATE);
    EXPECT_EQ(send(TOOLBAR_GETSTATE, 1227), BUTTON_ENABLED | BUTTON_INDETERMINATE);
    EXPECT_EQ(window.repaints, 0);
}

TEST_F(ToolBarTest, AnUnknownCommandChangesNothingAndGivesSignWidenedResults) {
    addButtons(editorButtons());
    const auto before = state.buttons;
    window.clear();
    // Requests to change something answer 0 for an unknown command, while the queries below answer
    // -1. A caller testing a query for nonzero would take that for yes.
    for (UINT message : {TOOLBAR_ENABLEBUTTON, TOOLBAR_CHECKBUTTON, TOOLBAR_PRESSBUTTON,
                         TOOLBAR_HIDEBUTTON, TOOLBAR_INDETERMINATE, TOOLBAR_SETSTATE})
        EXPECT_EQ(send(message, 4242, 1), 0) << message;
    for (UINT message : {TOOLBAR_ISENABLED, TOOLBAR_ISCHECKED, TOOLBAR_ISPRESSED, TOOLBAR_ISHIDDEN,
                         TOOLBAR_ISINDETERMINATE, TOOLBAR_GETSTATE, TOOLBAR_COMMANDTOINDEX})
        EXPECT_EQ(send(message, 4242), LRESULT{-1}) << "all bits set for " << message;
    // A button record is six bytes: two each for picture and command, one each for state and
    // style.
    EXPECT_EQ(std::memcmp(before.data(), state.buttons.data(), before.size() * 6), 0);
    EXPECT_TRUE(window.invalidated.empty());
    EXPECT_EQ(window.repaints, 0);
}

TEST_F(ToolBarTest, CommandsAreMatchedAsSigned16BitValues) {
    addButtons({{1, -2, enabled, 0}});
    // 0xFFFE read as a signed 16-bit value is -2, the command that was added.
    EXPECT_EQ(send(TOOLBAR_COMMANDTOINDEX, 0xFFFE), 0);
    EXPECT_EQ(send(TOOLBAR_COMMANDTOINDEX, 0x1FFFE), 0) << "only the low word counts";
    EXPECT_EQ(send(TOOLBAR_COMMANDTOINDEX, 1225), -1);
}

TEST_F(ToolBarTest, CheckingAGroupButtonUnchecksTheOtherOne) {
    const std::uint8_t group = STYLE_CHECK | STYLE_GROUP;
    addButtons({{1, 10, enabled | BUTTON_CHECKED, group},
                {2, 11, enabled, group},
                {3, 12, enabled, group},
                {4, 13, enabled | BUTTON_CHECKED, STYLE_CHECK}});
    window.clear();
    EXPECT_EQ(send(TOOLBAR_CHECKBUTTON, 12, 1), 1);
    EXPECT_EQ(send(TOOLBAR_ISCHECKED, 10), 0);
    EXPECT_EQ(send(TOOLBAR_ISCHECKED, 12), BUTTON_CHECKED);
    EXPECT_EQ(send(TOOLBAR_ISCHECKED, 13), BUTTON_CHECKED) << "outside the group";
    // Command 10 lost its check and 12 gained one. Command 11 was already unchecked, so it is not
    // redrawn.
    EXPECT_EQ(window.invalidated.size(), 2u);
}

// Unlike the check message, this one leaves the rest of the group alone, so commands 10 and 11
// both end up checked.
TEST_F(ToolBarTest, SetStateStoresTheByteWithoutGroupHandling) {
    const std::uint8_t group = STYLE_CHECK | STYLE_GROUP;
    addButtons({{1, 10, enabled | BUTTON_CHECKED, group}, {2, 11, enabled, group}});
    window.clear();
    // The bits above the low byte, 0x1FF00, are dropped before the state is stored.
    EXPECT_EQ(send(TOOLBAR_SETSTATE, 11, 0x1FF00 | enabled | BUTTON_CHECKED), 1);
    EXPECT_EQ(send(TOOLBAR_GETSTATE, 11), enabled | BUTTON_CHECKED) << "the low byte only";
    EXPECT_EQ(send(TOOLBAR_ISCHECKED, 10), BUTTON_CHECKED);
    EXPECT_EQ(window.invalidated, (std::vector<Rect>{{31, 2, 55, 24}}));
    EXPECT_EQ(window.repaints, 0);
    // Changing the hidden bit moves other buttons, so here the whole bar is repainted, where the
    // change above redrew one button.
    EXPECT_EQ(send(TOOLBAR_SETSTATE, 11, BUTTON_HIDDEN), 1);
    EXPECT_EQ(window.repaints, 1);
}

// The answer is the index of the strip's first picture, counted over all strips. A strip is
// recognised by its module and resource id.
TEST_F(ToolBarTest, AddingTheSameStripTwiceGivesOneStripAndTheSameIndex) {
    ModuleObject* const module = reinterpret_cast<ModuleObject*>(0x1000);
    const ToolBitmapSource strip998{module, 998, nullptr, 0};
    const ToolBitmapSource strip999{module, 999, nullptr, 0};
    auto add = [&](int count, const ToolBitmapSource& source) {
        return send(TOOLBAR_ADDBITMAP, count, reinterpret_cast<LPARAM>(&source));
    };
    EXPECT_EQ(add(9, strip998), 0);
    EXPECT_EQ(add(9, strip998), 0);
    EXPECT_EQ(state.bitmaps.size(), 1u);
    EXPECT_EQ(add(9, strip999), 9);
    EXPECT_EQ(add(9, strip999), 9);
    EXPECT_EQ(add(4, strip998), 0) << "a smaller count is served by the strip there is";
    EXPECT_EQ(state.bitmaps.size(), 2u);
    // The last strip can grow in place because no later strip's indexes depend on its size.
    EXPECT_EQ(add(12, strip999), 9) << "the last strip grows";
    EXPECT_EQ(state.bitmaps[1].pictureCount, 12);
    // The strips hold 9 and 12 pictures, so a new one starts at 21. Growing the first would have
    // shifted the indexes already given out for the second.
    EXPECT_EQ(add(10, strip998), 21) << "an earlier strip too small is passed over";
    EXPECT_EQ(state.bitmaps.size(), 3u);
}

TEST_F(ToolBarTest, TheRecordLayoutIsPictureCommandStateStyle) {
    // At an odd address, as packed records may lie.
    const unsigned char bytes[13] = {0,    0x03, 0x00, 0xC9, 0x04, BUTTON_ENABLED, 0,
                                     0xFF, 0xFF, 0xFF, 0xFF, 0,    STYLE_SEPARATOR};
    ASSERT_EQ(send(TOOLBAR_ADDBUTTONS, 2, reinterpret_cast<LPARAM>(bytes + 1)), 1);
    EXPECT_EQ(send(TOOLBAR_COMMANDTOINDEX, 1225), 0);
    EXPECT_EQ(send(TOOLBAR_GETSTATE, 1225), BUTTON_ENABLED);
    unsigned char back[6] = {};
    ASSERT_EQ(send(TOOLBAR_GETBUTTON, 1, reinterpret_cast<LPARAM>(back)), 1);
    // The width went in as FF FF and comes back as 08 00, since the default replaces it when the
    // button is added.
    const unsigned char separator[6] = {0x08, 0x00, 0xFF, 0xFF, 0, STYLE_SEPARATOR};
    EXPECT_EQ(std::memcmp(back, separator, 6), 0);
}

TEST_F(ToolBarTest, InsertDeleteAndGetByIndex) {
    addButtons({{1, 10, enabled, 0}, {2, 11, enabled, 0}});
    const ToolButton inserted{5, 15, enabled, 0};
    window.clear();
    // The new button goes in before the one at index 1, giving commands 10, 15, 11.
    EXPECT_EQ(send(TOOLBAR_INSERTBUTTON, 1, reinterpret_cast<LPARAM>(&inserted)), 1);
    EXPECT_EQ(window.repaints, 1);
    EXPECT_EQ(send(TOOLBAR_COMMANDTOINDEX, 15), 1);
    EXPECT_EQ(send(TOOLBAR_COMMANDTOINDEX, 11), 2);
    const ToolButton last{6, 16, enabled, 0};
    EXPECT_EQ(send(TOOLBAR_INSERTBUTTON, 99, reinterpret_cast<LPARAM>(&last)), 1);
    EXPECT_EQ(send(TOOLBAR_COMMANDTOINDEX, 16), 3) << "past the end appends";
    // The commands were 10, 15, 11, 16. Without the first, three are left, so index 3 is refused
    // below and index 2 is command 16.
    EXPECT_EQ(send(TOOLBAR_DELETEBUTTON, 0), 1);
    EXPECT_EQ(send(TOOLBAR_COMMANDTOINDEX, 15), 0);
    EXPECT_EQ(send(TOOLBAR_BUTTONCOUNT), 3);
    EXPECT_EQ(send(TOOLBAR_DELETEBUTTON, 3), 0);
    ToolButton record{};
    EXPECT_EQ(send(TOOLBAR_GETBUTTON, 3, reinterpret_cast<LPARAM>(&record)), 0);
    EXPECT_EQ(send(TOOLBAR_GETBUTTON, 2, reinterpret_cast<LPARAM>(&record)), 1);
    EXPECT_EQ(record.command, 16);
}

// These give no result at all, which differs from an answer of 0 and lets the caller handle the
// message itself.
TEST_F(ToolBarTest, OtherMessagesAreNotTheToolbarsOwn) {
    for (UINT message : {WM_USER + 0, WM_USER + 6, WM_USER + 16, WM_USER + 26, 0x000Fu})
        EXPECT_FALSE(kzqmidi::toolBarMessage(state, window, message, 0, 0)) << message;
}

} // namespace
