// Private profile (INI) files. Relative file names are taken in the Windows directory.
#pragma once

#include "platform/types.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Copies the value of key in section into buffer (cut to size - 1 characters and
// terminated); a missing key gives defaultValue. Returns the number of characters copied.
int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                            char* buffer, int size, const char* fileName);

// Sets key in section, keeping every other section, key and comment as it was; a null value
// removes the key. The file is replaced atomically. FALSE when it could not be written.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName);

// Keys that belong together, such as the parts of one choice, read from one version of the
// file and written in one replacement of it under the writers' lock, so that no reader and
// no later writer finds some of them old and some new.
// The values of keys in section, in their order; nullopt for a missing key.
std::vector<std::optional<std::string>> GetPrivateProfileKeys(const char* section,
                                                              const std::vector<std::string>& keys,
                                                              const char* fileName);
// Sets each key to its value, or removes it for nullopt, keeping everything else as
// WritePrivateProfileString does. FALSE when the file could not be written.
using ProfileKeyValues = std::vector<std::pair<std::string, std::optional<std::string>>>;
BOOL WritePrivateProfileKeys(const char* section, const ProfileKeyValues& values,
                             const char* fileName);

// The folder where the INI files live; returns the length copied into buffer.
UINT GetWindowsDirectory(char* buffer, UINT size);

// The folder where the installer puts the libraries; returns the length copied.
UINT GetSystemDirectory(char* buffer, UINT size);
