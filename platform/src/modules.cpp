// Loading libraries by file name, and the entry points every module may define.
#include "class_registry.h"
#include "directories.h"
#include "file_names.h"
#include "module_object.h"
#include "text_compare.h"

#include <dlfcn.h>
#include <filesystem>
#include <link.h>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {
namespace {

using ResourcesEntry = const ResourceTable* (*)();
using LibMainEntry = int (*)(HINSTANCE);
using WepEntry = int (*)(int);
// The argument that FreeLibrary passes to a library's WEP entry.
constexpr int wepFreeLibrary = 0;

// The lock is recursive because LibMain and WEP run while it is held and may load or free
// libraries themselves. A module handle is the address of its ModuleObject, so the objects are
// held by pointer and stay in place when the vector grows.
struct ModuleTable {
    std::recursive_mutex lock;
    std::vector<std::unique_ptr<ModuleObject>> libraries;
    std::string lastError;
};

ModuleTable& modules() {
    static ModuleTable instance;
    return instance;
}

// dlsym on a library's handle also searches the libraries it depends on; an entry counts
// only when it lies in the module's own file.
void* ownSymbol(void* handle, const char* name) {
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr)
        return nullptr;
    link_map* moduleMap = nullptr;
    link_map* symbolMap = nullptr;
    Dl_info info;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &moduleMap) != 0 ||
        dladdr1(symbol, &info, reinterpret_cast<void**>(&symbolMap), RTLD_DL_LINKMAP) == 0)
        return nullptr;
    // Each loaded file has one link map. If the library lacks the name but a dependency defines
    // it, dlsym still finds it, the two maps differ, and the entry counts as absent.
    return moduleMap == symbolMap ? symbol : nullptr;
}

// A module without a ModuleResources entry of its own simply has no resource table.
const ResourceTable* resourcesOf(void* handle) {
    auto entry = reinterpret_cast<ResourcesEntry>(ownSymbol(handle, "ModuleResources"));
    return entry != nullptr ? entry() : nullptr;
}

// "VIEW" becomes "VIEW.DLL", while "VIEW.DRV" stays as it is. Only the file name is examined, so a
// dot in a folder's name does not count as an extension.
std::string withDefaultExtension(const std::string& name) {
    return fileNameOf(name).find('.') == std::string::npos ? name + ".DLL" : name;
}

// A name with a slash is sought in that folder alone. A bare name is tried in the program's
// directory and then in the system directory, so the program's own copy wins.
std::optional<std::string> locateLibrary(const std::string& name) {
    if (name.find('/') != std::string::npos)
        return findFileNoCase(folderOf(name), fileNameOf(name));
    for (const std::string& folder : {programDirectory(), systemDirectory()}) {
        if (auto found = findFileNoCase(folder, name))
            return found;
    }
    return std::nullopt;
}

// Compares exact text, so the path must be canonical, as LoadLibrary stores it. Call with the
// table locked.
ModuleObject* loadedLibrary(const std::string& canonicalPath) {
    for (auto& library : modules().libraries) {
        if (library->path == canonicalPath)
            return library.get();
    }
    return nullptr;
}

// Destroys the ModuleObject, so the handle dangles afterwards; copy out what is still needed
// first.
void dropLibrary(ModuleObject* library) {
    std::erase_if(modules().libraries,
                  [library](const auto& entry) { return entry.get() == library; });
}

} // namespace

HINSTANCE programModule() {
    // Built on the first call and kept for the life of the process. The program is not in the
    // table's libraries, so searches there do not find it.
    static ModuleObject program = [] {
        ModuleObject module;
        module.isProgram = true;
        module.users = 1;
        std::error_code error;
        module.path = std::filesystem::read_symlink("/proc/self/exe", error).string();
        // A null name makes dlopen return a handle for the running program itself.
        module.handle = dlopen(nullptr, RTLD_NOW);
        module.resources = resourcesOf(module.handle);
        return module;
    }();
    return &program;
}

ModuleObject* moduleOrProgram(HINSTANCE module) {
    return module == nullptr ? programModule() : module;
}

std::string programDirectory() {
    return folderOf(programModule()->path);
}

} // namespace platform

