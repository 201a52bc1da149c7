/*
 * Builds the GS parameter map from hand-written tables: global rows, 40 1x rows, matrix defaults
 * and the runs in kRangeRuns. Constexpr functions turn them into the exported arrays and two
 * private lookups, from number to entry and from descriptor to record offset. Position ties the
 * tables together: a row's index is also its system entry or Part descriptor index, so a moved row
 * shifts what depends on it. Callers go from a number through entryIndexOf to an index and, for
 * Part parameters, through partRecordOffset to the bytes.
 */
#include "param_map.h"

#include "param_ranges.h"

#include <cstddef>

namespace gs {
namespace {

// Only the first `size` bytes of defaults count; bytes a row leaves out are zero.
struct GlobalRow {
    int number;
    std::uint8_t size;
    std::uint8_t middle;
    std::uint8_t low;
    std::array<std::uint8_t, kMaxEntrySize> defaults;
};

// The defaults are raw data bytes, not shown values. Master tune's nibbles 0, 4, 0, 0 make 0x400 =
// 1024, shown as 1024 - 1024 = 0. Voice reserve spells out ten of its 16 bytes, and 2 + 6 + 8 * 2
// = 24 is their sum.
constexpr GlobalRow kGlobalRows[kSystemEntryCount] = {
    {0, 1, 0x00, 0x7F, {0x00}},
    {1, 4, 0x00, 0x00, {0x00, 0x04, 0x00, 0x00}},
    {2, 1, 0x00, 0x04, {0x7F}},
    {3, 1, 0x00, 0x05, {0x40}},
    {4, 1, 0x00, 0x06, {0x40}},
    {5, 1, 0x00, 0x7E, {0x54}},
    {10,
     16,
     0x01,
     0x00,
     {'-', ' ', 'S', 'O', 'U', 'N', 'D', ' ', 'C', 'a', 'n', 'v', 'a', 's', ' ', '-'}},
    {11, 16, 0x01, 0x10, {0x02, 0x06, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02}},
    {27, 1, 0x01, 0x20, {0x00}},
    {30, 1, 0x01, 0x30, {0x04}},
    {31, 1, 0x01, 0x31, {0x04}},
    {32, 1, 0x01, 0x32, {0x00}},
    {33, 1, 0x01, 0x33, {0x40}},
    {34, 1, 0x01, 0x34, {0x40}},
    {35, 1, 0x01, 0x35, {0x00}},
    {36, 1, 0x01, 0x36, {0x00}},
    {38, 1, 0x01, 0x38, {0x02}},
    {39, 1, 0x01, 0x39, {0x00}},
    {40, 1, 0x01, 0x3A, {0x40}},
    {41, 1, 0x01, 0x3B, {0x08}},
    {42, 1, 0x01, 0x3C, {0x50}},
    {43, 1, 0x01, 0x3D, {0x03}},
    {44, 1, 0x01, 0x3E, {0x13}},
    {45, 1, 0x01, 0x3F, {0x00}},
};

// Twelve default bytes are enough for the longest entry, scale tuning. The middle address byte is
// left out because makePartDescriptors gives every row of this page the same one.
struct PartRow {
    int number;
    std::uint8_t size;
    std::uint8_t low;
    std::array<std::uint8_t, 12> defaults;
};

// One above the channel bytes 0 to 15, so it cannot be mistaken for a channel.
constexpr std::uint8_t kReceiveOff = 16;

// The 40 1x page; the receive channel stands at Off until each block gets its own.
constexpr PartRow kPartPageRows[] = {
    {50, 2, 0x00, {0x00, 0x00}},
    {52, 1, 0x02, {kReceiveOff}},
    {53, 1, 0x03, {0x01}},
    {54, 1, 0x04, {0x01}},
    {55, 1, 0x05, {0x01}},
    {56, 1, 0x06, {0x01}},
    {57, 1, 0x07, {0x01}},
    {58, 1, 0x08, {0x01}},
    {59, 1, 0x09, {0x01}},
    {60, 1, 0x0A, {0x01}},
    {61, 1, 0x0B, {0x01}},
    {62, 1, 0x0C, {0x01}},
    {63, 1, 0x0D, {0x01}},
    {64, 1, 0x0E, {0x01}},
    {65, 1, 0x0F, {0x01}},
    {66, 1, 0x10, {0x01}},
    {67, 1, 0x11, {0x01}},
    {68, 1, 0x12, {0x01}},
    {69, 1, 0x13, {0x01}},
    {70, 1, 0x14, {0x01}},
    {71, 1, 0x15, {0x00}},
    {72, 1, 0x16, {0x40}},
    {73, 2, 0x17, {0x08, 0x00}},
    {74, 1, 0x19, {0x64}},
    {75, 1, 0x1A, {0x40}},
    {76, 1, 0x1B, {0x40}},
    {77, 1, 0x1C, {0x40}},
    {78, 1, 0x1D, {0x00}},
    {79, 1, 0x1E, {0x7F}},
    {80, 1, 0x1F, {0x10}},
    {81, 1, 0x20, {0x11}},
    {82, 1, 0x21, {0x00}},
    {83, 1, 0x22, {0x28}},
    {84, 1, 0x30, {0x40}},
    {85, 1, 0x31, {0x40}},
    {86, 1, 0x32, {0x40}},
    {87, 1, 0x33, {0x40}},
    {88, 1, 0x34, {0x40}},
    {89, 1, 0x35, {0x40}},
    {90, 1, 0x36, {0x40}},
    {91, 1, 0x37, {0x40}},
    {100, 12, 0x40, {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40}},
};
// Also the descriptor index of the first matrix entry: 42 rows here and 6 * 11 matrix entries make
// the 108 of kPartDescriptorCount.
constexpr int kPartPageRowCount = sizeof(kPartPageRows) / sizeof(kPartPageRows[0]);

constexpr int kMatrixSources = 6;       // MOD, BEND, CAf, PAf, CC1, CC2
constexpr int kMatrixDestinations = 11; // pitch, cutoff, amplitude, rate and 3 depths per LFO

// Defaults by destination (rows) and source (columns).
constexpr std::uint8_t kMatrixDefaults[kMatrixDestinations][kMatrixSources] = {
    {0x40, 0x42, 0x40, 0x40, 0x40, 0x40}, // pitch control
    {0x40, 0x40, 0x40, 0x40, 0x40, 0x40}, // TVF cutoff control
    {0x40, 0x40, 0x40, 0x40, 0x40, 0x40}, // amplitude control
    {0x40, 0x40, 0x40, 0x40, 0x40, 0x40}, // LFO1 rate
    {0x0A, 0x00, 0x00, 0x00, 0x00, 0x00}, // LFO1 pitch depth
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // LFO1 TVF depth
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // LFO1 TVA depth
    {0x40, 0x40, 0x40, 0x40, 0x40, 0x40}, // LFO2 rate
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // LFO2 pitch depth
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // LFO2 TVF depth
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // LFO2 TVA depth
};

// Table rows carry their own numbers, while the matrix numbers run on from 112 without gaps.
// Descriptor 53 is 112 + (53 - 42) = 123, the pitch bend range.
constexpr int partDescriptorNumber(int descriptor) {
    return descriptor < kPartPageRowCount ? kPartPageRows[descriptor].number
                                          : kFirstMatrixParam + (descriptor - kPartPageRowCount);
}

constexpr std::array<ParamRange, kRangeRowCount> makeRanges() {
    std::array<ParamRange, kRangeRowCount> ranges{};
    // Numbers in the gaps between runs, such as 6 to 9, keep this value.
    ranges.fill({0, 0, ControlKind::NoControl});
    for (const RangeRun& run : kRangeRuns) {
        for (int number = run.first; number <= run.last; ++number) {
            ranges[number] = {run.minimum, run.maximum, run.kind};
        }
    }
    return ranges;
}

// Two elements longer than the range table: 178 and 179 lie in no run and stay Nothing, so every
// number of the stream walk is a valid index.
constexpr std::array<ShownAs, kParamCount> makeShownAs() {
    std::array<ShownAs, kParamCount> shown{};
    shown.fill(ShownAs::Nothing);
    for (const RangeRun& run : kRangeRuns) {
        for (int number = run.first; number <= run.last; ++number) {
            shown[number] = run.shownAs;
        }
    }
    return shown;
}

constexpr std::array<SystemEntry, kSystemEntryCount> makeSystemEntries() {
    std::array<SystemEntry, kSystemEntryCount> entries{};
    for (int i = 0; i < kSystemEntryCount; ++i) {
        const GlobalRow& row = kGlobalRows[i];
        entries[i] = {row.size, row.middle, row.low, row.defaults, row.defaults};
    }
    return entries;
}

constexpr std::array<PartDescriptor, kPartDescriptorCount> makePartDescriptors() {
    std::array<PartDescriptor, kPartDescriptorCount> descriptors{};
    for (int i = 0; i < kPartPageRowCount; ++i) {
        descriptors[i] = {kPartPageRows[i].size, 0x10, kPartPageRows[i].low};
    }
    // The destination runs fastest. Numbers are packed 11 to a source but addresses step by 16,
    // hence the split of k: k = 11 is source 1, destination 0, at low byte 0x10, and the last, k =
    // 65, lands at 0x5A.
    for (int k = 0; k < kMatrixSources * kMatrixDestinations; ++k) {
        const int source = k / kMatrixDestinations;
        const int destination = k % kMatrixDestinations;
        descriptors[kPartPageRowCount + k] = {1, 0x20,
                                              static_cast<std::uint8_t>(16 * source + destination)};
    }
    return descriptors;
}

// A running sum in descriptor order, each entry taking twice its size for the default and current
// bytes. The two-byte tone number fills bytes 0 to 3, so the receive channel starts at 4.
constexpr std::array<int, kPartDescriptorCount> makeRecordOffsets() {
    std::array<int, kPartDescriptorCount> offsets{};
    int offset = 0;
    const auto descriptors = makePartDescriptors();
    for (int i = 0; i < kPartDescriptorCount; ++i) {
        offsets[i] = offset;
        offset += 2 * descriptors[i].size;
    }
    return offsets;
}

// Stays constexpr because the static assertions below read it.
constexpr std::array<int, kPartDescriptorCount> kRecordOffsets = makeRecordOffsets();

constexpr std::array<std::uint8_t, kPartRecordSize> makePartTemplate() {
    std::array<std::uint8_t, kPartRecordSize> record{};
    for (int i = 0; i < kPartPageRowCount; ++i) {
        const PartRow& row = kPartPageRows[i];
        // Bounded by row.size, not by the 12 bytes of the array, or a short row would write its
        // zero padding over neighbouring entries.
        for (int k = 0; k < row.size; ++k) {
            record[kRecordOffsets[i] + k] = row.defaults[k];
            record[kRecordOffsets[i] + row.size + k] = row.defaults[k];
        }
    }
    for (int k = 0; k < kMatrixSources * kMatrixDestinations; ++k) {
        // The defaults table is indexed by destination first, while k counts through one source at
        // a time. For k = 11 this reads row 0, column 1: 0x42, a bend range shown as 66 - 64 = 2.
        const std::uint8_t value =
            kMatrixDefaults[k % kMatrixDestinations][k / kMatrixDestinations];
        record[kRecordOffsets[kPartPageRowCount + k]] = value;
        record[kRecordOffsets[kPartPageRowCount + k] + 1] = value;
    }
    return record;
}

constexpr std::array<EntryIndex, kParamCount> makeEntryIndex() {
    std::array<EntryIndex, kParamCount> index{};
    index.fill({-1, -1, false});
    for (int i = 0; i < kSystemEntryCount; ++i) {
        index[kGlobalRows[i].number] = {i, -1, true};
    }
    for (int i = 0; i < kPartDescriptorCount; ++i) {
        index[partDescriptorNumber(i)] = {-1, i, true};
    }
    // Must follow the loops above, since it copies the head's finished entry. Numbers 12 to 26
    // have no row of their own and reach the head's 16 bytes through this copy; 101 to 111 do the
    // same below.
    for (int k = 1; k < kVoiceReserveCount; ++k) {
        index[kParamVoiceReserve + k] = index[kParamVoiceReserve];
        index[kParamVoiceReserve + k].isHead = false;
    }
    for (int k = 1; k < kScaleNoteCount; ++k) {
        index[kParamScaleTuning + k] = index[kParamScaleTuning];
        index[kParamScaleTuning + k].isHead = false;
    }
    return index;
}

constexpr std::array<EntryIndex, kParamCount> kEntryIndex = makeEntryIndex();

// Per block, 39 one-byte entries, two of two bytes and one of twelve make 55 bytes, held twice.
static_assert(kRecordOffsets[kPartPageRowCount] == 110, "the 40 1x page fills 110 bytes");
// The last matrix entry starts at 110 + 65 * 2 = 240 and holds one byte twice. This ties the size
// written in the header to the tables.
static_assert(kRecordOffsets[kPartDescriptorCount - 1] + 2 == kPartRecordSize);

} // namespace

// These constants are visible to other sources only because param_map.h declares them extern; a
// namespace-scope const is otherwise internal.
const std::array<ParamRange, kRangeRowCount> kParamRanges = makeRanges();
const std::array<ShownAs, kParamCount> kShownAs = makeShownAs();
const std::array<SystemEntry, kSystemEntryCount> kSystemEntries = makeSystemEntries();
const std::array<PartDescriptor, kPartDescriptorCount> kPartDescriptors = makePartDescriptors();
const std::array<std::uint8_t, kPartRecordSize> kPartTemplate = makePartTemplate();

// A number out of bounds, kAllParams included, gets the same answer as a gap in the map.
EntryIndex entryIndexOf(int number) {
    if (number < 0 || number >= kParamCount) {
        return {-1, -1, false};
    }
    return kEntryIndex[number];
}

// Does not check its index, so the -1 that entryIndexOf gives for globals and gaps must not be
// passed on.
int partRecordOffset(int descriptor) {
    return kRecordOffsets[descriptor];
}

} // namespace gs
