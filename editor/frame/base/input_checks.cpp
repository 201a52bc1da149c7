/*
 * Reads a signed number from a dialog field, character by character, and warns in a box that names
 * the field by its label.
 */
#include "input_checks.h"

#include "platform/dialogs.h"
#include "platform/message_box.h"

#include <string>

namespace frame {
namespace {

void warn(const std::string& text) {
    MessageBox(nullptr, text.c_str(), "Zandor!", MB_ICONEXCLAMATION | MB_OK | MB_TASKMODAL);
}

} // namespace

bool readSignedNumber(HWND dialog, int controlId, const char* label, std::int32_t& result) {
    // Five characters and the NUL bound the value to -9999 through 99999, so the sum below cannot
    // overflow.
    char text[6] = {};
    GetDlgItemText(dialog, controlId, text, sizeof text);
    if (text[0] == '\0') {
        warn(std::string(label) + " not entered");
        return false;
    }
    const bool negative = text[0] == '-';
    std::int32_t number = 0;
    for (const char* digit = negative ? text + 1 : text; *digit != '\0'; ++digit) {
        if (*digit < '0' || *digit > '9') {
            warn("Non-numeric " + std::string(label) + " entered");
            return false;
        }
        // For "-120" number runs through 1, 12 and 120, and the sign is applied at the end.
        number = number * 10 + (*digit - '0');
    }
    // Reached only after every character has passed, which is why a refused entry leaves the
    // caller's value alone.
    result = negative ? -number : number;
    return true;
}

} // namespace frame
