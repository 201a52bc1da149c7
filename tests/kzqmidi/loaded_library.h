// The real KZQMIDI.DLL, loaded from the build directory, and lookups in its resource table.
#pragma once

#include "platform/resources.h"

#include <cstring>
#include <dlfcn.h>
#include <stdexcept>
#include <string>

// Holds the library open for as long as the object lives. Entries and symbols obtained from it
// point into the library and must not be used after the object is gone.
class LoadedLibrary {
public:
    LoadedLibrary() : handle_(dlopen(KZQMIDI_PATH, RTLD_LAZY | RTLD_LOCAL)) {
        // A throwing constructor runs no destructor, so dlclose is never called with a null
        // handle.
        if (handle_ == nullptr)
            throw std::runtime_error(dlerror());
    }
    ~LoadedLibrary() { dlclose(handle_); }
    // A copy would close the same handle a second time.
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // Gives null for a name that is not exported, so callers check before calling.
    void* symbol(const char* name) const { return dlsym(handle_, name); }

    const ResourceTable& resources() const {
        auto* entry = reinterpret_cast<const ResourceTable* (*)()>(symbol("ModuleResources"));
        if (entry == nullptr)
            throw std::runtime_error("no ModuleResources");
        return *entry();
    }

    const ResourceEntry* find(ResourceKind kind, int id) const {
        const ResourceTable& table = resources();
        for (std::size_t i = 0; i < table.count; ++i)
            if (table.entries[i].kind == kind && table.entries[i].id == id)
                return &table.entries[i];
        return nullptr;
    }

    // Entries may have a number only, so the name is tested for null before strcmp. The first
    // match wins.
    const ResourceEntry* find(ResourceKind kind, const char* name) const {
        const ResourceTable& table = resources();
        for (std::size_t i = 0; i < table.count; ++i)
            if (table.entries[i].kind == kind && table.entries[i].name != nullptr &&
                std::strcmp(table.entries[i].name, name) == 0)
                return &table.entries[i];
        return nullptr;
    }

private:
    void* handle_;
};
