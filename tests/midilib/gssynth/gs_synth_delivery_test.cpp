// Bursts of messages far denser than a cable carries: nothing may be lost on the way into
// FluidSynth, and the synthesizer must end where the last message left it.
#include "gs_test_support.h"

#include <gtest/gtest.h>

namespace {

using gssynth::GsSynth;
using namespace gstest;

constexpr int kPolyphony = 64;

int cc(fluid_synth_t* synth, int channel, int controller) {
    int value = -1;
    fluid_synth_get_cc(synth, channel, controller, &value);
    return value;
}

// Renders until FluidSynth has let go of every voice, which it does only when the renderer
// has seen each note's end; a lost note-off keeps its voice forever.
Stereo renderUntilEveryVoiceEnded(GsSynth& synth) {
    constexpr int kMostSeconds = 20;
    for (int second = 0;
         second < kMostSeconds && fluid_synth_get_active_voice_count(synth.fluidSynth()) > 0;
         ++second) {
        render(synth, 1.0);
    }
    return render(synth, 0.5);
}

int bend(fluid_synth_t* synth, int channel) {
    int value = -1;
    fluid_synth_get_pitch_bend(synth, channel, &value);
    return value;
}

Bytes pitchBend(int channel, int value) {
    return {static_cast<std::uint8_t>(0xE0 | channel), static_cast<std::uint8_t>(value & 0x7F),
            static_cast<std::uint8_t>(value >> 7)};
}

// The value a channel's controllers end at, different on every channel.
int lastValue(int channel, int controller) {
    return (channel * 7 + controller) % 128;
}

constexpr int kSweptControllers[] = {1, 7, 10, 11, 91, 93};

// Every channel holds eight notes while all its controllers sweep and whole-patch data sets
// go to every Part, all sent before a single frame is rendered; then every note ends.
void sendStorm(GsSynth& synth) {
    for (int channel = 0; channel < 16; ++channel) {
        for (int note = 0; note < 8; ++note) {
            synth.send(noteOn(channel, 48 + note * 3, 100));
        }
    }
    for (int value = 0; value < 128; ++value) {
        for (int channel = 0; channel < 16; ++channel) {
            for (int controller : kSweptControllers) {
                synth.send(controlChange(channel, controller, value));
            }
            synth.send(pitchBend(channel, value * 128));
        }
        if (value % 16 == 0) {
            for (int block = 0; block < 16; ++block) {
                synth.send(partSet(block, 0x30, Bytes(8, static_cast<std::uint8_t>(value))));
                synth.send(matrixSet(block, 0x00, Bytes(11, 0x40)));
            }
        }
    }
    for (int channel = 0; channel < 16; ++channel) {
        for (int controller : kSweptControllers) {
            synth.send(controlChange(channel, controller, lastValue(channel, controller)));
        }
        synth.send(pitchBend(channel, 8192 + channel));
        for (int note = 0; note < 8; ++note) {
            synth.send(noteOff(channel, 48 + note * 3));
        }
    }
}

TEST(GsSynthDelivery, AStormLosesNoMessageAndEndsAtTheLastValues) {
    GsSynth synth(offlineConfig());
    const std::uint64_t droppedBefore = synth.counters().droppedEvents;
    sendStorm(synth);
    const Stereo after = renderUntilEveryVoiceEnded(synth);

    EXPECT_EQ(synth.counters().droppedEvents - droppedBefore, 0u);
    EXPECT_LE(synth.counters().peakVoices, kPolyphony);
    EXPECT_EQ(fluid_synth_get_active_voice_count(synth.fluidSynth()), 0);
    EXPECT_LT(rms(after), 1e-4) << "a note whose end was lost sounds on";
    for (int channel = 0; channel < 16; ++channel) {
        for (int controller : kSweptControllers) {
            EXPECT_EQ(cc(synth.fluidSynth(), channel, controller), lastValue(channel, controller))
                << "channel " << channel << ", controller " << controller;
        }
        EXPECT_EQ(bend(synth.fluidSynth(), channel), 8192 + channel) << "channel " << channel;
    }
}

// Sixteen channels play a fifth on each 16th note, with a bend and a modulation move,
// rendered in the blocks of a sound card.
TEST(GsSynthDelivery, ADenseSongKeepsToThePolyphonyAndEndsInSilence) {
    GsSynth synth(offlineConfig());
    const std::uint64_t droppedBefore = synth.counters().droppedEvents;
    constexpr int kSteps = 64;
    constexpr double kStepSeconds = 0.0625;
    auto root = [](int channel, int step) { return 36 + channel * 3 + step % 7; };
    for (int channel = 0; channel < 16; ++channel) {
        synth.send(programChange(channel, channel * 8));
    }
    for (int step = 0; step < kSteps; ++step) {
        for (int channel = 0; channel < 16; ++channel) {
            for (int interval : {0, 7}) {
                if (step > 0) {
                    synth.send(noteOff(channel, root(channel, step - 1) + interval));
                }
                synth.send(noteOn(channel, root(channel, step) + interval, 110));
            }
            synth.send(pitchBend(channel, 8192 + (step % 8) * 256));
            synth.send(controlChange(channel, 1, step * 2 % 128));
        }
        render(synth, kStepSeconds);
    }
    for (int channel = 0; channel < 16; ++channel) {
        for (int interval : {0, 7}) {
            synth.send(noteOff(channel, root(channel, kSteps - 1) + interval));
        }
    }
    const Stereo after = renderUntilEveryVoiceEnded(synth);

    EXPECT_EQ(synth.counters().droppedEvents - droppedBefore, 0u);
    EXPECT_GT(synth.counters().peakVoices, kPolyphony / 2) << "the song is dense";
    EXPECT_LE(synth.counters().peakVoices, kPolyphony);
    EXPECT_EQ(fluid_synth_get_active_voice_count(synth.fluidSynth()), 0);
    EXPECT_LT(rms(after), 1e-4);
}

} // namespace
