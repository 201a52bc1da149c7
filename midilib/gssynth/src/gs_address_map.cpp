/*
 * Keeps the layout of the GS memory in one table and carries parameter writes through it. writeGs
 * stores each byte, finds the table row that covers it and runs that row's apply function, which
 * reads the memory and brings FluidSynth in line. writePartByte and writeMatrixByte only build
 * addresses for the same path, so a controller and a data set have the same effect. resetModule
 * fills the memory from the table's defaults and then runs the apply functions.
 */
#include "gs_address_map.h"

#include "effects.h"
#include "part_sound.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace gssynth {
namespace {

// The values are the middle address byte, with the block number left out for Part and Matrix.
// locate casts the byte straight to System or Effects, so these two must stay equal to it.
enum class Page : std::uint8_t { System = 0x00, Effects = 0x01, Part = 0x10, Matrix = 0x20 };

using Apply = void (*)(SynthState&, int block);

// Parameters that only matter when the next note or controller arrives: stored, nothing to
// tell FluidSynth at once.
constexpr Apply kReadWhenPlaying = nullptr;

// A run of `size` addresses from `low` within one page that share an apply function. Only the
// first `size` defaults are used.
struct AddressRow {
    Page page;
    std::uint8_t low;
    std::uint8_t size;
    std::array<std::uint8_t, 16> defaults;
    // Gets block -1 for the System and Effects pages, and may be null.
    Apply apply;
};

constexpr std::array<std::uint8_t, 16> bytes(std::initializer_list<std::uint8_t> list) {
    // Places the list does not fill stay zero.
    std::array<std::uint8_t, 16> out{};
    std::copy(list.begin(), list.end(), out.begin());
    return out;
}

constexpr std::array<std::uint8_t, 16> repeated(std::uint8_t value) {
    std::array<std::uint8_t, 16> out{};
    out.fill(value);
    return out;
}

// Runs for a write to its address whatever value was written.
void applyReset(SynthState& state, int) {
    resetModule(state);
}

// Destinations: pitch, cutoff, amplitude, LFO1 rate, pitch, filter, amplitude, LFO2 likewise.
// Modulation brings in some vibrato, the bender bends by two semitones.
constexpr auto kModulationDefaults = bytes({0x40, 0x40, 0x40, 0x40, 0x0A, 0, 0, 0x40, 0, 0, 0});
constexpr auto kBendDefaults = bytes({0x42, 0x40, 0x40, 0x40, 0, 0, 0, 0x40, 0, 0, 0});
constexpr auto kNeutralSourceDefaults = bytes({0x40, 0x40, 0x40, 0x40, 0, 0, 0, 0x40, 0, 0, 0});

// Receive channel and Part type defaults depend on the block; they are set after the table.
const AddressRow kAddressMap[] = {
    {Page::System, 0x00, 4, bytes({0x00, 0x04, 0x00, 0x00}), applyMasterTune},
    {Page::System, 0x04, 1, bytes({0x7F}), applyMasterVolume},
    {Page::System, 0x05, 1, bytes({0x40}), kReadWhenPlaying},
    {Page::System, 0x06, 1, bytes({0x40}), applyMasterPan},
    {Page::System, 0x7F, 1, bytes({0x00}), applyReset},
    {Page::Effects, 0x30, 1, bytes({0x04}), applyReverbMacro},
    {Page::Effects, 0x31, 6, bytes({0x04, 0x00, 0x40, 0x40, 0x00, 0x00}), applyReverb},
    {Page::Effects, 0x38, 1, bytes({0x02}), applyChorusMacro},
    {Page::Effects, 0x39, 7, bytes({0x00, 0x40, 0x08, 0x50, 0x03, 0x13, 0x00}), applyChorus},
    {Page::Part, part_at::kToneBank, 2, bytes({0x00, 0x00}), applyTone},
    {Page::Part, part_at::kReceiveChannel, 1, bytes({0x00}), applyReceiveChannel},
    {Page::Part, part_at::kReceiveSwitches, 16, repeated(0x01), kReadWhenPlaying},
    {Page::Part, part_at::kMonoPoly, 1, bytes({0x01}), applyMonoPoly},
    {Page::Part, part_at::kPartType, 1, bytes({0x00}), applyPartType},
    {Page::Part, part_at::kKeyShift, 1, bytes({0x40}), kReadWhenPlaying},
    {Page::Part, part_at::kFineTune, 2, bytes({0x08, 0x00}), applyTuning},
    {Page::Part, part_at::kLevel, 1, bytes({0x64}), applyLevel},
    {Page::Part, part_at::kVelocityDepth, 2, bytes({0x40, 0x40}), kReadWhenPlaying},
    {Page::Part, part_at::kPan, 1, bytes({0x40}), applyPan},
    {Page::Part, part_at::kKeyLow, 2, bytes({0x00, 0x7F}), kReadWhenPlaying},
    {Page::Part, part_at::kCc1Number, 2, bytes({0x10, 0x11}), kReadWhenPlaying},
    {Page::Part, part_at::kChorusSend, 1, bytes({0x00}), applyChorusSend},
    {Page::Part, part_at::kReverbSend, 1, bytes({0x28}), applyReverbSend},
    {Page::Part, part_at::kVibratoRate, 8, repeated(0x40), applyGenerators},
    {Page::Part, part_at::kScaleTuning, 12, repeated(0x40), applyTuning},
    {Page::Matrix, 0x00, 11, kModulationDefaults, applyControllerMatrix},
    {Page::Matrix, 0x10, 11, kBendDefaults, applyControllerMatrix},
    {Page::Matrix, 0x20, 11, kNeutralSourceDefaults, applyControllerMatrix},
    {Page::Matrix, 0x30, 11, kNeutralSourceDefaults, applyControllerMatrix},
    {Page::Matrix, 0x40, 11, kNeutralSourceDefaults, applyControllerMatrix},
    {Page::Matrix, 0x50, 11, kNeutralSourceDefaults, applyControllerMatrix},
};

// Where an address lies in the memory; block is -1 for pages that belong to the whole module.
struct Location {
    GsMemory::Page* page;
    Page kind;
    int block;
};

// Fills `out` only when it returns true. The low four bits of the middle byte are the block.
bool locate(GsMemory& memory, std::uint8_t high, std::uint8_t mid, Location& out) {
    if (high != 0x40) {
        return false;
    }
    if (mid == 0x00 || mid == 0x01) {
        out = {mid == 0x00 ? &memory.system : &memory.effects, static_cast<Page>(mid), -1};
        return true;
    }
    const int block = mid & 0x0F;
    if ((mid & 0xF0) == 0x10) {
        out = {&memory.part[block], Page::Part, block};
        return true;
    }
    if ((mid & 0xF0) == 0x20) {
        out = {&memory.matrix[block], Page::Matrix, block};
        return true;
    }
    return false;
}

const AddressRow* rowAt(Page page, int low) {
    for (const AddressRow& row : kAddressMap) {
        // A row covers low up to low + size - 1: 0x33 in the effects page belongs to the row at
        // 0x31 with size 6. Addresses between rows give null, so their bytes are stored and
        // nothing is applied.
        if (row.page == page && low >= row.low && low < row.low + row.size) {
            return &row;
        }
    }
    return nullptr;
}

void applyRow(SynthState& state, const AddressRow* row, int block) {
    // The row is null before writeGs has met its first one and for addresses that no row covers.
    if (row != nullptr && row->apply != nullptr) {
        row->apply(state, block);
    }
}

void loadDefaults(GsMemory& memory) {
    // Clearing first leaves zero at the addresses that no row fills.
    memory = GsMemory{};
    for (const AddressRow& row : kAddressMap) {
        auto fill = [&row](GsMemory::Page& page) {
            std::copy_n(row.defaults.begin(), row.size, page.begin() + row.low);
        };
        switch (row.page) {
        case Page::System:
            fill(memory.system);
            break;
        case Page::Effects:
            fill(memory.effects);
            break;
        case Page::Part:
            std::for_each(memory.part.begin(), memory.part.end(), fill);
            break;
        case Page::Matrix:
            std::for_each(memory.matrix.begin(), memory.matrix.end(), fill);
            break;
        }
    }
    for (int block = 0; block < kBlockCount; ++block) {
        // Every Part listens on the channel of its own number; Part 10 plays rhythm map 1.
        memory.part[block][part_at::kReceiveChannel] =
            static_cast<std::uint8_t>(fluidChannel(block));
    }
    // Block 0 stands for Part 10, and it alone starts as a rhythm Part.
    memory.part[0][part_at::kPartType] = 1;
}

} // namespace

