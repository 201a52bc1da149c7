// Reaching the Qt widgets behind windows, for tests that drive real widgets.
#pragma once

#include "platform/window.h"

#include <QWidget>
#include <vector>

QWidget* widgetOf(HWND window);
// The window's child windows in creation order.
std::vector<HWND> childrenOf(HWND parent);
