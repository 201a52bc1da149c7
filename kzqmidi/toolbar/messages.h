// The toolbar's own messages (WM_USER + 1 to + 25), driven by a table.
#pragma once

#include "toolbar/toolbar_state.h"

#include <optional>

namespace kzqmidi {

// The message's result, a 16-bit value widened with its sign; nothing when the message is
// not one of the toolbar's own.
std::optional<LRESULT> toolBarMessage(ToolBarState& state, ToolBarWindow& window, UINT message,
                                      WPARAM wParam, LPARAM lParam);

} // namespace kzqmidi
