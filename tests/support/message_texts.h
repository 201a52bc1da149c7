// The numbered message texts as KZQMIDI.DLL holds them, for tests that expect them in boxes.
#pragma once

#include "platform/resources.h"

#include <string>

namespace test_support {

inline std::string messageText(unsigned number) {
    char text[256] = {};
    if (HINSTANCE library = LoadLibrary("KZQMIDI.DLL")) {
        LoadString(library, number, text, sizeof text);
        FreeLibrary(library);
    }
    return text;
}

} // namespace test_support
