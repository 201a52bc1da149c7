/*
 * Serves DDE conversations as Program Manager and turns their commands into menu entries. The
 * window procedure passes initiate, execute and terminate messages to their handlers, which share
 * one ServiceState reached through the window's extra bytes. A client has to be acknowledged
 * before its commands are run, and AddItem needs a CreateGroup that succeeded earlier. When the
 * last client leaves, the window destroys itself and the state goes with it.
 */
#include "setup/progman_service.h"

#include "platform/memory.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "platform/window.h"
#include "setup/desktop_entries.h"
#include "setup/file_names.h"
#include "setup/progman_commands.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <set>

namespace setup {
namespace {

constexpr WORD ackPositive = 0x8000;
constexpr int stateOffset = 0;

// Lives from WM_CREATE to WM_DESTROY. The group is common to all clients, so an item goes into the
// group created last, whichever client made it.
struct ServiceState {
    std::set<HWND> clients;
    std::optional<MenuGroup> group; // the group items are added to
};

ServiceState* stateOf(HWND window) {
    return reinterpret_cast<ServiceState*>(GetWindowLongPtr(window, stateOffset));
}

// Takes a title and an optional group file. The current group is replaced only after the new one
// has been written, so a failed command leaves the earlier one in use.
bool createGroup(ServiceState& state, const ProgmanCommand& command) {
    if (command.arguments.empty() || command.arguments.size() > 2 || command.arguments[0].empty()) {
        return false;
    }
    const std::string groupFile = command.arguments.size() > 1 ? command.arguments[1] : "";
    MenuGroup group{command.arguments[0], menuGroupId(command.arguments[0], groupFile)};
    if (!writeMenuGroup(userMenuFolders(), group)) {
        return false;
    }
    state.group = std::move(group);
    return true;
}

// Needs a current group and an absolute path. Without a name the last part of the path serves:
// /opt/games/Order.txt becomes Order.txt. The search for the slash cannot fail, because the path
// starts with one.
bool addItem(ServiceState& state, const ProgmanCommand& command) {
    if (!state.group || command.arguments.empty() || command.arguments[0].empty() ||
        command.arguments[0].front() != '/') {
        return false;
    }
    const std::string& path = command.arguments[0];
    const std::string name = command.arguments.size() > 1 && !command.arguments[1].empty()
                                 ? command.arguments[1]
                                 : path.substr(path.rfind('/') + 1);
    return writeMenuItem(userMenuFolders(), *state.group, path, name);
}

struct CommandRow {
    const char* name;
    bool (*run)(ServiceState&, const ProgmanCommand&);
};
constexpr std::array<CommandRow, 2> commandTable = {{
    {"CreateGroup", createGroup},
    {"AddItem", addItem},
}};

// The text is parsed in full before the first command runs, so a malformed string changes nothing.
// If a later command fails, what the earlier ones wrote remains.
bool runCommands(ServiceState& state, const std::string& text) {
    const auto commands = parseProgmanCommands(text);
    if (!commands) {
        return false;
    }
    for (const ProgmanCommand& command : *commands) {
        const auto row =
            std::find_if(commandTable.begin(), commandTable.end(), [&](const CommandRow& r) {
                return sameIgnoringCase(r.name, command.name);
            });
        if (row == commandTable.end() || !row->run(state, command)) {
            return false;
        }
    }
    return true;
}

// Reads up to the first null or the end of the block, so a missing terminator does not lead past
// it. The text is copied before the unlock. A block that cannot be locked gives an empty text,
// which the parser refuses.
std::string commandText(HGLOBAL block) {
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    if (bytes == nullptr) {
        return {};
    }
    const std::size_t size = GlobalSize(block);
    std::string text(bytes, strnlen(bytes, size));
    GlobalUnlock(block);
    return text;
}

// In an initiate, atom 0 stands for any application or any topic.
bool namesProgman(ATOM atom) {
    if (atom == 0) {
        return true;
    }
    std::array<char, 64> name{};
    GlobalGetAtomName(atom, name.data(), static_cast<int>(name.size()));
    return sameIgnoringCase(name.data(), progmanName);
}

void answerInitiate(HWND service, HWND client, LPARAM lParam) {
    if (!namesProgman(LOWORD(lParam)) || !namesProgman(HIWORD(lParam))) {
        return;
    }
    // Recorded before the acknowledgement is sent, because the client handles that inside
    // SendMessage and may already count on the conversation. A repeated initiate adds no second
    // entry to the set.
    stateOf(service)->clients.insert(client);
    // The client deletes the atoms of the acknowledgement.
    SendMessage(client, WM_DDE_ACK, reinterpret_cast<WPARAM>(service),
                MAKELPARAM(GlobalAddAtom(progmanName), GlobalAddAtom(progmanName)));
}

// Posts an answer for a refused command too, since the client waits for one. The text of a window
// without a conversation is not even read. The block's handle goes back with the answer, and the
// client frees it.
void execute(HWND service, HWND client, LPARAM lParam) {
    ServiceState& state = *stateOf(service);
    auto* block = reinterpret_cast<HGLOBAL>(lParam);
    const bool done = state.clients.contains(client) && runCommands(state, commandText(block));
    PostMessage(
        client, WM_DDE_ACK, reinterpret_cast<WPARAM>(service),
        PackDDElParam(WM_DDE_ACK, done ? ackPositive : 0, reinterpret_cast<std::uintptr_t>(block)));
}

// A client that is no longer in the set gets no reply, which keeps two sides from answering each
// other's terminate without end.
void terminate(HWND service, HWND client) {
    ServiceState& state = *stateOf(service);
    if (state.clients.erase(client) == 0) {
        return;
    }
    PostMessage(client, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(service), 0);
    if (state.clients.empty()) {
        // WM_DESTROY is handled inside this call and deletes the state, so the reference must not
        // be used after it.
        DestroyWindow(service);
    }
}

// A class name can be registered once per process, so a later start uses the existing class. A
// failed registration shows up as a null window from CreateWindow.
void registerServiceClass() {
    WNDCLASS existing{};
    if (GetClassInfo(nullptr, progmanName, &existing)) {
        return;
    }
    WNDCLASS serviceClass{};
    serviceClass.lpfnWndProc = progmanServiceWndProc;
    serviceClass.cbWndExtra = sizeof(std::intptr_t);
    serviceClass.lpszClassName = progmanName;
    RegisterClass(&serviceClass);
}

} // namespace

LRESULT progmanServiceWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto sender = reinterpret_cast<HWND>(wParam);
    switch (message) {
    case WM_CREATE:
        SetWindowLongPtr(window, stateOffset, reinterpret_cast<std::intptr_t>(new ServiceState));
        return 0;
    case WM_DDE_INITIATE:
        answerInitiate(window, sender, lParam);
        return 0;
    case WM_DDE_EXECUTE:
        execute(window, sender, lParam);
        return 0;
    case WM_DDE_TERMINATE:
        terminate(window, sender);
        return 0;
    case WM_DESTROY:
        delete stateOf(window);
        SetWindowLongPtr(window, stateOffset, 0);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

HWND startProgmanService() {
    registerServiceClass();
    // Without WS_VISIBLE the window stays hidden, but as a top-level window it still receives the
    // broadcast initiate and can be found by FindWindow.
    return CreateWindow(progmanName, "Program Manager", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                        nullptr, nullptr);
}

} // namespace setup
