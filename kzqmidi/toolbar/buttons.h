// Finding, changing, adding and removing the toolbar's buttons.
#pragma once

#include "toolbar/toolbar_state.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kzqmidi {

// The first button with the command.
std::optional<std::size_t> indexOfCommand(const ToolBarState& state, std::int16_t command);

// Invalidates the button's rectangle (nothing for a hidden one).
void redrawButton(const ToolBarState& state, ToolBarWindow& window, std::size_t index);

// If the button is checked, unchecks the first other checked button of its group: the run
// of neighbouring buttons, it included, that all have STYLE_GROUP.
void clearOtherCheckInGroup(ToolBarState& state, ToolBarWindow& window, std::size_t index);

// Sets or clears one state bit of the button with the command, with the redrawing and group
// handling that bit needs. False when no button has the command.
bool changeStateBit(ToolBarState& state, ToolBarWindow& window, std::int16_t command,
                    std::uint8_t bit, bool on);

// Stores the whole state byte; no group handling. False when no button has the command.
bool setStateByte(ToolBarState& state, ToolBarWindow& window, std::int16_t command,
                  std::uint8_t newState);

// Inserts count 6-byte records, read byte by byte from wherever the caller keeps them, before
// index (an index past the end appends); separators of width 0 or less become 8 wide. False,
// and nothing changed, when the buttons cannot grow.
bool insertButtons(ToolBarState& state, ToolBarWindow& window, std::size_t index,
                   const void* records, std::size_t count);

bool deleteButton(ToolBarState& state, ToolBarWindow& window, std::size_t index);

} // namespace kzqmidi
