// What the toolbar's logic needs of the platform: its window, the system colours and the
// bitmap resources of modules.
#pragma once

#include "toolbar/colours.h"
#include "toolbar/painting.h"
#include "toolbar/toolbar_state.h"

namespace kzqmidi {

class PlatformToolBarWindow : public ToolBarWindow {
public:
    PlatformToolBarWindow(HWND window, HWND commandWindow)
        : window_(window), commandWindow_(commandWindow) {}

    void sendCommand(WPARAM wParam, LPARAM lParam) override;
    int controlId() const override;
    void invalidateButton(const Rect& area) override;
    void repaintAll() override;
    void updateNow() override;
    void captureMouse() override;
    void releaseMouse() override;

private:
    HWND window_;
    HWND commandWindow_;
};

SystemColours currentSystemColours();

// A module's bitmap resource by number, through FindResource, LoadResource and LockResource.
std::optional<ResourceBytes> moduleBitmap(HINSTANCE module, int resourceId);

} // namespace kzqmidi
