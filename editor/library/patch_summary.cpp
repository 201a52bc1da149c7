/*
 * Turns the bytes of one set-up file into the short texts of a list entry. The file is applied to
 * a fresh default patch, so nothing of an earlier file shows. When applySetUp refuses it, the
 * message number becomes a reason and no other texts are made; otherwise the Parts and effects are
 * read back from the resulting patch.
 */
#include "patch_summary.h"

#include "files/multi_part_sound.h"
#include "files/patch_file.h"
#include "files/setup_import.h"
#include "gs/list_texts.h"
#include "gs/param_numbers.h"
#include "gs/tone_list.h"
#include "set_up_patch.h"

#include <string_view>

namespace library {
namespace {

constexpr int kParamReverbMacro = 30;
constexpr int kParamChorusMacro = 38;
constexpr std::size_t kToneTextPrefix = 9; // "BBB-PPP  "

struct ReasonRow {
    int message;
    const char* reason;
};

constexpr ReasonRow kReasons[] = {
    {files::kMessageNotPatchFile, "not a patch file"},
    {files::kMessageNotSetUpFile, "neither a MIDIEX file nor a MIDI file"},
    {files::kMessageSysExCutShort, "a System Exclusive message is cut short"},
    {files::kMessageSysExWithoutEnd, "a System Exclusive message never ends"},
    {files::kMessageDamagedMidiFile, "a damaged MIDI file"},
    {files::kMessageSetUpTooLarge, "too large for a set-up"},
    {files::kMessageNothingImported, "no GS data set for this patch"},
    {files::kMessageNotMultiPartFile, "not a multi-part sound"},
    {files::kMessageTooManyParts, "more Parts than a patch has"},
};

// A number without a row in kReasons still gets a text, so a refused file is never left without a
// reason.
std::string reasonOf(int message) {
    for (const ReasonRow& row : kReasons) {
        if (row.message == message) {
            return row.reason;
        }
    }
    return "cannot be read";
}

// The result is a view into the caller's text, empty when that holds nothing but spaces.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// A kit is named without its " Set": "Standard", "Power", "TR-808 Set (Rap)" stays.
std::string_view kitName(std::string_view text) {
    constexpr std::string_view kSet = " Set";
    return text.ends_with(kSet) ? text.substr(0, text.size() - kSet.size()) : text;
}

// The Part type picks the table: non-zero reads the tone number as a kit, zero as a tone.
// toneToPosition gets the same flag, so that the position belongs to the table chosen. Cutting the
// nine-character prefix leaves the name, and a kit then loses its ending: "Standard Set" gives
// "Standard".
std::string toneName(gs::PatchStore& patch, int block) {
    const bool rhythm = gs::lookupParam(patch, gs::kParamPartType, block).current[0] != 0;
    const auto tone = gs::lookupParam(patch, gs::kParamToneNumber, block).current;
    const int position = gs::toneToPosition(tone[0], tone[1], rhythm);
    const std::string_view text = (rhythm ? gs::kKitTexts[static_cast<std::size_t>(position)]
                                          : gs::kToneTexts[static_cast<std::size_t>(position)]);
    const std::string_view name = text.substr(kToneTextPrefix);
    return std::string(rhythm ? kitName(name) : name);
}

std::string partsText(gs::PatchStore& patch) {
    const std::array<bool, gs::kBlockCount> used = partsInUse(patch);
    std::string text;
    for (int part = 1; part <= gs::kBlockCount; ++part) {
        // The text counts Parts from 1 in Part order, while `used` is indexed by block, so each
        // number is converted before the test.
        const int block = gs::partToBlock(part);
        if (!used[static_cast<std::size_t>(block)]) {
            continue;
        }
        text += (text.empty() ? "" : ", ") + std::to_string(part) + " " + toneName(patch, block);
    }
    return text;
}

std::string effectsText(gs::PatchStore& patch) {
    // The mask keeps the table index within 0 to 7: a stored 9 would read row 1.
    const std::uint8_t reverb = gs::lookupParam(patch, kParamReverbMacro, 0).current[0] & 7;
    const std::uint8_t chorus = gs::lookupParam(patch, kParamChorusMacro, 0).current[0] & 7;
    return std::string(trimmed(gs::kReverbMacroTexts[reverb])) + ", " +
           std::string(trimmed(gs::kChorusMacroTexts[chorus]));
}

} // namespace

PatchSummary summarizeSetUp(SetUpKind kind, std::span<const std::uint8_t> file) {
    PatchSummary summary;
    gs::PatchStore patch = defaultPatch();
    if (const int message = applySetUp(kind, file, patch); message != 0) {
        // Only a MIDI file with nothing to import is taken for a song; a MIDIEX file refused with
        // the same message stays listed as damaged. The song gets `damaged` and a reason too, so
        // holdsSetUp has to be looked at first.
        summary.holdsSetUp =
            kind != SetUpKind::MidiFile || (message != files::kMessageNothingImported);
        summary.damaged = true;
        summary.reason = reasonOf(message);
        return summary;
    }
    summary.parts = partsText(patch);
    summary.effects = effectsText(patch);
    return summary;
}

std::string damagedText(const std::string& reason) {
    return "damaged: " + reason;
}

} // namespace library
