// The MIDI Monitor: one line for every message the editor sends or receives, newest at the
// bottom, with GS data sets and requests in words, and while a song plays one line a
// second with the count of the song's messages, which are too many to show each.
#pragma once

#include "platform/types.h"

#include <cstdint>
#include <span>
#include <string>

namespace midi {

inline constexpr int kMonitorListId = 101;
inline constexpr int kMonitorPauseId = 102;
inline constexpr int kMonitorClearId = 103;

// "13:05:02.123  Out  Built-in GS Synth  F0 41 ... F7  Master Volume = 100".
std::string monitorLine(const std::string& time, short port, std::span<const std::uint8_t> message);

LRESULT monitorCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
void closeMonitor();

extern "C" BOOL FPMIDIMONITOR(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace midi
