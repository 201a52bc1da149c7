/*
 * Carries out a setting by looking its code up in a table and calling the function kept beside it,
 * whose result becomes the caller's. Refusals made here, for an unknown code or a value that
 * onlyZero rejects, put a BadArgument error in the engine's errors and return false.
 */
#include "core/settings.h"

#include "midilib/settings.h"

#include <array>

namespace midilib {

namespace {

struct Setting {
    MidiLibSetting code;
    bool (*apply)(Engine&, int value);
};

// Accepts 0 without changing anything in the engine; any other value, 1 as well as -1, is recorded
// as an error.
bool onlyZero(Engine& engine, int value) {
    if (value != 0) {
        engine.errors().set(ErrorCode::BadArgument,
                            "This playback option takes only the value 0, not " +
                                std::to_string(value) + ".");
        return false;
    }
    return true;
}

// The lambdas capture nothing, so each converts to the plain function pointer in Setting and the
// table can be a constant.
constexpr std::array kSettings = {
    Setting{MidiLibSetting::ThruOn, [](Engine& e, int v) { return e.thruOn(v); }},
    Setting{MidiLibSetting::ThruOff, [](Engine& e, int) { return e.thruOff(); }},
    Setting{MidiLibSetting::ZeroOnly6, onlyZero},
    Setting{MidiLibSetting::StartBeat,
            [](Engine& e, int v) { return e.setStartBeat(static_cast<std::uint16_t>(v)); }},
    Setting{MidiLibSetting::ZeroOnly8, onlyZero},
    Setting{MidiLibSetting::ZeroOnly9, onlyZero},
    Setting{MidiLibSetting::ZeroOnly10, onlyZero},
    Setting{MidiLibSetting::ZeroOnly18, onlyZero},
    Setting{MidiLibSetting::ShortMessagePort,
            [](Engine& e, int v) { return e.routeShortMessages(v); }},
    Setting{MidiLibSetting::ThruPort, [](Engine& e, int v) { return e.routeThru(v); }},
    Setting{MidiLibSetting::SysExPort, [](Engine& e, int v) { return e.routeSysEx(v); }},
    Setting{MidiLibSetting::SongSeconds,
            [](Engine& e, int v) { return e.tellSongSeconds(v != 0); }},
};

} // namespace

bool applySetting(Engine& engine, int code, int value) {
    for (const Setting& setting : kSettings) {
        if (static_cast<int>(setting.code) == code) {
            return setting.apply(engine, value);
        }
    }
    engine.errors().set(ErrorCode::BadArgument,
                        "The MIDI library has no setting " + std::to_string(code) + ".");
    return false;
}

} // namespace midilib
