// Finding a module's resources by kind and by number or name.
#include "global_block.h"
#include "module_object.h"
#include "text_compare.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace platform {
namespace {

// byNumber says which of the other fields counts. text is a view of the caller's string, so a
// ResourceName must not outlive that string.
struct ResourceName {
    bool byNumber;
    int number;
    std::string_view text;
};

// Reads the three spellings of a resource name: a small number packed into the pointer, "#12" for
// the number 12, or plain text. The packed form has to be ruled out first, because such a pointer
// has no characters behind it to read.
ResourceName parseName(const char* name) {
    if (IS_INTRESOURCE(name))
        return {true, static_cast<int>(reinterpret_cast<std::uintptr_t>(name)), {}};
    if (name[0] == '#')
        return {true, std::atoi(name + 1), {}};
    return {false, 0, name};
}

bool matches(const ResourceEntry& entry, const ResourceName& wanted) {
    if (wanted.byNumber)
        return entry.id == wanted.number;
    return entry.name != nullptr && sameTextNoCase(entry.name, wanted.text);
}

} // namespace
} // namespace platform

HRSRC FindResource(HINSTANCE module, const char* name, ResourceKind kind) {
    // MAKEINTRESOURCE(0) is a null pointer too, so the number 0 ends here, while "#0" is still
    // looked up.
    if (name == nullptr)
        return nullptr;
    const ResourceTable* table = platform::moduleOrProgram(module)->resources;
    if (table == nullptr || table->entries == nullptr)
        return nullptr;
    platform::ResourceName wanted = platform::parseName(name);
    // The first match in table order wins when two entries share a kind and a name.
    for (std::size_t i = 0; i < table->count; ++i) {
        const ResourceEntry& entry = table->entries[i];
        if (entry.kind == kind && platform::matches(entry, wanted))
            return &entry;
    }
    return nullptr;
}

GlobalBlock* LoadResource(HINSTANCE, HRSRC resource) {
    if (resource == nullptr)
        return nullptr;
    // The block belongs to the caller until FreeResource; its bytes stay with the module's table
    // and are not copied.
    auto* block = new GlobalBlock;
    block->borrowed = resource->data;
    block->size = static_cast<DWORD>(resource->size);
    return block;
}

const void* LockResource(GlobalBlock* loaded) {
    return loaded == nullptr ? nullptr : loaded->borrowed;
}

DWORD SizeofResource(HINSTANCE, HRSRC resource) {
    return resource == nullptr ? 0 : static_cast<DWORD>(resource->size);
}

BOOL FreeResource(GlobalBlock* loaded) {
    delete loaded;
    // FALSE is this call's answer for success.
    return FALSE;
}

int LoadString(HINSTANCE module, UINT id, char* buffer, int size) {
    if (buffer == nullptr || size <= 0)
        return 0;
    // Emptied before the search, so that a missing string leaves a terminated buffer.
    buffer[0] = '\0';
    HRSRC found = FindResource(module, MAKEINTRESOURCE(static_cast<int>(id)), RT_STRING);
    if (found == nullptr || found->data == nullptr)
        return 0;
    // One byte is kept for the terminator: 20 bytes of data and a size of 8 copy 7, put the zero
    // at index 7 and return 7.
    std::size_t length = std::min(found->size, static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, found->data, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
