// The Program Manager group: a DDE conversation with "PROGMAN" through a hidden client window
// of class "DDEClient", which makes the group and one item per installed file.
#pragma once

#include "platform/types.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

inline constexpr const char* ddeClientClassName = "DDEClient";

struct ProgmanItem {
    std::string_view fileName; // in the installation directory
    std::string_view description;
};

inline constexpr std::array<ProgmanItem, 3> progmanItems = {{
    {"Zandor.Exe", "Zandor! v1.0"},
    {"Zandor.txt", "Zandor! ReadMe"},
    {"Order.txt", "Order Form"},
}};

inline constexpr std::string_view progmanGroupTitle = "Zandor!";
inline constexpr std::string_view progmanGroupFile = "KZQMIDI.GRP";

// The client's message that executes one command: lParam is a shared global block holding
// the command; the result is 1 when the server acknowledged it positively, else 0.
inline constexpr UINT DDECLIENT_EXECUTE = 0x0400; // WM_USER

bool registerDdeClientClass();
void unregisterDdeClientClass();

LRESULT ddeClientWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The command that starts the program, and the ReadMe for the desktop's viewer.
struct StartCommands {
    std::vector<std::string> program;
    std::string readMe;
};

// True when Program Manager accepted the group and every item. Fills the start commands.
bool addProgmanGroup(HINSTANCE instance, const std::string& installDir, StartCommands& commands);

} // namespace setup
