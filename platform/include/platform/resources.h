// How a program or library declares its resources, and how they are found again.
#pragma once

#include <cstddef>

#include "platform/types.h"

enum class ResourceKind {
    String,       // data: the text, size: its length
    Bitmap,       // data: a packed device-independent bitmap (header, colour table, pixels)
    RawData,      // data: the bytes
    Cursor,       // data: a packed two-colour DIB, height doubled (XOR mask, then AND mask)
    Icon,         // as Cursor, with colour
    Dialog,       // data: a const DialogTemplate*
    Menu,         // data: a const MenuTemplate*
    Accelerators, // data: a const AcceleratorTable*
    Version,      // data: a const VersionInfo*
};

// A resource is found by number (id) or, when name is not null, by name.
struct ResourceEntry {
    ResourceKind kind;
    int id;
    const char* name;
    const void* data;
    std::size_t size;
};

struct ResourceTable {
    const ResourceEntry* entries;
    std::size_t count;
};

// Every program and library makes its resources known by defining this function with C
// linkage; the module loader looks it up in the loaded file.
extern "C" const ResourceTable* ModuleResources();

// A library may define `extern "C" int LibMain(HINSTANCE)`, run when LoadLibrary loads it
// (0 fails the load), and `extern "C" int WEP(int)`, run when FreeLibrary unloads it.

HINSTANCE LoadLibrary(const char* fileName);
void FreeLibrary(HINSTANCE module);
