// The exported entry points: each one hands its call to the library's one Engine.
#include "core/alsa_source.h"
#include "core/capture_source.h"
#include "core/engine.h"
#include "core/jack_source.h"
#include "core/midilib_info.h"
#include "core/settings.h"
#include "core/synth_settings.h"
#include "core/synth_source.h"
#include "midilib/midilib.h"
#include "ordinals/configure_dialog.h"
#include "ordinals/saved_config.h"
#include "platform/messages.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr UINT kStopNotification = WM_USER + 100;
constexpr UINT kInputNotification = WM_USER + 101;
constexpr UINT kSongSecondNotification = WM_USER + 102;
constexpr UINT kPortFailedNotification = WM_USER + 103;
constexpr WORD kMergedTracksMode = 3;

// Null until engine() first runs and again after ordinal 34 resets it; ordinal 46 tests it
// directly, where the other entries go through engine().
std::unique_ptr<midilib::Engine> engineInstance;

// The order of the sources is the order of the port numbers in the configuration text. The
// built-in synthesizer comes first, so that the default configuration plays through it.
midilib::PortCatalog makeCatalog() {
    midilib::PortCatalog catalog;
    // The function itself is handed over, not its result, unlike the capture settings below, which
    // are read here once for each engine made.
    catalog.addSource(std::make_unique<midilib::SynthSource>(midilib::readSynthConfig));
    catalog.addSource(std::make_unique<midilib::AlsaSource>());
    catalog.addSource(std::make_unique<midilib::JackSource>());
    catalog.addSource(std::make_unique<midilib::CaptureSource>(midilib::captureFilePath(),
                                                               midilib::captureAppliesAtOnce()));
    return catalog;
}

// Makes the engine on first use, so whichever entry needs it first also builds the port catalog.
// After ordinal 34 the next such call starts over with a new engine and newly read capture
// settings.
midilib::Engine& engine() {
    if (!engineInstance) {
        engineInstance = std::make_unique<midilib::Engine>(makeCatalog());
    }
    return *engineInstance;
}

void copyText(const std::string& text, char* buffer, std::size_t size) {
    // This test must come first: with size 0, size - 1 would wrap to a huge value and the copy
    // would overrun the buffer. For size 5, "Piano" is stored as "Pian" and a terminator.
    if (buffer == nullptr || size == 0) {
        return;
    }
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

// The saved names win over the numbers of the text they were saved with.
BOOL applyAndSave(const std::string& config, const midilib::PortNames& names) {
    // Applying comes before saving, so a refused choice never reaches the INI file. What is saved
    // is the engine's own view of the chosen ports, not the names passed in.
    if (!engine().applyConfig(config, names)) {
        return FALSE;
    }
    if (!midilib::writeSavedPortNames(engine().chosenPorts())) {
        engine().errors().set(midilib::ErrorCode::BadConfiguration,
                              "The MIDI port names cannot be written to MIDILib.INI.");
        return FALSE;
    }
    return TRUE;
}

} // namespace

