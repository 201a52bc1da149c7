// Private profile (INI) files. Relative file names are taken in the Windows directory.
#pragma once

#include "platform/types.h"

// Copies the value of key in section into buffer (cut to size - 1 characters and
// terminated); a missing key gives defaultValue. Returns the number of characters copied.
int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                            char* buffer, int size, const char* fileName);

// Sets key in section, keeping every other section, key and comment as it was; a null value
// removes the key. The file is replaced atomically. FALSE when it could not be written.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName);

// The folder where the INI files live; returns the length copied into buffer.
UINT GetWindowsDirectory(char* buffer, UINT size);

// The folder where the installer puts the libraries; returns the length copied.
UINT GetSystemDirectory(char* buffer, UINT size);
