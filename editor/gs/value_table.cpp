/*
 * Translates between the data bytes in the patch store and the numbers the editor shows. Loading
 * walks the parameter numbers and decodes each through the format kShownAs gives it; encoding is
 * the reverse for one parameter at a time. The format cases of decode and encode mirror each other
 * and must be changed together. Tone numbers also depend on whether the Part is a rhythm Part, so
 * that is settled before any conversion.
 */
#include "value_table.h"

#include "tone_list.h"

#include <algorithm>

namespace gs {
namespace {

constexpr std::uint8_t lowByte(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}
// Keeps four bits, as the tune formats spread a value over bytes of one hex digit each.
constexpr std::uint8_t nibble(int value) {
    return static_cast<std::uint8_t>(value & 0x0F);
}

bool isRhythmPart(PatchStore& store, int block) {
    return lookupParam(store, kParamPartType, block).current[0] != 0;
}

std::int16_t decode(ShownAs shownAs, std::span<const std::uint8_t> bytes, bool isRhythm) {
    switch (shownAs) {
    case ShownAs::Byte:
        return bytes[0];
    case ShownAs::ByteMinus64:
        return static_cast<std::int16_t>(bytes[0] - 64);
    case ShownAs::BytePlusOne:
        return static_cast<std::int16_t>(bytes[0] + 1);
    case ShownAs::MasterTune:
        // Bytes 0, 3, 14, 8 give 768 + 224 + 8 - 1024 = -24; the first byte takes no part.
        return static_cast<std::int16_t>(bytes[1] * 256 + bytes[2] * 16 + bytes[3] - 1024);
    case ShownAs::FineTune:
        return static_cast<std::int16_t>(bytes[0] * 16 + bytes[1] - 128);
    case ShownAs::ToneNumber:
        return static_cast<std::int16_t>(toneToPosition(bytes[0], bytes[1], isRhythm));
    case ShownAs::Nothing:
        break;
    }
    return 0;
}

// Does no range check: a value outside its parameter's range is cut to the low bits.
void encode(ShownAs shownAs, int value, std::span<std::uint8_t> bytes, bool isRhythm) {
    switch (shownAs) {
    case ShownAs::Byte:
        bytes[0] = lowByte(value);
        break;
    case ShownAs::ByteMinus64:
        bytes[0] = lowByte(value + 64);
        break;
    case ShownAs::BytePlusOne:
        bytes[0] = lowByte(value - 1);
        break;
    case ShownAs::MasterTune:
        bytes[0] = 0;
        bytes[1] = lowByte((value + 1024) / 256);
        bytes[2] = nibble((value + 1024) / 16);
        bytes[3] = nibble(value + 1024);
        break;
    // Shown value -5 becomes 123, stored as 7 and 11, and decodes as 7 * 16 + 11 - 128 = -5.
    case ShownAs::FineTune:
        bytes[0] = lowByte((value + 128) / 16);
        bytes[1] = nibble(value + 128);
        break;
    case ShownAs::ToneNumber:
        // A position outside the list leaves the old tone bytes in place.
        if (const auto tone = positionToTone(value, isRhythm)) {
            bytes[0] = tone->bank;
            bytes[1] = tone->program;
        }
        break;
    case ShownAs::Nothing:
        break;
    }
}

// Numbers whose one entry holds the bytes of several shown values.
struct SharedEntry {
    int head;
    int count;
};
constexpr SharedEntry kSharedEntries[] = {{kParamVoiceReserve, kVoiceReserveCount},
                                          {kParamScaleTuning, kScaleNoteCount}};

// Null means that the number has an entry of its own.
const SharedEntry* sharedEntryOf(int number) {
    for (const SharedEntry& shared : kSharedEntries) {
        if (number >= shared.head && number < shared.head + shared.count) {
            return &shared;
        }
    }
    return nullptr;
}

// A number without an entry keeps whatever the table held before. A value in a shared entry is
// decoded from its single byte, at its distance from the head number.
void loadOne(PatchStore& store, ValueTable& values, int number, int block, bool isRhythm) {
    const ParamEntry entry = lookupParam(store, number, block);
    if (entry.size == 0) {
        return;
    }
    if (const SharedEntry* shared = sharedEntryOf(number)) {
        const int k = number - shared->head;
        values[number] = decode(kShownAs[number], entry.current.subspan(k, 1), isRhythm);
        return;
    }
    values[number] = decode(kShownAs[number], entry.current, isRhythm);
}

} // namespace

void loadValueTable(PatchStore& store, ValueTable& values, int block) {
    // Read from the store, because the table may still hold the Part type of the Part loaded
    // before.
    const bool isRhythm = isRhythmPart(store, block);
    for (int number = 0; number < kParamCount; ++number) {
        if (kShownAs[number] != ShownAs::Nothing) {
            loadOne(store, values, number, block, isRhythm);
        }
    }
    const ParamEntry name = lookupParam(store, kParamPatchName, block);
    std::copy(name.current.begin(), name.current.end(), store.patchName.begin());
    // The name buffer has 17 characters, so the entry may hold at most 16 bytes for the terminator
    // to fit.
    store.patchName[name.current.size()] = '\0';
}

void encodeValue(PatchStore& store, const ValueTable& values, int number, int block,
                 std::string_view name) {
    const ParamEntry entry = lookupParam(store, number, block);
    if (entry.size == 0) {
        return;
    }
    if (number == kParamPatchName) {
        for (std::size_t i = 0; i < entry.current.size(); ++i) {
            // A short name is padded with spaces; data bytes stay 7-bit.
            entry.current[i] = i < name.size() ? static_cast<std::uint8_t>(name[i] & 0x7F) : ' ';
        }
        return;
    }
    // The table must already hold this block's values for the whole group, as the neighbours of
    // the edited number are written too. The rhythm flag matters to tone numbers only.
    if (const SharedEntry* shared = sharedEntryOf(number)) {
        for (int k = 0; k < shared->count; ++k) {
            encode(kShownAs[shared->head + k], values[shared->head + k],
                   entry.current.subspan(k, 1), false);
        }
        return;
    }
    // Takes the Part type from the table, so the table must have been loaded for this block.
    encode(kShownAs[number], values[number], entry.current, values[kParamPartType] != 0);
}

} // namespace gs
