// The Qt widget behind a window handle, for tests that drive the real widget.
#pragma once

#include "platform/window.h"

#include <QWidget>

QWidget* widgetOf(HWND window);