// Bytes that fall one after another in the same row and block share a single apply call, so a
// two-byte tone write loads the tone once and not first with half of it.
void writeGs(SynthState& state, std::uint8_t high, std::uint8_t mid, std::uint8_t low,
             std::span<const std::uint8_t> data) {
    // With seven bits to each byte, counting up carries by itself: after 40 01 7F comes 40 02 00.
    int address = (high << 14) | (mid << 7) | low;
    const AddressRow* pending = nullptr;
    int pendingBlock = -1;
    for (std::uint8_t byte : data) {
        Location where{};
        const auto addressHigh = static_cast<std::uint8_t>(address >> 14);
        const auto addressMid = static_cast<std::uint8_t>((address >> 7) & 0x7F);
        const int addressLow = address & 0x7F;
        // Advances before the test below, so that bytes outside the known pages are dropped
        // without shifting those that follow.
        ++address;
        if (!locate(state.memory, addressHigh, addressMid, where)) {
            continue;
        }
        (*where.page)[addressLow] = byte & 0x7F;
        const AddressRow* row = rowAt(where.kind, addressLow);
        // The block counts too, since one row serves every block.
        if (row != pending || where.block != pendingBlock) {
            applyRow(state, pending, pendingBlock);
            pending = row;
            pendingBlock = where.block;
        }
    }
    // The last row has no successor to trigger it. With empty data the row is still null and
    // nothing happens.
    applyRow(state, pending, pendingBlock);
}

