// The record behind a module handle: the program itself or a loaded library.
#pragma once

#include "platform/resources.h"

#include <string>

struct ModuleObject {
    std::string path;
    void* handle = nullptr;
    int users = 0;
    const ResourceTable* resources = nullptr;
    bool isProgram = false;
};

namespace platform {

HINSTANCE programModule();
// The program's module for null, else the module itself.
ModuleObject* moduleOrProgram(HINSTANCE module);
std::string programDirectory();

} // namespace platform
