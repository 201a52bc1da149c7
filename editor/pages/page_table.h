// The nine editor pages: their commands, templates, captions, procedures and the parameter
// numbers each one shows, in list order.
#pragma once

#include "platform/types.h"

#include <span>

namespace pages {

enum class PageProcedure { Edit, ToneRhythm, ScaleReceive };

struct PageRow {
    WORD command;
    const char* templateName;
    const char* caption;
    PageProcedure procedure;
    std::span<const int> numbers;
};

constexpr WORD kCmdMaster = 2245;
constexpr WORD kCmdRevCho = 2246;
constexpr WORD kCmdBasic1 = 2247;
constexpr WORD kCmdBasic2 = 2248;
constexpr WORD kCmdToneRhythm = 2249;
constexpr WORD kCmdScaleReceive = 2250;
constexpr WORD kCmdModBend = 2251;
constexpr WORD kCmdAftertouch = 2252;
constexpr WORD kCmdControllers = 2253;

constexpr WORD kCmdPreviousPart = 2322;
constexpr WORD kCmdNextPart = 2323;
// The Part buttons of the main window are commands 3224 + Part number.
constexpr WORD kPartButtonBase = 3224;

extern const std::span<const PageRow> kPageTable;

// The row of a page command; null for any other number.
const PageRow* pageRow(WORD command);

} // namespace pages
