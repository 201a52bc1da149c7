/*
 * Puts a GS message into words. A request or data set is matched by its start address against a
 * list of all patch entries, built once from a default patch. When the size matches too, the
 * entry's name is given, and for a data set also its value, decoded through a copy of the caller's
 * patch; otherwise byte count and address are told. The caller's patch supplies the device ID and
 * the settings that a value's meaning depends on, and is never changed.
 */
#include "message_words.h"

#include "data_request.h"
#include "gsproto/gs_frame.h"
#include "gsproto/gs_parse.h"
#include "list_texts.h"
#include "param_numbers.h"
#include "tone_list.h"
#include "value_table.h"

#include <array>
#include <vector>

namespace gs {
namespace {

struct NameRow {
    int number;
    const char* name;
};

// Found by number, not by position, so gaps are allowed. The receive switches and the controller
// matrix are left out because nameOf puts their names together itself.
constexpr NameRow kNames[] = {
    {0, "GS Reset"},
    {1, "Master Tune"},
    {2, "Master Volume"},
    {3, "Master Key Shift"},
    {4, "Master Pan"},
    {5, "LGC Controller Number"},
    {10, "Patch Name"},
    {11, "Voice Reserve"},
    {27, "Byte 40 01 20"},
    {30, "Reverb Macro"},
    {31, "Reverb Character"},
    {32, "Reverb Pre-LPF"},
    {33, "Reverb Level"},
    {34, "Reverb Time"},
    {35, "Reverb Delay Feedback"},
    {36, "Reverb Send to Chorus"},
    {38, "Chorus Macro"},
    {39, "Chorus Pre-LPF"},
    {40, "Chorus Level"},
    {41, "Chorus Feedback"},
    {42, "Chorus Delay"},
    {43, "Chorus Rate"},
    {44, "Chorus Depth"},
    {45, "Chorus Send to Reverb"},
    {50, "Instrument"},
    {52, "MIDI Channel"},
    {69, "Mono/Poly"},
    {70, "Assign Mode"},
    {71, "Part Type"},
    {72, "Key Shift"},
    {73, "Pitch Fine Tune"},
    {74, "Volume"},
    {75, "Velocity Sense Depth"},
    {76, "Velocity Sense Offset"},
    {77, "Pan"},
    {78, "Key Range Low"},
    {79, "Key Range High"},
    {80, "CC1 Controller Number"},
    {81, "CC2 Controller Number"},
    {82, "Chorus Send"},
    {83, "Reverb Send"},
    {84, "Vibrato Rate"},
    {85, "Vibrato Depth"},
    {86, "Cutoff Frequency"},
    {87, "Resonance"},
    {88, "Attack Time"},
    {89, "Decay Time"},
    {90, "Release Time"},
    {91, "Vibrato Delay"},
    {100, "Scale Tuning"},
};

// The order of both arrays is part of the numbering: a matrix parameter lies at kFirstMatrixParam
// + 11 * source + destination, counting both from 0.
constexpr std::array<const char*, 6> kSourceNames = {
    "Modulation", "Bend", "Channel Aftertouch", "Poly Aftertouch", "CC1", "CC2"};
constexpr std::array<const char*, 11> kDestinationNames = {
    "Pitch Control",    "TVF Cutoff",     "Amplitude",      "LFO1 Rate",
    "LFO1 Pitch Depth", "LFO1 TVF Depth", "LFO1 TVA Depth", "LFO2 Rate",
    "LFO2 Pitch Depth", "LFO2 TVF Depth", "LFO2 TVA Depth"};

// Parameter 55 takes switch text 2 and becomes "Rx Program Change". A matrix offset of 14 splits
// into source 14 / 11 = 1 and destination 14 % 11 = 3, giving "Bend LFO1 Rate". A number without a
// row still gets a text, "Parameter" and the number.
std::string nameOf(int number) {
    if (number >= 53 && number <= 68) {
        return std::string("Rx ") + kReceiveSwitchTexts[static_cast<std::size_t>(number - 53)];
    }
    if (number >= kFirstMatrixParam) {
        const int offset = number - kFirstMatrixParam;
        return std::string(kSourceNames[static_cast<std::size_t>(offset / 11)]) + " " +
               kDestinationNames[static_cast<std::size_t>(offset % 11)];
    }
    for (const NameRow& row : kNames) {
        if (row.number == number) {
            return row.name;
        }
    }
    return "Parameter " + std::to_string(number);
}

// The list texts carry spaces for the drop-down lists: " Feedback Chorus  " becomes "Feedback
// Chorus". A text of spaces alone becomes empty.
std::string trimmed(const char* text) {
    std::string out = text;
    out.erase(0, out.find_first_not_of(' '));
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

struct EntryAt {
    std::uint32_t address;
    int size;
    int number;
    int block; // -1 for a global parameter
};

// Keeps only entries that hold data and are the head of their run, so each run appears once under
// its head number. Global parameters are looked up with block 0 but recorded with -1, which later
// tells them from those of the real block 0.
std::vector<EntryAt> buildEntries() {
    PatchStore store;
    initPatchDefaults(store);
    std::vector<EntryAt> entries;
    auto add = [&](int number, int block) {
        const ParamEntry entry = lookupParam(store, number, block < 0 ? 0 : block);
        if (entry.size > 0 && entry.isHead) {
            entries.push_back({addressNumber(entry.address), entry.size, number, block});
        }
    };
    for (int number = 0; number < kFirstPartParam; ++number) {
        add(number, -1);
    }
    for (int block = 0; block < kBlockCount; ++block) {
        for (int number = kFirstPartParam; number < kParamCount; ++number) {
            add(number, block);
        }
    }
    return entries;
}

// Matches the first address of an entry only; an address inside a longer entry gives null. The
// list does not change once built, so the returned pointer stays valid.
const EntryAt* entryAt(std::uint32_t address) {
    static const std::vector<EntryAt> entries = buildEntries();
    for (const EntryAt& entry : entries) {
        if (entry.address == address) {
            return &entry;
        }
    }
    return nullptr;
}

std::string whereOf(const EntryAt& entry) {
    const std::string name = nameOf(entry.number);
    return entry.block < 0 ? name : "Part " + std::to_string(blockToPart(entry.block)) + " " + name;
}

std::string listOf(const ValueTable& values, int first, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += (i == 0 ? "" : " ") + std::to_string(values[static_cast<std::size_t>(first + i)]);
    }
    return out;
}

// The data must be exactly as long as the entry, which describeGsMessage checks first, since the
// copy below has no limit of its own. The bytes go into a copy of the patch, and loadValueTable
// turns them into the displayed values.
std::string valueText(const EntryAt& entry, std::span<const std::uint8_t> data,
                      const PatchStore& context) {
    PatchStore store = context;
    const int block = entry.block < 0 ? 0 : entry.block;
    const ParamEntry target = lookupParam(store, entry.number, block);
    std::copy(data.begin(), data.end(), target.current.begin());
    ValueTable values{};
    loadValueTable(store, values, block);
    const int value = values[static_cast<std::size_t>(entry.number)];
    switch (entry.number) {
    case kParamPatchName:
        return "\"" + std::string(store.patchName.data()) + "\"";
    case kParamVoiceReserve:
        return listOf(values, kParamVoiceReserve, kVoiceReserveCount);
    case kParamScaleTuning:
        return listOf(values, kParamScaleTuning, kScaleNoteCount);
    case kParamToneNumber:
        // The same number names a drum kit or a tone depending on the part type, which comes from
        // the caller's patch.
        return values[kParamPartType] != 0 ? kKitTexts[static_cast<std::size_t>(value)]
                                           : kToneTexts[static_cast<std::size_t>(value)];
    case 30:
        // The mask keeps the position within the eight texts: 9 becomes 1, "Room 2".
        return trimmed(kReverbMacroTexts[static_cast<std::size_t>(value & 7)]);
    case 38:
        return trimmed(kChorusMacroTexts[static_cast<std::size_t>(value & 7)]);
    case kParamReceiveChannel:
        // Position 16 reads "Off"; a value outside the list is shown as a plain number.
        return value >= 0 && value <= 16
                   ? trimmed(kReceiveChannelTexts[static_cast<std::size_t>(value)])
                   : std::to_string(value);
    case 69:
        return value >= 0 && value <= 1 ? trimmed(kMonoPolyTexts[static_cast<std::size_t>(value)])
                                        : std::to_string(value);
    case kParamAssignMode:
        return value >= 0 && value <= 2 ? trimmed(kAssignModeTexts[static_cast<std::size_t>(value)])
                                        : std::to_string(value);
    case kParamPartType:
        return value >= 0 && value <= 2 ? kPartTypeTexts[static_cast<std::size_t>(value)]
                                        : std::to_string(value);
    default:
        if (entry.number >= 53 && entry.number <= 68) {
            return value != 0 ? "On" : "Off";
        }
        return std::to_string(value);
    }
}

std::string addressText(std::uint32_t address) {
    const GsAddress a = addressOf(address);
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t byte : {a.high, a.middle, a.low}) {
        out += (out.empty() ? "" : " ");
        // Each byte always gives two hexadecimal digits, so 0x05 reads "05" and the address looks
        // like "40 01 30".
        out += digits[byte >> 4];
        out += digits[byte & 0xF];
    }
    return out;
}

std::string describeRequest(const gsproto::GsMessage& request) {
    const std::uint32_t address = addressNumber(request.address);
    const std::uint32_t size = gsproto::requestedSize(request);
    const EntryAt* entry = entryAt(address);
    // A request for part of an entry, or for more than one, is not given the entry's name but is
    // told by size and address.
    if (entry != nullptr && static_cast<std::uint32_t>(entry->size) == size) {
        return "Request " + whereOf(*entry);
    }
    return "Request " + std::to_string(size) + " bytes from " + addressText(address);
}

} // namespace

// Returns an empty string for anything that is neither a data request nor a data set for the
// context's device; a request for another device falls through to readDataSet, which finds it
// unrelated.
std::string describeGsMessage(std::span<const std::uint8_t> message, const PatchStore& context) {
    const auto parsed = gsproto::parseGsMessage(message);
    if (parsed && parsed->command == gsproto::kDataRequest1 &&
        parsed->deviceId == context.deviceId) {
        return describeRequest(*parsed);
    }
    const DataSetAnswer answer = readDataSet(message, context.deviceId);
    if (answer.kind == AnswerKind::BadChecksum) {
        return "Data set with a wrong checksum";
    }
    if (answer.kind != AnswerKind::DataSet) {
        return {};
    }
    const EntryAt* entry = entryAt(answer.address);
    // Tested before the size, so a reset is named without a value whatever data it carries.
    if (entry != nullptr && entry->number == kParamGsReset) {
        return "GS Reset";
    }
    if (entry != nullptr && static_cast<std::size_t>(entry->size) == answer.data.size()) {
        return whereOf(*entry) + " = " + valueText(*entry, answer.data, context);
    }
    return std::to_string(answer.data.size()) + " bytes at " + addressText(answer.address);
}

} // namespace gs
