/*
 * Reads and writes the bracketed command strings of a DDE execute. parseProgmanCommands calls
 * command() until the text is used up, and command() takes its tokens from a Reader that moves
 * forward through the text. One syntax error makes the whole result empty, so a caller does not
 * get half a list. progmanArgument works the other way and quotes what the Reader would otherwise
 * cut short or trim.
 */
#include "setup/progman_commands.h"

namespace setup {
namespace {

constexpr std::string_view blanks = " \t";
// Shared by the Reader and progmanArgument, so that whatever ends a plain argument also causes it
// to be quoted.
constexpr std::string_view argumentEnds = ",()[]\"";

// Holds a view and a position, not a copy, so the text must outlive the Reader.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ >= text_.size(); }
    void skipBlanks() {
        while (!atEnd() && blanks.find(text_[at_]) != std::string_view::npos) {
            ++at_;
        }
    }
    // Consumes c only if it is the next character after blanks. Otherwise the position stays in
    // front of the other character, and the caller can test for something else.
    bool take(char c) {
        skipBlanks();
        if (atEnd() || text_[at_] != c) {
            return false;
        }
        ++at_;
        return true;
    }
    bool peek(char c) {
        skipBlanks();
        return !atEnd() && text_[at_] == c;
    }
    // A name ends at a blank too, while an unquoted argument may hold blanks inside.
    std::string name() {
        skipBlanks();
        const std::size_t start = at_;
        while (!atEnd() && argumentEnds.find(text_[at_]) == std::string_view::npos &&
               blanks.find(text_[at_]) == std::string_view::npos) {
            ++at_;
        }
        return std::string(text_.substr(start, at_ - start));
    }
    // Empty is a valid argument; nullopt means that a quoted one was not closed.
    std::optional<std::string> argument() {
        skipBlanks();
        if (!atEnd() && text_[at_] == '"') {
            return quoted();
        }
        const std::size_t start = at_;
        while (!atEnd() && argumentEnds.find(text_[at_]) == std::string_view::npos) {
            ++at_;
        }
        std::string_view value = text_.substr(start, at_ - start);
        while (!value.empty() && blanks.find(value.back()) != std::string_view::npos) {
            value.remove_suffix(1);
        }
        return std::string(value);
    }

private:
    // Starts on the opening quote. A quote followed by another adds one quote to the value, and a
    // single one ends it: "a""b" gives a"b.
    std::optional<std::string> quoted() {
        ++at_;
        std::string value;
        while (!atEnd()) {
            const char c = text_[at_++];
            if (c != '"') {
                value += c;
            } else if (!atEnd() && text_[at_] == '"') {
                value += '"';
                ++at_;
            } else {
                return value;
            }
        }
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::optional<ProgmanCommand> command(Reader& reader) {
    if (!reader.take('[')) {
        return std::nullopt;
    }
    ProgmanCommand result{reader.name(), {}};
    if (result.name.empty()) {
        return std::nullopt;
    }
    if (reader.take('(')) {
        // Empty parentheses mean no arguments, whereas (a,) gives two, the second one empty.
        if (!reader.peek(')')) {
            do {
                auto argument = reader.argument();
                if (!argument) {
                    return std::nullopt;
                }
                result.arguments.push_back(std::move(*argument));
            } while (reader.take(','));
        }
        if (!reader.take(')')) {
            return std::nullopt;
        }
    }
    if (!reader.take(']')) {
        return std::nullopt;
    }
    return result;
}

} // namespace

std::optional<std::vector<ProgmanCommand>> parseProgmanCommands(std::string_view text) {
    Reader reader(text);
    std::vector<ProgmanCommand> commands;
    reader.skipBlanks();
    while (!reader.atEnd()) {
        auto next = command(reader);
        if (!next) {
            return std::nullopt;
        }
        commands.push_back(std::move(*next));
        reader.skipBlanks();
    }
    if (commands.empty()) {
        return std::nullopt;
    }
    return commands;
}

std::string progmanArgument(std::string_view argument) {
    // Blanks at either end also call for quotes, because the Reader would drop them.
    const bool plain =
        argument.find_first_of(argumentEnds) == std::string_view::npos &&
        (argument.empty() || (blanks.find(argument.front()) == std::string_view::npos &&
                              blanks.find(argument.back()) == std::string_view::npos));
    if (plain) {
        return std::string(argument);
    }
    std::string quoted = "\"";
    for (const char c : argument) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

} // namespace setup
