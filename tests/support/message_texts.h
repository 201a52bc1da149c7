// The numbered message texts where the program finds them, KZQMIDI.DLL's string table first,
// then the program's own, for tests that expect them in boxes.
#pragma once

#include "platform/resources.h"

#include <gtest/gtest.h>
#include <string>

namespace test_support {

inline std::string messageText(unsigned number) {
    char text[256] = {};
    if (HINSTANCE library = LoadLibrary("KZQMIDI.DLL")) {
        LoadString(library, number, text, sizeof text);
        FreeLibrary(library);
    }
    if (text[0] == '\0') {
        LoadString(GetModuleHandle(nullptr), number, text, sizeof text);
    }
    EXPECT_NE(text[0], '\0') << "no message " << number;
    return text;
}

} // namespace test_support
