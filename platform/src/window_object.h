// The record behind a window handle, and the process-wide table of live windows.
#pragma once

#include "platform/window.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

struct DialogState;

// What the standard controls keep beside their Qt widget.
struct ControlState {
    int scrollMinimum = 0;
    int scrollMaximum = 100;
    int scrollPosition = 0;
    int trackPosition = 0;
    UINT check = 0;
    int shownSelection = -1;
};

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
    // Where child windows go: the widget itself, or the area below a dialog's menu bar.
    QPointer<QWidget> client;
    ControlState control;
    DialogState* dialog = nullptr;
    HMENU menu = nullptr;
    // What the program drew through GetDC; shown over the window's painting.
    QImage canvas;
    bool destroying = false;
};

namespace platform {

// Takes ownership of a new window record and makes its handle live.
HWND adoptWindow(WindowObject* window);
// Ends the handle's life and frees the record; later lookups of the handle fail.
void forgetWindow(HWND window);
bool isLiveWindow(HWND window);
// When Qt deleted a window's widget: forgets the window and its children.
void forgetDeletedWidget(HWND window, const QObject* widget);
// The live record or null; only on the thread that owns the windows.
WindowObject* windowRecord(HWND window);

void attachWidget(HWND window, QWidget* widget);
QWidget* clientWidgetOf(HWND window);
// The window a widget belongs to: the widget's own, or that of its nearest ancestor.
HWND windowOfWidget(const QWidget* widget);

std::vector<HWND> liveWindows();

} // namespace platform
