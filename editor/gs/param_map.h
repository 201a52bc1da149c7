// The constant GS parameter map: where every parameter lives in the module, its size, its
// default, how it is shown and the range the editor allows.
#pragma once

#include "gsproto/gs_address.h"
#include "param_numbers.h"

#include <array>
#include <cstdint>

namespace gs {

constexpr std::uint8_t kDeviceId = 0x10;
constexpr std::uint8_t kAddressHigh = 0x40;
constexpr int kMaxEntrySize = 16;

enum class ControlKind : std::uint8_t {
    HorizontalBar = 0,
    CheckBox = 1,
    List = 2,
    VerticalBar = 4,
    NoControl = 5,
};

struct ParamRange {
    std::int16_t minimum;
    std::int16_t maximum;
    ControlKind kind;
};

// How a shown value relates to the parameter's data bytes.
enum class ShownAs : std::uint8_t {
    Nothing,     // names nothing, or is never shown (GS reset, patch name)
    Byte,        // the data byte itself
    ByteMinus64, // byte - 64
    BytePlusOne, // byte + 1
    MasterTune,  // four nibbles, -1024
    FineTune,    // two nibbles, -128
    ToneNumber,  // list position of bank and program
};

using gsproto::GsAddress;

// A global parameter with data: its address, size and default bytes.
struct SystemEntry {
    std::uint8_t size;
    std::uint8_t addressMiddle;
    std::uint8_t addressLow;
    std::array<std::uint8_t, kMaxEntrySize> defaults;
    std::array<std::uint8_t, kMaxEntrySize> current;
};

// A Part parameter with data; the block index is added to the middle address byte.
struct PartDescriptor {
    std::uint8_t size;
    std::uint8_t addressMiddle;
    std::uint8_t addressLow;
};

constexpr int kSystemEntryCount = 24;
constexpr int kPartDescriptorCount = 108;
constexpr int kPartRecordSize = 242;

extern const std::array<ParamRange, kRangeRowCount> kParamRanges;
extern const std::array<ShownAs, kParamCount> kShownAs;
// The global table as it stands at start: current bytes equal to the defaults.
extern const std::array<SystemEntry, kSystemEntryCount> kSystemEntries;
extern const std::array<PartDescriptor, kPartDescriptorCount> kPartDescriptors;
// One Part record with both copies of every byte at the module's default (receive off).
extern const std::array<std::uint8_t, kPartRecordSize> kPartTemplate;

// Where a parameter's bytes are kept: an index into the global table or the Part
// descriptors (-1 for a number that names nothing), and whether the number heads the entry
// it shares (false for 12 to 26 and 101 to 111).
struct EntryIndex {
    int systemEntry;
    int partDescriptor;
    bool isHead;
};
EntryIndex entryIndexOf(int number);

// Byte offset in a Part record of the descriptor's default bytes; its current bytes follow.
int partRecordOffset(int descriptor);

} // namespace gs
