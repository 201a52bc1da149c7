// The widget of a window whose class a program or library registered: Qt's events become
// the window procedure's messages.
#pragma once

#include "platform/window.h"

#include <QWidget>

namespace platform {

QWidget* makeProcWidget(HWND window, const CREATESTRUCT& create, QWidget* parentWidget);

} // namespace platform
