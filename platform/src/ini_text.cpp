/*
 * Looks up and edits INI text held in memory, working on the lines themselves so that nothing else
 * is lost. The text is cut into lines, each a view of its body and its line end; a section is a
 * range of those lines, and a key is found inside that range. Edits drop, swap or insert a line
 * and glue the rest back together. The lines are views, so the caller's text must outlive the
 * work.
 */
#include "ini_text.h"

#include "text_compare.h"

#include <vector>

namespace platform {
namespace {

struct Line {
    std::string_view body;   // without the line end
    std::string_view ending; // "\n", "\r\n" or "" for a last line without one
};

// Each byte lands in a body or an ending, so join gives back the exact text. Text that ends in a
// newline yields no extra empty line.
std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back({text, {}});
            break;
        }
        // For "k=1\r\n" end is 4 and bodyEnd 3, so the ending is 2 bytes. The end > 0 test keeps
        // an empty line from reading before the text.
        std::size_t bodyEnd = end > 0 && text[end - 1] == '\r' ? end - 1 : end;
        lines.push_back({text.substr(0, bodyEnd), text.substr(bodyEnd, end + 1 - bodyEnd)});
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Text after the bracket is ignored: " [ Ports ] x" gives "Ports". A line with no closing bracket
// is no header.
std::optional<std::string_view> sectionName(std::string_view body) {
    std::string_view trimmed = trim(body);
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trim(trimmed.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> keyLine(std::string_view body) {
    std::string_view trimmed = trim(body);
    if (trimmed.empty() || trimmed.front() == ';')
        return std::nullopt;
    // The first equals sign splits the line, so "a=b=c" has the value "b=c".
    std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return KeyLine{trim(trimmed.substr(0, equals)), trim(trimmed.substr(equals + 1))};
}

// Where a section's lines are: its header, and one past its last line.
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

// The first section of that name wins; a later one with the same name is not searched.
std::optional<SectionSpan> findSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto name = sectionName(lines[i].body);
        if (!name || !sameTextNoCase(*name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !sectionName(lines[end].body))
            ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const std::vector<Line>& lines, SectionSpan span,
                                   std::string_view key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        auto entry = keyLine(lines[i].body);
        if (entry && sameTextNoCase(entry->key, key))
            return i;
    }
    return std::nullopt;
}

std::string_view lineEndingOf(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        if (!line.ending.empty())
            return line.ending;
    }
    return "\n";
}

std::string join(const std::vector<Line>& lines) {
    std::string text;
    for (const Line& line : lines) {
        text += line.body;
        text += line.ending;
    }
    return text;
}

} // namespace

std::optional<std::string> iniValue(std::string_view text, std::string_view section,
                                    std::string_view key) {
    std::vector<Line> lines = splitLines(text);
    auto span = findSection(lines, section);
    if (!span)
        return std::nullopt;
    auto index = findKey(lines, *span, key);
    if (!index)
        return std::nullopt;
    // findKey returns only lines that keyLine can parse, so the result can be dereferenced
    // unchecked.
    return std::string(keyLine(lines[*index].body)->value);
}

std::string iniWithValue(std::string_view text, std::string_view section, const char* key,
                         const char* value) {
    std::vector<Line> lines = splitLines(text);
    std::string_view ending = lineEndingOf(lines);
    auto span = findSection(lines, section);
    if (key == nullptr) {
        // The span runs up to the next header, so comments and blank lines in between go too.
        if (span)
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(span->header),
                        lines.begin() + static_cast<std::ptrdiff_t>(span->end));
        return join(lines);
    }
    std::string newLine = std::string(key) + "=" + (value != nullptr ? value : "");
    if (!span) {
        if (value == nullptr)
            return join(lines);
        std::string result = join(lines);
        if (!result.empty() && result.back() != '\n')
            result += ending;
        // A blank line sets the new section apart: adding y=2 in [b] to "[a]\nx=1" gives
        // "[a]\nx=1\n\n[b]\ny=2\n".
        if (!result.empty() && !trim(lines.back().body).empty())
            result += ending;
        result +=
            "[" + std::string(section) + "]" + std::string(ending) + newLine + std::string(ending);
        return result;
    }
    auto index = findKey(lines, *span, key);
    if (index) {
        if (value == nullptr) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*index));
            return join(lines);
        }
        std::string_view body = lines[*index].body;
        // The indent and the file's own spelling of the key survive, the spaces around the equals
        // sign do not: "  Port = 5" set to 7 becomes "  Port=7".
        std::size_t keyStart = body.find_first_not_of(" \t");
        std::string_view originalKey = keyLine(body)->key;
        std::string replaced =
            std::string(body.substr(0, keyStart)) + std::string(originalKey) + "=" + value;
        std::string result;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            result += i == *index ? std::string_view(replaced) : lines[i].body;
            result += lines[i].ending;
        }
        return result;
    }
    if (value == nullptr)
        return join(lines);
    // A new key goes after the section's last non-blank line, before any blank separator.
    std::size_t insertAt = span->end;
    // With the lines [a], x=1, blank, [b] the span ends at 3 and insertAt drops to 2. Stopping at
    // header + 1 keeps the key below its header.
    while (insertAt > span->header + 1 && trim(lines[insertAt - 1].body).empty())
        --insertAt;
    std::string result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == insertAt)
            result += newLine + std::string(ending);
        result += lines[i].body;
        result += lines[i].ending;
        // Only the last line can lack an ending; without this the new key would run on from it.
        if (i + 1 == insertAt && lines[i].ending.empty())
            result += ending;
    }
    // The loop stops before this index, so a key for the end of the text is added here.
    if (insertAt == lines.size())
        result += newLine + std::string(ending);
    return result;
}

} // namespace platform
