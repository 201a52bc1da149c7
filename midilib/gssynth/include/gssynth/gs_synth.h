#pragma once

#include <cstdint>
#include <fluidsynth.h>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace gssynth {

// Names the audio output to pick when the settings leave it open.
inline constexpr const char* kAudioEnvironmentVariable = "ZANDOR_SYNTH_AUDIO";
// Names the WAV file that the "file" output writes when the settings leave it open.
inline constexpr const char* kWavFileEnvironmentVariable = "ZANDOR_SYNTH_WAV";

struct GsSynthConfig {
    // Empty: the General MIDI SoundFont the packages install (FluidR3_GM before TimGM6mb).
    std::string soundFont;
    // Empty: the environment variable above, else "auto" (the desktop's sound server).
    // "none" opens no device: the sound is only rendered by GsSynth::render.
    // "file" writes a WAV file in real time. Any other text names a FluidSynth driver.
    // An output that cannot start leaves the synthesizer running without sound.
    std::string audioOutput;
    // For "file": empty means the environment variable above, else "gssynth.wav".
    std::string wavFile;
    double sampleRate = 44100.0;
    // Voices FluidSynth plays at once; a stereo sample takes two. As many as an SC-88 has,
    // which keeps a dense 16-Part song rendering far faster than real time.
    int polyphony = 64;
    // Output gain at master volume 127: the level of the fluidsynth command line, which
    // leaves 16 Parts at full level room before they clip.
    float gain = 0.2f;
    // The GS device ID the synthesizer answers to; data sets for another ID are ignored.
    std::uint8_t deviceId = 0x10;
};

class GsSynthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SynthState;
class Inbox;
class BlockRenderer;
class TonePreloader;
class AudioOutput;

struct SynthCounters {
    // Events FluidSynth dropped in this process (its queue was full); 0 is the only good
    // number.
    std::uint64_t droppedEvents = 0;
    // The most voices sounding at once, at the start of a block.
    int peakVoices = 0;
    std::uint64_t renderedFrames = 0;
    // Frames given as silence without rendering, while nothing sounded.
    std::uint64_t idleFrames = 0;
};

// A GS tone module on FluidSynth: takes complete MIDI messages, one call per message.
class GsSynth {
public:
    // Throws GsSynthError with a text for the user when the SoundFont cannot be loaded. An
    // audio output that cannot start is told by audioProblem().
    explicit GsSynth(const GsSynthConfig& config = {});
    ~GsSynth();
    GsSynth(const GsSynth&) = delete;
    GsSynth& operator=(const GsSynth&) = delete;

    // One complete message: a channel message with its data bytes (running status is not
    // accepted), or a System Exclusive message from F0 to F7. Other messages are ignored.
    // Safe to call from several threads. Messages are kept in order and none is dropped;
    // they apply before the next block of sound, as many as FluidSynth takes at once (with
    // the "none" output at once, as far as it takes them before the next render).
    void send(std::span<const std::uint8_t> message);

    // The module's answer to a GS data request (RQ1, F0 41 dev 42 11, address, size,
    // checksum, F7) for this device: data sets (DT1) of the requested bytes from the
    // synthesizer's own GS state, none crossing a 128-byte page. Nothing for any other
    // message, a bad checksum or addresses the module does not have.
    std::vector<std::vector<std::uint8_t>> answerDataRequest(std::span<const std::uint8_t> message);

    // Renders the next frames into two buffers; for the "none" output.
    void render(float* left, float* right, int frames);

    const std::string& soundFontPath() const { return soundFontPath_; }
    // The driver that plays, "file", or "none" when nothing does.
    const std::string& audioOutput() const { return audioOutput_; }
    // Why the chosen output does not play; empty when it does (and for "none").
    const std::string& audioProblem() const { return audioProblem_; }
    double sampleRate() const { return sampleRate_; }
    SynthCounters counters() const;

    // The FluidSynth channel that plays the Part of GS block `block` (0 is Part 10).
    static int fluidChannelOfBlock(int block);
    fluid_synth_t* fluidSynth() const;

private:
    struct FluidDeleter {
        void operator()(fluid_settings_t* settings) const;
        void operator()(fluid_synth_t* synth) const;
    };

    void renderLocked(float* left, float* right, int frames);

    // Built in this order and so destroyed in reverse: the output first, the settings last.
    std::unique_ptr<fluid_settings_t, FluidDeleter> settings_;
    std::unique_ptr<fluid_synth_t, FluidDeleter> synth_;
    std::unique_ptr<SynthState> state_;
    std::unique_ptr<Inbox> inbox_;
    std::mutex fluidApi_; // see TonePreloader
    std::unique_ptr<BlockRenderer> renderer_;
    std::unique_ptr<TonePreloader> preloader_;
    std::mutex mutex_; // the renderer's, for render() and the "none" output's sends
    std::unique_ptr<AudioOutput> output_;
    bool offline_ = false;
    std::string soundFontPath_;
    std::string audioOutput_;
    std::string audioProblem_;
    double sampleRate_;
};

} // namespace gssynth
