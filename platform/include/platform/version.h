// The version resource a module declares (ResourceKind::Version points at one).
#pragma once

#include "platform/types.h"

#include <cstddef>

struct VersionString {
    const char* key; // "FileVersion", "ProductVersion", "FileDescription", ...
    const char* value;
};

constexpr DWORD VOS_WINDOWS16 = 0x00000001;

struct VersionInfo {
    DWORD fileVersionMS; // major << 16 | minor
    DWORD fileVersionLS;
    DWORD productVersionMS;
    DWORD productVersionLS;
    DWORD fileOS;
    WORD language; // 0x0409 US English
    WORD codePage; // 1252 Windows Latin-1
    const VersionString* strings;
    std::size_t stringCount;
};