extern "C" {

WORD MidiLib_Ordinal3(void* info, WORD size) {
    // A null block asks for the version alone and does not make an engine.
    if (info != nullptr) {
        const auto& ports = engine().chosenPorts();
        midilib::fillInfo(
            {static_cast<std::uint8_t*>(info), size},
            {static_cast<std::uint16_t>(ports.outputs.size()), ports.config, engine().thruIsOn()});
    }
    return midilib::kLibraryVersion;
}

BOOL MidiLib_Ordinal4(const char* config) {
    // A null text is treated as an empty one.
    return applyAndSave(config != nullptr ? config : "", midilib::readSavedPortNames());
}

BOOL MidiLib_Ordinal11(void) {
    const auto choice = midilib::chooseConfiguration(engine().listPorts(), engine().chosenPorts());
    if (!choice) {
        return FALSE;
    }
    // The names come from the dialog's choice, not from the INI file as in ordinal 4; the saved
    // names would otherwise win over the ports just picked.
    return applyAndSave(choice->config, *choice);
}

BOOL MidiLib_Ordinal39(short port, char* buffer, WORD size) {
    const auto& ports = engine().chosenPorts();
    std::string name;
    if (port == -1) {
        name = ports.input;
    } else if (port >= 0 && static_cast<std::size_t>(port) < ports.outputs.size()) {
        name = ports.outputs[static_cast<std::size_t>(port)];
    }
    // Copied even when no port matched: with two outputs, port 2 gives an empty string and FALSE.
    copyText(name, buffer, size);
    return name.empty() ? FALSE : TRUE;
}

BOOL MidiLib_Ordinal40(HWND window) {
    // The callbacks hold the window by value because they are called after this function has
    // returned. They only post, so the thread that reports an event does not wait for the window
    // to handle it.
    return engine().open(
        [window](std::uint32_t position) {
            PostMessage(window, kStopNotification, 0, static_cast<LPARAM>(position));
        },
        [window] { PostMessage(window, kInputNotification, 0, 0); },
        [window](std::uint32_t messages) {
            PostMessage(window, kSongSecondNotification, 0, static_cast<LPARAM>(messages));
        },
        [window] { PostMessage(window, kPortFailedNotification, 0, 0); });
}

BOOL MidiLib_Ordinal10(void) {
    return engine().close();
}

WORD MidiLib_Ordinal13(char* buffer, WORD size) {
    // Without room for the text the error is only looked at, so a caller can test the number first
    // and fetch the text with a second call.
    if (buffer == nullptr || size == 0) {
        return static_cast<WORD>(engine().errors().peek().code);
    }
    const midilib::PendingError error = engine().errors().takeErrorOrNotice();
    copyText(error.text, buffer, size);
    return static_cast<WORD>(error.code);
}

BOOL MidiLib_Ordinal22(WORD code, short value) {
    return midilib::applySetting(engine(), code, value);
}

BOOL MidiLib_Ordinal28(WORD status, WORD data1, WORD data2) {
    // Only the low byte of each word is sent: 0x0190 goes out as 0x90.
    return engine().sendShort(static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(data1),
                              static_cast<std::uint8_t>(data2));
}

BOOL MidiLib_Ordinal42(const BYTE* data, DWORD length) {
    // A null pointer is passed on as an empty message, whatever length came with it.
    if (data == nullptr) {
        length = 0;
    }
    return engine().sendSysEx({data, length});
}

BOOL MidiLib_Ordinal50(void) {
    return engine().sysExAppliesAtOnce() ? TRUE : FALSE;
}

BOOL MidiLib_Ordinal21(WORD division) {
    engine().beginSong(division);
    return TRUE;
}

BOOL MidiLib_Ordinal43(WORD mode, WORD) {
    // The mode is checked but not stored, as merged playback is the only one accepted.
    if (mode != kMergedTracksMode) {
        engine().errors().set(midilib::ErrorCode::BadArgument,
                              "The MIDI library has no playback mode " + std::to_string(mode) +
                                  ".");
        return FALSE;
    }
    return TRUE;
}

BOOL MidiLib_Ordinal41(const void* track, DWORD length, WORD number) {
    return engine().addTrack(number, {static_cast<const std::uint8_t*>(track), length});
}

BOOL MidiLib_Ordinal45(void) {
    return engine().play();
}

BOOL MidiLib_Ordinal27(void) {
    return engine().stop();
}

BOOL MidiLib_Ordinal16(void) {
    engine().acknowledgeStop();
    return TRUE;
}

LRESULT MidiLib_Ordinal31(WPARAM, LPARAM) {
    return 0;
}

WORD MidiLib_Ordinal46(BYTE* buffer, WORD size) {
    // A notice that arrives after ordinal 34 finds nothing: the ports are not made again.
    if (!engineInstance) {
        return 0;
    }
    // The message leaves the queue here, even if the buffer is null or too small for it.
    const auto message = engineInstance->takeReceived();
    if (!message) {
        return 0;
    }
    if (buffer != nullptr) {
        std::memcpy(buffer, message->data(), std::min<std::size_t>(message->size(), size));
    }
    // The full length tells the caller of a cut: 300 bytes into a 256-byte buffer copies 256 and
    // returns 300. The cap keeps a length of 65536 from turning into 0, which means that nothing
    // waits.
    return static_cast<WORD>(std::min<std::size_t>(message->size(), 0xFFFF));
}

BOOL MidiLib_Ordinal34(void) {
    // Destroys the engine; without one this does nothing and still succeeds.
    engineInstance.reset();
    return TRUE;
}

} // extern "C"
