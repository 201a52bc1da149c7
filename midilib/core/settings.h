// The settings of ordinal 22, by code.
//  0  Thru on, to the output port given           1  Thru off
// 20  output port of the short messages (28)     22  Thru output port
// 23  System Exclusive output port (42)           7  start of the next song, in beats
// 24  1: post WM_USER + 102 after each second of a song, 0: not (at first)
//  6, 8, 9, 10, 18  playback options kept for callers of earlier versions; only 0 is valid
#pragma once

#include "core/engine.h"

namespace midilib {

bool applySetting(Engine& engine, int code, int value);

} // namespace midilib
