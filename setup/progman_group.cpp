/*
 * Plays the client in a DDE conversation with Program Manager and uses it to make a group with its
 * items. Creating the hidden client window broadcasts the initiate, and starts the service in this
 * process when nobody answers. The first server to acknowledge is kept in the window's extra
 * bytes, where the message handlers look it up. addProgmanGroup then sends one command at a time,
 * waits for its answer and stops at the first refusal; destroying the client window ends the
 * conversation.
 */
#include "setup/progman_group.h"

#include "platform/memory.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "platform/window.h"
#include "setup/file_names.h"
#include "setup/progman_commands.h"
#include "setup/progman_service.h"

#include <array>
#include <cstring>

namespace setup {
namespace {

constexpr int serverOffset = 0;
constexpr WORD ackPositive = 0x8000;

// Null before a server has acknowledged and again after endConversation, so it also tells whether
// a conversation is open.
HWND serverOf(HWND client) {
    return reinterpret_cast<HWND>(GetWindowLongPtr(client, serverOffset));
}
void setServer(HWND client, HWND server) {
    SetWindowLongPtr(client, serverOffset, reinterpret_cast<std::intptr_t>(server));
}

// The servers SETUP can start when none answers, by application name. Program Manager is
// ours and runs inside SETUP.
struct StartableServer {
    const char* application;
    HWND (*start)();
};
constexpr std::array<StartableServer, 1> startableServers = {{
    {progmanName, startProgmanService},
}};

// The buffer starts zeroed, so an atom without a name leaves it empty, matches no row and starts
// nothing.
void startServer(ATOM application) {
    std::array<char, 64> name{};
    GlobalGetAtomName(application, name.data(), static_cast<int>(name.size()));
    for (const StartableServer& server : startableServers) {
        if (sameIgnoringCase(server.application, name.data())) {
            server.start();
        }
    }
}

// SendMessage returns after the windows have handled the initiate. A server that acknowledges by
// SendMessage is therefore already stored when this returns, and initiate() can test for it at
// once.
void broadcastInitiate(HWND client, LPARAM atoms) {
    SendMessage(HWND_BROADCAST, WM_DDE_INITIATE, reinterpret_cast<WPARAM>(client), atoms);
}

LRESULT initiate(HWND client, const CREATESTRUCT& create) {
    const auto atoms = reinterpret_cast<LPARAM>(create.lpCreateParams);
    broadcastInitiate(client, atoms);
    if (serverOf(client) == nullptr) {
        startServer(LOWORD(atoms));
        // A service that has just been started missed the first broadcast, so it is asked again.
        broadcastInitiate(client, atoms);
    }
    // This is the result of WM_CREATE: -1 makes CreateWindow destroy the window and return null,
    // which openConversation passes on.
    return serverOf(client) == nullptr ? -1 : 0;
}

// Handles the answer to an initiate, whose two atoms belong to the receiver. The first server is
// kept and a different one is told to terminate. The answer to a command does not come this way,
// since execute() takes it from the queue itself.
void acknowledgeInitiate(HWND client, HWND sender, LPARAM atoms) {
    GlobalDeleteAtom(LOWORD(atoms));
    GlobalDeleteAtom(HIWORD(atoms));
    if (serverOf(client) == nullptr) {
        setServer(client, sender);
    } else if (sender != serverOf(client)) {
        PostMessage(sender, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(client), 0);
    }
}

// Forgetting the server makes a second call harmless: WM_DESTROY after the server's own terminate
// posts nothing more.
void endConversation(HWND client) {
    if (HWND server = serverOf(client)) {
        PostMessage(server, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(client), 0);
        setServer(client, nullptr);
    }
}

// A terminate from any other window (a second server answering ours) ends nothing.
void terminated(HWND client, HWND sender) {
    if (sender == serverOf(client)) {
        endConversation(client);
    }
}

void dropUnaskedData(HWND client, HWND sender, LPARAM packed) {
    if (sender == serverOf(client)) {
        return;
    }
    std::uintptr_t data = 0;
    std::uintptr_t item = 0;
    if (UnpackDDElParam(WM_DDE_DATA, packed, &data, &item)) {
        if (data != 0) {
            GlobalFree(reinterpret_cast<HGLOBAL>(data));
        }
        GlobalDeleteAtom(static_cast<ATOM>(item));
        FreeDDElParam(WM_DDE_DATA, packed);
    }
}

// Waits for the server's acknowledgement. Program Manager runs in this process, so the
// messages for its window are dispatched meanwhile; every other message is kept and queued
// again afterwards, in its order.
LRESULT execute(HWND client, LPARAM block) {
    HWND server = serverOf(client);
    if (server == nullptr ||
        !PostMessage(server, WM_DDE_EXECUTE, reinterpret_cast<WPARAM>(client), block)) {
        return 0;
    }
    std::vector<MSG> keptBack;
    LRESULT result = 0;
    for (;;) {
        MSG message{};
        // GetMessage returns 0 for WM_QUIT. The quit is posted again so that the outer message
        // loop also sees it, and the command counts as not accepted.
        if (!GetMessage(&message, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        // wParam names the sender in DDE messages only, so this value is used just together with a
        // DDE message number.
        const bool fromServer = reinterpret_cast<HWND>(message.wParam) == server;
        if (message.hwnd == client && message.message == WM_DDE_ACK && fromServer) {
            std::uintptr_t status = 0;
            std::uintptr_t commands = 0;
            UnpackDDElParam(WM_DDE_ACK, message.lParam, &status, &commands);
            FreeDDElParam(WM_DDE_ACK, message.lParam);
            result = (status & ackPositive) != 0 ? 1 : 0;
            break;
        }
        // After a terminate no acknowledgement will follow. Dispatching it lets the window
        // procedure clear the server, and the result stays 0.
        if (message.hwnd == client && message.message == WM_DDE_TERMINATE && fromServer) {
            DispatchMessage(&message);
            break;
        }
        if (message.hwnd == server) {
            DispatchMessage(&message);
        } else {
            keptBack.push_back(message);
        }
    }
    // Queued again only after the loop; inside it, GetMessage would keep returning the same
    // messages.
    for (const MSG& message : keptBack) {
        PostMessage(message.hwnd, message.message, message.wParam, message.lParam);
    }
    return result;
}

// Lends the command to the server in a global block. The service returns the handle in its
// acknowledgement without freeing it, so the block is freed here whether the command was accepted
// or not.
bool sendCommand(HWND client, const std::string& command) {
    HGLOBAL block =
        GlobalAlloc(GMEM_DDESHARE | GMEM_MOVEABLE, static_cast<DWORD>(command.size() + 1));
    if (block == nullptr) {
        return false;
    }
    auto* text = static_cast<char*>(GlobalLock(block));
    std::memcpy(text, command.c_str(), command.size() + 1);
    GlobalUnlock(block);
    const LRESULT result =
        SendMessage(client, DDECLIENT_EXECUTE, 0, reinterpret_cast<LPARAM>(block));
    GlobalFree(block);
    return result == 1;
}

HWND openConversation(HINSTANCE instance) {
    const ATOM application = GlobalAddAtom(progmanName);
    const ATOM topic = GlobalAddAtom(progmanName);
    // The atoms travel as the creation parameter, application in the low word and topic in the
    // high word. The whole initiate runs inside this call, so they can be deleted right after it.
    HWND client = CreateWindow(ddeClientClassName, "", 0, 0, 0, 0, 0, nullptr, nullptr, instance,
                               reinterpret_cast<void*>(MAKELPARAM(application, topic)));
    GlobalDeleteAtom(application);
    GlobalDeleteAtom(topic);
    return client;
}

std::string createGroupCommand() {
    return "[CreateGroup(" + progmanArgument(progmanGroupTitle) + "," +
           progmanArgument(progmanGroupFile) + ")]";
}

std::string addItemCommand(const std::string& path, std::string_view description) {
    return "[AddItem(" + progmanArgument(path) + "," + progmanArgument(description) + ")]";
}

} // namespace

// Must have run before addProgmanGroup, which creates a window of this class. The extra bytes make
// room for the server's handle.
bool registerDdeClientClass() {
    WNDCLASS clientClass{};
    clientClass.lpfnWndProc = ddeClientWndProc;
    clientClass.cbWndExtra = sizeof(std::intptr_t);
    clientClass.lpszClassName = ddeClientClassName;
    return RegisterClass(&clientClass) != 0;
}

void unregisterDdeClientClass() {
    UnregisterClass(ddeClientClassName, nullptr);
}

LRESULT ddeClientWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto sender = reinterpret_cast<HWND>(wParam);
    switch (message) {
    case WM_CREATE:
        return initiate(window, *reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_DDE_ACK:
        acknowledgeInitiate(window, sender, lParam);
        return 0;
    case WM_DDE_TERMINATE:
        terminated(window, sender);
        return 0;
    case WM_DESTROY:
        endConversation(window);
        return 0;
    case WM_DDE_DATA:
        dropUnaskedData(window, sender, lParam);
        return 0;
    case DDECLIENT_EXECUTE:
        return execute(window, lParam);
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

bool addProgmanGroup(HINSTANCE instance, const std::string& installDir, StartCommands& commands) {
    HWND client = openConversation(instance);
    if (client == nullptr) {
        return false;
    }
    HWND progman = FindWindow(progmanName, nullptr);
    if (progman == nullptr) {
        DestroyWindow(client);
        return false;
    }
    EnableWindow(progman, FALSE);
    bool accepted = sendCommand(client, createGroupCommand());
    for (std::size_t i = 0; i < progmanItems.size() && accepted; ++i) {
        const std::string path = joinPath(installDir, std::string(progmanItems[i].fileName));
        // Chosen by position, so the order of progmanItems matters: item 0 is the program and item
        // 1 the ReadMe. Both are set before the item is sent and stay set if that item is refused.
        if (i == 0) {
            commands.program = {path};
        } else if (i == 1) {
            commands.readMe = path;
        }
        accepted = sendCommand(client, addItemCommand(path, progmanItems[i].description));
    }
    // This only posts the terminate, so the service has not yet handled it when its window is
    // enabled again on the next line.
    DestroyWindow(client);
    EnableWindow(progman, TRUE);
    return accepted;
}

} // namespace setup
