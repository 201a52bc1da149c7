// The record behind a window handle, and the process-wide table of live windows.
#pragma once

#include "platform/window.h"

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

struct DialogState;

struct WindowObject {
    std::string className;
    WNDPROC procedure = nullptr;
    HINSTANCE instance = nullptr;
    HWND parent = nullptr;
    int id = 0;
    DWORD style = 0;
    HBRUSH background = nullptr;
    std::vector<BYTE> extraBytes;
    QPointer<QWidget> widget;
    DialogState* dialog = nullptr;
    HMENU menu = nullptr;
    bool destroying = false;
};

namespace platform {

// Takes ownership of a new window record and makes its handle live.
HWND adoptWindow(WindowObject* window);
// Ends the handle's life and frees the record; later lookups of the handle fail.
void forgetWindow(HWND window);
bool isLiveWindow(HWND window);
// The live record or null; only on the thread that owns the windows.
WindowObject* windowRecord(HWND window);

void attachWidget(HWND window, QWidget* widget);
// The window a widget belongs to: the widget's own, or that of its nearest ancestor.
HWND windowOfWidget(const QWidget* widget);

std::vector<HWND> liveWindows();

} // namespace platform
