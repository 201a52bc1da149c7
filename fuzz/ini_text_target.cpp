// libFuzzer target: the INI reader and writer on any text. The input is a key, a value and
// a section name (each ended by a zero byte), then the file's text. Setting the key and
// reading it back gives the value, setting it again changes nothing, and every other key of
// the file reads as before, also after the key is removed again.
#include "fuzz_check.h"
#include "ini_text.h"
#include "text_compare.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view nextField(std::string_view& input) {
    const std::size_t end = input.find('\0');
    const std::string_view field = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return field;
}

bool plainName(std::string_view name, std::string_view forbidden) {
    return !name.empty() && trimmed(name) == name &&
           name.find_first_of(forbidden) == std::string_view::npos;
}

// Every section and key name that a line of the text could make, as the reader sees them.
std::vector<std::pair<std::string, std::string>> namesIn(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> names;
    std::string section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.front() == '[' && line.find(']') != std::string_view::npos) {
            section = trimmed(line.substr(1, line.find(']') - 1));
        } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            names.emplace_back(section, trimmed(line.substr(0, equals)));
        }
    }
    return names;
}

bool sameName(const std::pair<std::string, std::string>& name, std::string_view section,
              std::string_view key) {
    return platform::sameTextNoCase(name.first, section) &&
           platform::sameTextNoCase(name.second, key);
}

void checkOthersKept(std::string_view before, std::string_view after, std::string_view section,
                     std::string_view key) {
    for (const auto& name : namesIn(before)) {
        if (!sameName(name, section, key)) {
            FUZZ_CHECK(platform::iniValue(after, name.first, name.second) ==
                       platform::iniValue(before, name.first, name.second));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string key(nextField(input));
    const std::string value(nextField(input));
    const std::string section(nextField(input));
    const std::string_view text = input;
    if (!plainName(key, std::string_view("=[];\r\n\0", 7)) ||
        !plainName(section, std::string_view("]\r\n\0", 4)) ||
        value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        return 0;
    }

    const std::string changed = platform::iniWithValue(text, section, key.c_str(), value.c_str());
    FUZZ_CHECK(platform::iniValue(changed, section, key) == std::string(trimmed(value)));
    checkOthersKept(text, changed, section, key);
    // Written again with the same value, the text stays as it is.
    FUZZ_CHECK(platform::iniWithValue(changed, section, key.c_str(), value.c_str()) == changed);

    const std::string removed = platform::iniWithValue(changed, section, key.c_str(), nullptr);
    checkOthersKept(changed, removed, section, key);
    return 0;
}
