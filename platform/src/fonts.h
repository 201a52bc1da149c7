// Fonts given to windows with WM_SETFONT.
#pragma once

#include "platform/gdi.h"

class QWidget;

namespace platform {

// Null gives the widget its parent's font again.
void setWidgetFont(QWidget* widget, HFONT font, bool redraw);
HFONT widgetFont(const QWidget* widget);

} // namespace platform