HINSTANCE LoadLibrary(const char* fileName) {
    platform::ModuleTable& table = platform::modules();
    std::lock_guard guard(table.lock);
    if (fileName == nullptr || *fileName == '\0') {
        table.lastError = "no file name";
        return nullptr;
    }
    std::string name = platform::withDefaultExtension(fileName);
    auto located = platform::locateLibrary(name);
    if (!located) {
        table.lastError = name + ": not found in " + platform::programDirectory() + " or " +
                          platform::systemDirectory();
        return nullptr;
    }
    std::error_code error;
    std::string path = std::filesystem::canonical(*located, error).string();
    // Names that lead to the same file, through a link or another case, share one module. Another
    // load only adds a user; LibMain does not run again.
    if (ModuleObject* loaded = platform::loadedLibrary(path)) {
        ++loaded->users;
        return loaded;
    }
    // Kept mapped after the last FreeLibrary: Qt may still hold objects whose code is there.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
        const char* reason = dlerror();
        table.lastError = reason != nullptr ? reason : path;
        return nullptr;
    }
    auto library = std::make_unique<ModuleObject>();
    library->path = path;
    library->handle = handle;
    library->users = 1;
    library->resources = platform::resourcesOf(handle);
    ModuleObject* module = library.get();
    // Entered in the table before LibMain runs, so that LibMain can already find its module by
    // name and a nested load of the same file finds this entry.
    table.libraries.push_back(std::move(library));
    auto libMain = reinterpret_cast<platform::LibMainEntry>(platform::ownSymbol(handle, "LibMain"));
    // A LibMain that returns 0 refuses the load, and the steps above are undone: classes it may
    // have registered go first, while the module they belong to still exists. A library without
    // LibMain is accepted.
    if (libMain != nullptr && libMain(module) == 0) {
        table.lastError = path + ": LibMain refused the load";
        platform::unregisterClassesOf(module);
        platform::dropLibrary(module);
        dlclose(handle);
        return nullptr;
    }
    return module;
}

void FreeLibrary(HINSTANCE module) {
    platform::ModuleTable& table = platform::modules();
    std::lock_guard guard(table.lock);
    if (module == nullptr || module->isProgram || platform::loadedLibrary(module->path) != module)
        return;
    // After two loads, the first call brings users from 2 to 1 and stops here; the second reaches
    // 0 and unloads.
    if (--module->users > 0)
        return;
    // WEP runs while the module is still in the table with its classes registered, so it can use
    // both.
    auto wep = reinterpret_cast<platform::WepEntry>(platform::ownSymbol(module->handle, "WEP"));
    if (wep != nullptr)
        wep(platform::wepFreeLibrary);
    platform::unregisterClassesOf(module);
    // Copied because dropLibrary destroys the object that holds it.
    void* handle = module->handle;
    platform::dropLibrary(module);
    dlclose(handle);
}

HINSTANCE GetModuleHandle(const char* moduleName) {
    if (moduleName == nullptr)
        return platform::programModule();
    platform::ModuleTable& table = platform::modules();
    std::lock_guard guard(table.lock);
    // Any folder in the argument is dropped, and case is ignored: "view" becomes "view.DLL" and
    // matches a loaded "VIEW.dll". The user count is unchanged, so the handle lasts only as long
    // as its loads do.
    std::string wanted = platform::withDefaultExtension(platform::fileNameOf(moduleName));
    for (auto& library : table.libraries) {
        if (platform::sameTextNoCase(platform::fileNameOf(library->path), wanted))
            return library.get();
    }
    return nullptr;
}

int GetModuleFileName(HINSTANCE module, char* buffer, int size) {
    if (buffer == nullptr || size <= 0)
        return 0;
    const std::string& path = platform::moduleOrProgram(module)->path;
    // One byte is kept for the terminator: a path of 9 characters and a size of 5 give 4
    // characters, the zero byte and the result 4.
    std::size_t length = std::min<std::size_t>(path.size(), static_cast<std::size_t>(size - 1));
    path.copy(buffer, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

// A null module means the program. Names defined only in a library the module depends on give
// null.
void* GetProcAddress(HINSTANCE module, const char* name) {
    if (name == nullptr)
        return nullptr;
    return platform::ownSymbol(platform::moduleOrProgram(module)->handle, name);
}

// Goes on after a missing entry, so that each slot is written and a missing one holds null rather
// than an old address. A null module clears all the slots and, if there are any, gives FALSE.
BOOL BindLibraryEntries(HINSTANCE module, const EntryBinding* rows, std::size_t count) {
    BOOL complete = TRUE;
    for (std::size_t i = 0; i < count; ++i) {
        *rows[i].slot = module != nullptr ? GetProcAddress(module, rows[i].name) : nullptr;
        if (*rows[i].slot == nullptr)
            complete = FALSE;
    }
    return complete;
}

// The text stays from the last failure, since a successful load does not clear it. The pointer may
// become invalid at the next failed load, so copy the text to keep it.
const char* LastLibraryError() {
    return platform::modules().lastError.c_str();
}
