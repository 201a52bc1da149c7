// What the window manager adds around a top-level window, and the X window class the
// manager and the desktop's task list know a window by.
#pragma once

#include <QMargins>
#include <QPoint>
#include <string>

class QWidget;

namespace platform {

// The frame around a top-level window: on X as the window manager says it draws it (asked
// for before the window is shown, so that a window placed before it appears is placed right);
// elsewhere as Qt knows it.
QMargins frameMarginsOf(QWidget* window);

// Puts the top-left corner of the window's frame at the point; a window manager is told that
// the program chose the place, so that it does not place the window by its own rules.
void moveTopLevel(QWidget* window, const QPoint& frameTopLeft);

// Where the top-left corner of the window's frame is, or will be once the window is shown.
QPoint frameTopLeftOf(QWidget* window);

// Names the top-level window's X class after the program and the window's class.
void nameWindowClass(QWidget* window, const std::string& className);

} // namespace platform
