/*
 * Looks a setting's code up in a table and runs the matching function on the engine, whose result
 * becomes the caller's. An unknown code is recorded in the engine's errors and gives false.
 */
#include "core/settings.h"

#include <array>

namespace midilib {

namespace {

struct Setting {
    int code;
    bool (*apply)(Engine&, int value);
};

// Zero is accepted without touching the engine; another value leaves BadArgument in its errors.
bool onlyZero(Engine& engine, int value) {
    if (value != 0) {
        engine.errors().set(ErrorCode::BadArgument,
                            "This playback option takes only the value 0, not " +
                                std::to_string(value) + ".");
        return false;
    }
    return true;
}

// The lambdas capture nothing, which lets them convert to the plain function pointers in Setting.
// Code 1 ignores its value, and code 24 treats every value but 0 as on.
constexpr std::array kSettings = {
    Setting{0, [](Engine& e, int v) { return e.thruOn(v); }},
    Setting{1, [](Engine& e, int) { return e.thruOff(); }},
    Setting{6, onlyZero},
    Setting{7, [](Engine& e, int v) { return e.setStartBeat(static_cast<std::uint16_t>(v)); }},
    Setting{8, onlyZero},
    Setting{9, onlyZero},
    Setting{10, onlyZero},
    Setting{18, onlyZero},
    Setting{20, [](Engine& e, int v) { return e.routeShortMessages(v); }},
    Setting{22, [](Engine& e, int v) { return e.routeThru(v); }},
    Setting{23, [](Engine& e, int v) { return e.routeSysEx(v); }},
    Setting{24, [](Engine& e, int v) { return e.tellSongSeconds(v != 0); }},
};

} // namespace

bool applySetting(Engine& engine, int code, int value) {
    for (const Setting& setting : kSettings) {
        if (setting.code == code) {
            return setting.apply(engine, value);
        }
    }
    engine.errors().set(ErrorCode::BadArgument,
                        "The MIDI library has no setting " + std::to_string(code) + ".");
    return false;
}

} // namespace midilib
