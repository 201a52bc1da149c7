/*
 * Splits the search field into lower-case words and tests a text for all of them. Matching is by
 * substring, so the text has to be lowered the same way beforehand.
 */
#include "search_words.h"

namespace library {

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::vector<std::string> searchWords(std::string_view field) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < field.size()) {
        const std::size_t start = field.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        // With no blank after the last word the search gives npos, which min turns into the
        // field's end: " Piano  1" gives "piano" from 1 to 6, then "1" from 8 to 9.
        const std::size_t end = std::min(field.find_first_of(" \t", start), field.size());
        words.push_back(lowerAscii(field.substr(start, end - start)));
        at = end;
    }
    return words;
}

bool matchesAll(std::string_view lowerText, const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        if (lowerText.find(word) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

} // namespace library
