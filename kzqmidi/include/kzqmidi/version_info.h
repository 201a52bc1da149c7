// The version record that a library's Version resource points at.
#pragma once

#include "platform/types.h"

#include <cstddef>

// One named text of the version record ("FileVersion", "ProductName", ...).
struct VersionText {
    const char* key;
    const char* value;
};

constexpr DWORD VOS_WINDOWS16 = 0x00000001;
constexpr DWORD VFT_DLL = 0x00000002;
constexpr WORD LANG_ENGLISH_US = 0x0409;
constexpr WORD CODEPAGE_WINDOWS_LATIN1 = 1252;

struct VersionInfo {
    WORD fileVersion[4]; // most significant part first: 0.2 is {0, 2, 0, 0}
    WORD productVersion[4];
    DWORD fileOS;
    DWORD fileType;
    WORD language;
    WORD codePage;
    const VersionText* texts;
    std::size_t textCount;
};
