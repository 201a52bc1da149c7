// The "Compare" dialog: the lines of a comparison in three columns.
#pragma once

#include "library/compare_lines.h"
#include "platform/types.h"

#include <string>
#include <vector>

namespace library {

inline constexpr int kCompareListId = 101;
inline constexpr int kCompareCountId = 102;

struct Comparison {
    std::string leftTitle;
    std::string rightTitle;
    std::vector<CompareLine> lines;
};

void showComparison(const Comparison& comparison, HWND owner);

extern "C" BOOL FPLIBRARYCOMPARE(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace library
