// The codes of ordinal 22, shared by the library and its callers.
#pragma once

#include <cstdint>

enum class MidiLibSetting : std::uint16_t {
    // Thru on, to the output port given as the value.
    ThruOn = 0,
    ThruOff = 1,
    // 6, 8, 9, 10 and 18: options that take only 0.
    ZeroOnly6 = 6,
    // The start of the next song in beats (quarter notes; seconds for SMPTE songs).
    StartBeat = 7,
    ZeroOnly8 = 8,
    ZeroOnly9 = 9,
    ZeroOnly10 = 10,
    ZeroOnly18 = 18,
    // The output port of ordinal 28.
    ShortMessagePort = 20,
    ThruPort = 22,
    // The output port of ordinal 42.
    SysExPort = 23,
    // The song's count of messages each second: 1 on, 0 off (off at first).
    SongSeconds = 24,
};
