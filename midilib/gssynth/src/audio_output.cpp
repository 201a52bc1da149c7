/*
 * Turns the name of an output into something that keeps asking a render function for sound: a
 * FluidSynth driver, or a clock that may also write a WAV file. chooseAudioOutput fills in empty
 * names first, and startAudioOutput acts on the result. A driver or file that does not start gives
 * way to a silent clock, with the reason in `problem`. The output is null just for the choice
 * "none", where the caller renders.
 */
#include "audio_output.h"

#include "alsa_log.h"
#include "fluid_log.h"
#include "gssynth/gs_synth.h"

#include <cstdlib>

namespace gssynth {
namespace {

// PulseAudio is also what a PipeWire desktop serves; then the sound card itself, then what
// SDL finds, then OSS. JACK only when asked for: it would take the card from the desktop.
constexpr const char* kDesktopDrivers[] = {"pulseaudio", "alsa", "sdl2", "oss"};

// An unset variable reads as empty, so the callers treat it like one that is set to nothing.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

class DriverOutput : public AudioOutput {
public:
    DriverOutput(fluid_audio_driver_t* driver, std::unique_ptr<RenderFunction> render)
        : render_(std::move(render)), driver_(driver) {}
    ~DriverOutput() override { delete_fluid_audio_driver(driver_); }
    DriverOutput(const DriverOutput&) = delete;
    DriverOutput& operator=(const DriverOutput&) = delete;

private:
    // The driver holds a plain pointer to this function, so it sits on the heap at a fixed address
    // and must outlive the driver. The destructor's body deletes the driver before the members go.
    std::unique_ptr<RenderFunction> render_;
    fluid_audio_driver_t* driver_;
};

class ClockOutput : public AudioOutput {
public:
    ClockOutput(RenderFunction render, double sampleRate, std::unique_ptr<WavWriter> wav)
        : clock_(std::move(render), sampleRate, std::move(wav)) {}

private:
    ClockedOutput clock_;
};

int renderForDriver(void* data, int frames, int, float*[], int outputs, float* out[]) {
    // The render function fills a left and a right buffer, so out[1] must exist.
    if (outputs < 2) {
        return FLUID_FAILED;
    }
    (*static_cast<RenderFunction*>(data))(out[0], out[1], frames);
    return FLUID_OK;
}

std::unique_ptr<AudioOutput> startDriver(const std::string& name, fluid_settings_t* settings,
                                         const RenderFunction& render) {
    if (fluid_settings_setstr(settings, "audio.driver", name.c_str()) != FLUID_OK) {
        return nullptr;
    }
    // Made before the driver, whose thread may already call renderForDriver while
    // new_fluid_audio_driver2 is still running.
    auto callback = std::make_unique<RenderFunction>(render);
    fluid_audio_driver_t* driver =
        new_fluid_audio_driver2(settings, renderForDriver, callback.get());
    if (driver == nullptr) {
        return nullptr;
    }
    return std::make_unique<DriverOutput>(driver, std::move(callback));
}

// The name is "none" although a clock runs; the non-null output tells this case from the one where
// the caller renders.
StartedOutput silentClock(const RenderFunction& render, double sampleRate, std::string problem) {
    return {std::make_unique<ClockOutput>(render, sampleRate, nullptr), "none", std::move(problem)};
}

} // namespace

AudioOutputChoice chooseAudioOutput(const std::string& output, const std::string& wavFile) {
    AudioOutputChoice choice{output, wavFile};
    if (choice.output.empty()) {
        choice.output = environment(kAudioEnvironmentVariable);
    }
    if (choice.output.empty()) {
        choice.output = "auto";
    }
    if (choice.wavFile.empty()) {
        choice.wavFile = environment(kWavFileEnvironmentVariable);
    }
    if (choice.wavFile.empty()) {
        choice.wavFile = "gssynth.wav";
    }
    return choice;
}

StartedOutput startAudioOutput(const AudioOutputChoice& choice, fluid_settings_t* settings,
                               RenderFunction render, double sampleRate) {
    if (choice.output == "none") {
        return {nullptr, "none", ""};
    }
    if (choice.output == "file") {
        auto wav = std::make_unique<WavWriter>(choice.wavFile, static_cast<int>(sampleRate));
        // The clock's thread starts appending as soon as it is built, so the file has to be open
        // before that.
        if (!wav->open()) {
            return silentClock(render, sampleRate,
                               "the WAV file \"" + choice.wavFile + "\" cannot be written");
        }
        return {std::make_unique<ClockOutput>(render, sampleRate, std::move(wav)), "file", ""};
    }
    // FluidSynth's and alsa-lib's complaints about each driver that does not start would
    // only repeat, less clearly, the one problem reported here.
    const QuietFluidLog quietFluid;
    const QuietAlsaLog quietAlsa;
    if (choice.output != "auto") {
        if (auto output = startDriver(choice.output, settings, render)) {
            return {std::move(output), choice.output, ""};
        }
        return silentClock(render, sampleRate,
                           "the audio output \"" + choice.output + "\" could not be started");
    }
    std::string tried;
    for (const char* name : kDesktopDrivers) {
        if (auto output = startDriver(name, settings, render)) {
            return {std::move(output), name, ""};
        }
        // After the first two drivers fail this holds "pulseaudio, alsa", ready for the message
        // below.
        tried += (tried.empty() ? "" : ", ") + std::string(name);
    }
    return silentClock(render, sampleRate,
                       "no audio output could be started (tried " + tried + ")");
}

} // namespace gssynth
