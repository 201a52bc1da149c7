/*
 * Plays one channel message on one Part, as FluidSynth calls, GS memory writes or changes to the
 * Part's play state. playChannelMessage picks the handler by status once the Part's receive switch
 * lets the message through; controllers then pass a second switch. Program changes and controllers
 * with a place in GS memory go through writeGs or writePartByte, so the address map stores the
 * value and applies it. Started notes are remembered in playedKey, which note-offs and aftertouch
 * look up. RPN and NRPN numbers are only stored until a data entry acts on them.
 */
#include "channel_messages.h"

#include "gs_address_map.h"
#include "part_sound.h"

#include <algorithm>

namespace gssynth {
namespace {

namespace cc {
constexpr int kBankSelect = 0;
constexpr int kModulation = 1;
constexpr int kDataEntry = 6;
constexpr int kVolume = 7;
constexpr int kPan = 10;
constexpr int kExpression = 11;
constexpr int kDataEntryLsb = 38;
constexpr int kHold1 = 64;
constexpr int kPortamento = 65;
constexpr int kSostenuto = 66;
constexpr int kSoft = 67;
constexpr int kReverbSend = 91;
constexpr int kChorusSend = 93;
constexpr int kNrpnLsb = 98;
constexpr int kNrpnMsb = 99;
constexpr int kRpnLsb = 100;
constexpr int kRpnMsb = 101;
constexpr int kAllSoundOff = 120;
constexpr int kResetAllControllers = 121;
constexpr int kAllNotesOff = 123;
constexpr int kMonoOn = 126;
constexpr int kPolyOn = 127;
} // namespace cc

// Depends on the block alone, so a Part keeps its FluidSynth channel when its receive channel
// changes.
int channelOf(int block) {
    return fluidChannel(block);
}

// The receive switch that a controller must also pass, besides Control Change.
bool controllerReceived(const SynthState& state, int block, int controller) {
    // Controllers without a switch of their own pass by the default case. The Rpn and Nrpn
    // switches gate only the choice of a parameter number, not the data entry that follows.
    switch (controller) {
    case cc::kModulation:
        return state.receives(block, Receive::Modulation);
    case cc::kVolume:
        return state.receives(block, Receive::Volume);
    case cc::kPan:
        return state.receives(block, Receive::Panpot);
    case cc::kExpression:
        return state.receives(block, Receive::Expression);
    case cc::kHold1:
        return state.receives(block, Receive::Hold1);
    case cc::kPortamento:
        return state.receives(block, Receive::Portamento);
    case cc::kSostenuto:
        return state.receives(block, Receive::Sostenuto);
    case cc::kSoft:
        return state.receives(block, Receive::Soft);
    case cc::kRpnLsb:
    case cc::kRpnMsb:
        return state.receives(block, Receive::Rpn);
    case cc::kNrpnLsb:
    case cc::kNrpnMsb:
        return state.receives(block, Receive::Nrpn);
    default:
        return true;
    }
}

void noteOff(SynthState& state, int block, int key) {
    // The entry holds the key that was started, after key shift, so the right note ends even if
    // the shift has changed since. kNoKey means nothing is held under this key, and a repeated
    // note-off does nothing.
    int& played = state.play[block].playedKey[key];
    if (played != kNoKey) {
        fluid_synth_noteoff(state.synth, channelOf(block), played);
        played = kNoKey;
    }
}

void noteOn(SynthState& state, int block, int key, int velocity) {
    // The key range is tested against the received key, before any shift.
    if (key < state.part(block, part_at::kKeyLow) || key > state.part(block, part_at::kKeyHigh)) {
        return;
    }
    int played = key;
    if (!state.isRhythm(block)) {
        // Both shifts are centred on 64: with the system byte at 64 and the Part's at 76, key 60
        // plays as 72. A result outside 0 to 127 drops the note instead of folding it by octaves.
        // Rhythm Parts skip this, since there the key chooses the drum.
        played += state.memory.system[0x05] - 64 + state.part(block, part_at::kKeyShift) - 64;
        if (played < 0 || played > 127) {
            return;
        }
    }
    const int depth = state.part(block, part_at::kVelocityDepth);
    const int offset = state.part(block, part_at::kVelocityOffset) - 64;
    // Depth 64 with offset 64 leaves the velocity as it is; depth 32 turns 100 into (3200 + 32) /
    // 64 = 50. Adding 32 rounds to the nearest step. The lower limit is 1 because a note-on with
    // velocity 0 would mean note-off.
    const int sensed = std::clamp((velocity * depth + 32) / 64 + offset, 1, 127);
    // A mono Part ends everything it holds. A poly Part ends only the earlier note of the same
    // key, whose playedKey entry is about to be overwritten; without that, a note started under
    // another key shift could no longer be found by its note-off.
    if (state.part(block, part_at::kMonoPoly) == 0) {
        releaseNotes(state, block);
    } else {
        noteOff(state, block, key);
    }
    fluid_synth_noteon(state.synth, channelOf(block), played, sensed);
    placeNote(state, block, played);
    state.play[block].playedKey[key] = played;
}

void polyAftertouch(SynthState& state, int block, int key, int value) {
    // Pressure must go to the shifted key that sounds; for a key that is not held it is ignored.
    const int played = state.play[block].playedKey[key];
    if (played != kNoKey) {
        fluid_synth_key_pressure(state.synth, channelOf(block), played, value);
    }
}

// The GS NRPNs that set a Part's vibrato, filter and envelope offsets (MSB 01).
int nrpnPartOffset(int lsb) {
    switch (lsb) {
    case 0x08:
        return part_at::kVibratoRate;
    case 0x09:
        return part_at::kVibratoDepth;
    case 0x0A:
        return part_at::kVibratoDelay;
    case 0x20:
        return part_at::kCutoff;
    case 0x21:
        return part_at::kResonance;
    case 0x63:
        return part_at::kAttack;
    case 0x64:
        return part_at::kDecay;
    case 0x66:
        return part_at::kRelease;
    default:
        // Tells dataEntry that this number has no Part byte, and the entry is dropped.
        return -1;
    }
}

// Acts on whichever parameter number was selected last, with the data bytes controlChange has just
// stored. Numbers it does not know change nothing.
void dataEntry(SynthState& state, int block) {
    PartPlay& play = state.play[block];
    if (play.parameterIsNrpn) {
        // The value is written as it comes, in the same form as the Part's byte, where 64 is the
        // neutral default. The LSB plays no role for NRPNs.
        const int at = play.parameterMsb == 0x01 ? nrpnPartOffset(play.parameterLsb) : -1;
        if (at >= 0) {
            writePartByte(state, block, at, static_cast<std::uint8_t>(play.dataMsb));
        }
        return;
    }
    if (play.parameterMsb != 0) {
        return;
    }
    switch (play.parameterLsb) {
    case 0: // pitch bend sensitivity: the bender's pitch depth in the controller matrix
        // Stored as 64 plus semitones: an entry of 2 gives 66, the 0x42 of the reset default, and
        // 24 or more gives 88.
        writeMatrixByte(state, block, MatrixSource::Bend, MatrixDestination::Pitch,
                        static_cast<std::uint8_t>(64 + std::min(play.dataMsb, 24)));
        break;
    case 1:
        // A 14-bit value: MSB 64 with LSB 32 gives 8224, and 8192 is the middle of the range.
        play.rpnFineTune = (play.dataMsb << 7) | play.dataLsb;
        applyTuning(state, block);
        break;
    case 2:
        play.rpnCoarseTune = play.dataMsb;
        applyTuning(state, block);
        break;
    default:
        break;
    }
}

// Level, pan, effect sends and tone stay as they are. The play values are set first because
// fluidBend and applyGenerators are given only the state and the block.
void resetControllers(SynthState& state, int block) {
    PartPlay& play = state.play[block];
    play.modulation = 0;
    play.bend = 8192;
    play.channelPressure = 0;
    play.cc1 = 0;
    play.cc2 = 0;
    // 127/127 is the null parameter: dataEntry finds no match for it, as RPN or as NRPN, until a
    // new number is selected.
    play.parameterMsb = 127;
    play.parameterLsb = 127;
    const int channel = channelOf(block);
    for (int controller :
         {cc::kModulation, cc::kHold1, cc::kPortamento, cc::kSostenuto, cc::kSoft}) {
        fluid_synth_cc(state.synth, channel, controller, 0);
    }
    // Expression rests at full, unlike the controllers above; at 0 the Part would be silent.
    fluid_synth_cc(state.synth, channel, cc::kExpression, 127);
    fluid_synth_channel_pressure(state.synth, channel, 0);
    fluid_synth_pitch_bend(state.synth, channel, fluidBend(state, block));
    applyGenerators(state, block);
}

// Cases that return are handled completely in the switch. Only what falls out of it is sent to
// FluidSynth as a controller and compared with the Part's CC1 and CC2 numbers.
void controlChange(SynthState& state, int block, int controller, int value) {
    if (!controllerReceived(state, block, controller)) {
        return;
    }
    PartPlay& play = state.play[block];
    const auto byte = static_cast<std::uint8_t>(value);
    const int channel = channelOf(block);
    switch (controller) {
    case cc::kBankSelect:
        // Has no effect on the sound until the next program change reads it.
        play.bankSelect = value;
        return;
    case cc::kVolume:
        writePartByte(state, block, part_at::kLevel, byte);
        return;
    case cc::kPan:
        writePartByte(state, block, part_at::kPan, byte);
        return;
    case cc::kReverbSend:
        writePartByte(state, block, part_at::kReverbSend, byte);
        return;
    case cc::kChorusSend:
        writePartByte(state, block, part_at::kChorusSend, byte);
        return;
    case cc::kRpnLsb:
    case cc::kRpnMsb:
    case cc::kNrpnLsb:
    case cc::kNrpnMsb:
        // RPN and NRPN share one pair of number bytes, and the last selector decides which kind it
        // is. Controller 99 with 1, then 98 with 0x20, selects the cutoff; controller 6 with 80
        // then writes 80 to the Part's cutoff byte.
        play.parameterIsNrpn = controller == cc::kNrpnLsb || controller == cc::kNrpnMsb;
        (controller == cc::kRpnMsb || controller == cc::kNrpnMsb ? play.parameterMsb
                                                                 : play.parameterLsb) = value;
        return;
    case cc::kDataEntry:
        play.dataMsb = value;
        // Clearing the LSB keeps the fine part of an earlier entry from leaking into a value sent
        // with the MSB alone.
        play.dataLsb = 0;
        dataEntry(state, block);
        return;
    case cc::kDataEntryLsb:
        play.dataLsb = value;
        // Only fine tuning uses the LSB, so it is applied again with both halves; for the other
        // parameters the LSB is just stored.
        if (!play.parameterIsNrpn && play.parameterMsb == 0 && play.parameterLsb == 1) {
            dataEntry(state, block);
        }
        return;
    case cc::kAllSoundOff:
        fluid_synth_all_sounds_off(state.synth, channel);
        // The notes are already cut, so later note-offs for these keys find nothing to end.
        play.playedKey.fill(kNoKey);
        return;
    case cc::kResetAllControllers:
        resetControllers(state, block);
        return;
    case cc::kAllNotesOff:
        releaseNotes(state, block);
        return;
    case cc::kMonoOn:
    case cc::kPolyOn:
        // The byte is 0 for mono and 1 for poly, which noteOn tests. The controller's own value is
        // not used.
        writePartByte(state, block, part_at::kMonoPoly, controller == cc::kPolyOn ? 1 : 0);
        return;
    default:
        break;
    }
    // Leaves 122, 124 and 125, the Local Control and Omni modes, which are ignored and not passed
    // to FluidSynth.
    if (controller >= cc::kAllSoundOff) {
        return;
    }
    fluid_synth_cc(state.synth, channel, controller, value);
    // One controller can be modulation, CC1 and CC2 at once; the flag makes the generators be
    // worked out a single time, after all the values are stored.
    bool matrixSource = false;
    if (controller == cc::kModulation) {
        play.modulation = value;
        matrixSource = true;
    }
    if (controller == state.part(block, part_at::kCc1Number)) {
        play.cc1 = value;
        matrixSource = true;
    }
    if (controller == state.part(block, part_at::kCc2Number)) {
        play.cc2 = value;
        matrixSource = true;
    }
    if (matrixSource) {
        applyGenerators(state, block);
    }
}

void programChange(SynthState& state, int block, int program) {
    // Bank and program go out as one two-byte write, so the tone is applied once with both in
    // place. Rhythm Parts take bank 0 whatever bank select says.
    const std::uint8_t tone[] = {
        static_cast<std::uint8_t>(state.isRhythm(block) ? 0 : state.play[block].bankSelect),
        static_cast<std::uint8_t>(program)};
    writeGs(state, 0x40, static_cast<std::uint8_t>(0x10 + block), part_at::kToneBank, tone);
}

} // namespace

void playChannelMessage(SynthState& state, int block, std::uint8_t status, std::uint8_t data1,
                        std::uint8_t data2) {
    const int channel = channelOf(block);
    // The channel in the low four bits is not looked at, because the caller has already chosen the
    // block.
    switch (status & 0xF0) {
    case 0x80:
        if (state.receives(block, Receive::NoteMessage)) {
            noteOff(state, block, data1);
        }
        break;
    case 0x90:
        if (state.receives(block, Receive::NoteMessage)) {
            // A note-on with velocity 0 is a note-off by the MIDI standard.
            data2 == 0 ? noteOff(state, block, data1) : noteOn(state, block, data1, data2);
        }
        break;
    case 0xA0:
        if (state.receives(block, Receive::PolyAftertouch)) {
            polyAftertouch(state, block, data1, data2);
        }
        break;
    case 0xB0:
        if (state.receives(block, Receive::ControlChange)) {
            controlChange(state, block, data1, data2);
        }
        break;
    case 0xC0:
        if (state.receives(block, Receive::ProgramChange)) {
            programChange(state, block, data1);
        }
        break;
    case 0xD0:
        if (state.receives(block, Receive::ChannelAftertouch)) {
            state.play[block].channelPressure = data1;
            fluid_synth_channel_pressure(state.synth, channel, data1);
            applyGenerators(state, block);
        }
        break;
    case 0xE0:
        if (state.receives(block, Receive::PitchBend)) {
            // LSB first: data bytes 0 and 64 give 8192, the bender at rest. It is stored before
            // fluidBend and applyGenerators, which receive the state and not the value.
            state.play[block].bend = data1 | (data2 << 7);
            fluid_synth_pitch_bend(state.synth, channel, fluidBend(state, block));
            applyGenerators(state, block);
        }
        break;
    default:
        break;
    }
}

} // namespace gssynth
