// Controls of a dialog addressed by identifier.
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// A missing control gives 0, which the caller cannot tell from a control that answered 0.
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    return item == nullptr ? 0 : SendMessage(item, message, wParam, lParam);
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) {
    HWND item = GetDlgItem(dialog, id);
    return item == nullptr ? FALSE : SetWindowText(item, text);
}

int GetDlgItemText(HWND dialog, int id, char* buffer, int size) {
    HWND item = GetDlgItem(dialog, id);
    if (item == nullptr) {
        // Leaves a terminated, empty text even without a control; GetDlgItemInt relies on this
        // when it parses its buffer.
        if (buffer != nullptr && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    return GetWindowText(item, buffer, size);
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // The cast decides how the same bits read: 4294967295 is written as "-1" when signed and as
    // "4294967295" otherwise.
    std::string text =
        isSigned != FALSE ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    return SetDlgItemText(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    char buffer[32];
    GetDlgItemText(dialog, id, buffer, sizeof buffer);
    char* end = nullptr;
    long value = isSigned != FALSE ? std::strtol(buffer, &end, 10)
                                   : static_cast<long>(std::strtoul(buffer, &end, 10));
    // The number must fill the text to its end, so "12a" and an empty text fail. The minus is
    // tested because strtoul accepts "-5" and wraps it to a huge value.
    bool ok = end != buffer && *end == '\0' && (isSigned != FALSE || buffer[0] != '-');
    if (translated != nullptr)
        *translated = ok ? TRUE : FALSE;
    // A failure also returns 0, so only translated tells it from a real zero.
    return ok ? static_cast<UINT>(value) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND item = GetDlgItem(dialog, id);
    if (item == nullptr)
        return FALSE;
    // TRUE reports that the control exists, not what it answered.
    SendMessage(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    return item == nullptr ? 0 : static_cast<UINT>(SendMessage(item, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
    // Both ends belong to the group and missing identifiers are skipped. A check outside the range
    // clears every button in it.
    for (int id = first; id <= last; ++id) {
        if (HWND item = GetDlgItem(dialog, id))
            SendMessage(item, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}
