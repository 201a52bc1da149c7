// How a program or library declares its resources, and how they are found again.
#pragma once

#include "platform/types.h"

#include <cstddef>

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

// The names the resource calls know the kinds by.
constexpr ResourceKind RT_STRING = ResourceKind::String;
constexpr ResourceKind RT_BITMAP = ResourceKind::Bitmap;
constexpr ResourceKind RT_RCDATA = ResourceKind::RawData;
constexpr ResourceKind RT_CURSOR = ResourceKind::Cursor;
constexpr ResourceKind RT_ICON = ResourceKind::Icon;
constexpr ResourceKind RT_DIALOG = ResourceKind::Dialog;
constexpr ResourceKind RT_MENU = ResourceKind::Menu;
constexpr ResourceKind RT_ACCELERATOR = ResourceKind::Accelerators;
constexpr ResourceKind RT_VERSION = ResourceKind::Version;

// The program itself for a null name; otherwise a loaded library by file name, any case.
HINSTANCE GetModuleHandle(const char* moduleName);
// The full path of the module's file (the program's for null); returns the length copied.
int GetModuleFileName(HINSTANCE module, char* buffer, int size);
// An entry point that the module's own file defines, or null.
void* GetProcAddress(HINSTANCE module, const char* name);

// Binds entry points of a library when a program starts: every row's slot receives the
// entry named by the row. FALSE (and the slots of missing entries null) when any is missing.
struct EntryBinding {
    const char* name;
    void** slot;
};
BOOL BindLibraryEntries(HINSTANCE module, const EntryBinding* rows, std::size_t count);

// A row that binds `name` into a typed function-pointer slot.
template <typename Entry> EntryBinding bindingRow(const char* name, Entry& slot) {
    return {name, reinterpret_cast<void**>(&slot)};
}

// A resource of the module (the program's for null) by name, or by number through
// MAKEINTRESOURCE or "#number"; names match in any case. Null when it is missing.
using HRSRC = const ResourceEntry*;
HRSRC FindResource(HINSTANCE module, const char* name, ResourceKind kind);

struct GlobalBlock;
// A block that views the resource's bytes; free it with FreeResource.
GlobalBlock* LoadResource(HINSTANCE module, HRSRC resource);
const void* LockResource(GlobalBlock* loaded);
DWORD SizeofResource(HINSTANCE module, HRSRC resource);
BOOL FreeResource(GlobalBlock* loaded);

// Copies string id into buffer (cut to size - 1 and terminated); 0 when it is missing.
int LoadString(HINSTANCE module, UINT id, char* buffer, int size);

// Why the last LoadLibrary failed, for diagnostics.
const char* LastLibraryError();