// The value is cut to seven bits by writeGs, and the matching apply function has run when this
// returns.
void writePartByte(SynthState& state, int block, int at, std::uint8_t value) {
    const std::uint8_t data[] = {value};
    writeGs(state, 0x40, static_cast<std::uint8_t>(0x10 + block), static_cast<std::uint8_t>(at),
            data);
}

void writeMatrixByte(SynthState& state, int block, MatrixSource source,
                     MatrixDestination destination, std::uint8_t value) {
    // Each source has 16 addresses in the block's matrix page: source 1 with destination 0 lands
    // on 0x10, the start of the second source's row.
    const std::uint8_t data[] = {value};
    writeGs(
        state, 0x40, static_cast<std::uint8_t>(0x20 + block),
        static_cast<std::uint8_t>(16 * static_cast<int>(source) + static_cast<int>(destination)),
        data);
}

void resetModule(SynthState& state) {
    loadDefaults(state.memory);
    state.play = {};
    state.generatorsSet = SynthState::unsetGenerators();
    // Must come before the apply functions: it puts FluidSynth's channels back to its own defaults
    // and would undo what they set.
    fluid_synth_system_reset(state.synth);
    for (const AddressRow& row : kAddressMap) {
        // Running the reset row here would call this function again without end.
        if (row.apply == nullptr || row.apply == applyReset) {
            continue;
        }
        if (row.page == Page::System || row.page == Page::Effects) {
            // A macro row copies its preset over the parameter defaults just loaded. The defaults
            // at 0x31 and 0x39 equal reverb macro 4 and chorus macro 2 for that reason; if they
            // differed, the preset would win.
            row.apply(state, -1);
        } else {
            for (int block = 0; block < kBlockCount; ++block) {
                row.apply(state, block);
            }
        }
    }
}

} // namespace gssynth
