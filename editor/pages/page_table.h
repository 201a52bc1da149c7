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

extern const std::span<const PageRow> kPageTable;

// The row of a page command; null for any other number.
const PageRow* pageRow(WORD command);

} // namespace pages
