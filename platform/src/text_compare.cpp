/*
 * Compares names by lower-casing copies of them byte by byte; differing lengths settle the answer
 * before a copy is made.
 */
#include "text_compare.h"

#include <algorithm>
#include <cctype>

namespace platform {

std::string foldCase(std::string_view text) {
    std::string folded(text);
    // The unsigned parameter matters: tolower is undefined for negative char values.
    std::ranges::transform(folded, folded.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

bool sameTextNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && foldCase(a) == foldCase(b);
}

} // namespace platform
