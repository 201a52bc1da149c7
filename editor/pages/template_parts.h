// The pieces the page templates are laid out from, in dialog units.
#pragma once

#include "gs/control_ids.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <array>
#include <cstddef>

namespace pages::layout {

constexpr int kNoId = -1;
constexpr DWORD kPageStyle = WS_POPUP | WS_CAPTION | DS_SETFONT;
constexpr int kPagePointSize = 8;
constexpr const char* kPageFace = "MS Sans Serif";

constexpr DialogControl text(const char* words, int x, int y, int cx, int cy, DWORD align) {
    return {ControlKind::Static,
            kNoId,
            words,
            static_cast<short>(x),
            static_cast<short>(y),
            static_cast<short>(cx),
            static_cast<short>(cy),
            align | SS_NOPREFIX,
            nullptr};
}

constexpr DialogControl labelledText(int id, int x, int y, int cx, int cy, DWORD align) {
    return {ControlKind::Static,
            id,
            "",
            static_cast<short>(x),
            static_cast<short>(y),
            static_cast<short>(cx),
            static_cast<short>(cy),
            align | SS_NOPREFIX,
            nullptr};
}

constexpr DialogControl groupBox(const char* title, int x, int y, int cx, int cy) {
    return {ControlKind::Button,
            kNoId,
            title,
            static_cast<short>(x),
            static_cast<short>(y),
            static_cast<short>(cx),
            static_cast<short>(cy),
            BS_GROUPBOX,
            nullptr};
}

constexpr DialogControl bar(int number, int x, int y, int cx, int cy, DWORD orientation) {
    return {ControlKind::ScrollBar, gs::controlId(number),    nullptr,
            static_cast<short>(x),  static_cast<short>(y),    static_cast<short>(cx),
            static_cast<short>(cy), orientation | WS_TABSTOP, nullptr};
}

struct Place {
    int x;
    int y;
};

// One horizontal-bar row: label, value label, bar, minimum and maximum labels.
struct BarRow {
    int number;
    const char* label;
    Place labelAt;
    int labelWidth;
    Place valueAt;
    Place barAt;
    int barWidth;
    Place minimumAt;
    Place maximumAt;
};

// A drop-down list row: label and list.
struct ListRow {
    int number;
    const char* label;
    Place labelAt;
    int labelWidth;
    Place listAt;
    int listWidth;
    int listHeight;
};

constexpr int kTextHeight = 8;
constexpr int kNumberLabelWidth = 20;
constexpr int kBarHeight = 9;
// "-1000" needs more than 20 units of the platform's face: the minimum label grows to the
// right and the maximum label to the left, under the bar, each keeping its outer edge.
constexpr int kRangeLabelRoom = 8;

// A row label reaches up to the next control of its row, so that the sans-serif face the
// platform draws "MS Sans Serif" with never cuts a word off.
constexpr int labelWidth(int given, int labelX, int nextX) {
    return given > nextX - labelX ? given : nextX - labelX;
}

constexpr std::array<DialogControl, 5> barRowControls(const BarRow& row) {
    return {
        text(row.label, row.labelAt.x, row.labelAt.y,
             labelWidth(row.labelWidth, row.labelAt.x, row.valueAt.x), kTextHeight, SS_LEFT),
        labelledText(gs::valueLabelId(row.number), row.valueAt.x, row.valueAt.y, kNumberLabelWidth,
                     kTextHeight, SS_RIGHT),
        bar(row.number, row.barAt.x, row.barAt.y, row.barWidth, kBarHeight, SBS_HORZ),
        labelledText(gs::minimumLabelId(row.number), row.minimumAt.x, row.minimumAt.y,
                     kNumberLabelWidth + kRangeLabelRoom, kTextHeight, SS_LEFT),
        labelledText(gs::maximumLabelId(row.number), row.maximumAt.x - kRangeLabelRoom,
                     row.maximumAt.y, kNumberLabelWidth + kRangeLabelRoom, kTextHeight, SS_RIGHT),
    };
}

constexpr std::array<DialogControl, 2> listRowControls(const ListRow& row) {
    return {
        text(row.label, row.labelAt.x, row.labelAt.y,
             labelWidth(row.labelWidth, row.labelAt.x, row.listAt.x), kTextHeight, SS_LEFT),
        DialogControl{ControlKind::ComboBox, gs::controlId(row.number), nullptr,
                      static_cast<short>(row.listAt.x), static_cast<short>(row.listAt.y),
                      static_cast<short>(row.listWidth), static_cast<short>(row.listHeight),
                      CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, nullptr},
    };
}

// Appends controls to a fixed-size table being filled in order.
template <std::size_t N> struct ControlTable {
    std::array<DialogControl, N> controls{};
    std::size_t count = 0;

    constexpr void add(const DialogControl& control) { controls[count++] = control; }
    template <std::size_t M> constexpr void add(const std::array<DialogControl, M>& more) {
        for (const DialogControl& control : more) {
            add(control);
        }
    }
};

} // namespace pages::layout
