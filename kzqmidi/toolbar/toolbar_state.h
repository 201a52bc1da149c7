// One toolbar window's buttons and picture strips, and the window services it acts through.
#pragma once

#include "kzqmidi/toolbar.h"
#include "toolbar/colours.h"
#include "toolbar/surface.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace kzqmidi {

struct ToolBitmap {
    int pictureCount = 0;
    ToolBitmapSource source{};
    std::optional<Surface> built; // the strip in the current colours, made on first use
};

struct ToolBarState {
    std::optional<std::size_t> pressedButton; // index of the button under an unreleased press
    HWND commandWindow = nullptr;
    std::vector<ToolBitmap> bitmaps;
    // The colours its strips from resources were built in; none before the first check.
    std::optional<SystemColours> stripColours;
    std::vector<ToolButton> buttons; // left to right; at most 65535
};

// What the toolbar needs of its window; the window procedure provides it on the platform,
// tests record it.
class ToolBarWindow {
public:
    virtual ~ToolBarWindow() = default;
    // SendMessage(commandWindow, WM_COMMAND, wParam, lParam).
    virtual void sendCommand(WPARAM wParam, LPARAM lParam) = 0;
    virtual int controlId() const = 0;
    // Invalidates the rectangle without erasing.
    virtual void invalidateButton(const Rect& area) = 0;
    // Invalidates the whole window with erasing: the buttons move.
    virtual void repaintAll() = 0;
    // Paints the invalid area now.
    virtual void updateNow() = 0;
    virtual void captureMouse() = 0;
    virtual void releaseMouse() = 0;
};

} // namespace kzqmidi
