/*
 * Maps a parameter number to the editor pages that show it and the label it has there. The receive
 * switches are answered from their shared text list, and other numbers from a table of ranges
 * searched in order. A number found in neither gets a default ParamEditor.
 */
#include "param_editors.h"

#include "list_texts.h"
#include "param_numbers.h"

namespace gs {
namespace {

using P = EditorPage;

// Both bounds are inclusive, so a single parameter has the same number twice.
struct EditorRow {
    int first;
    int last;
    ParamEditor editor;
};

// The ranges do not overlap, so the order of the rows does not affect the result; a new row should
// keep to that, since the first match wins. Rows that span several numbers have a null label,
// because one text could not name them all, and so does 71; callers must expect null. 116 and 123
// are split out of the ranges around them because they have a label and a second page.
constexpr EditorRow kEditorRows[] = {
    {1, 1, {P::Master, P::None, "Tuning"}},
    {2, 2, {P::Master, P::None, "Volume"}},
    {3, 3, {P::Master, P::None, "Key Shift"}},
    {4, 4, {P::Master, P::None, "Master Pan"}},
    {5, 5, {P::Master, P::None, "LGC Controller Number"}},
    {11, 26, {P::ToneRhythmVoiceReserve, P::None, nullptr}},
    {30, 30, {P::RevCho, P::None, "Reverb Macro"}},
    {31, 31, {P::RevCho, P::None, "Character"}},
    {32, 32, {P::RevCho, P::None, "Pre-LPF"}},
    {33, 33, {P::RevCho, P::None, "Level"}},
    {34, 34, {P::RevCho, P::None, "Time"}},
    {35, 35, {P::RevCho, P::None, "Delay Feedback"}},
    {36, 36, {P::RevCho, P::None, "Rev->Cho Send"}},
    {38, 38, {P::RevCho, P::None, "Chorus Macro"}},
    {39, 39, {P::RevCho, P::None, "Pre-LPF"}},
    {40, 40, {P::RevCho, P::None, "Level"}},
    {41, 41, {P::RevCho, P::None, "Feedback"}},
    {42, 42, {P::RevCho, P::None, "Delay"}},
    {43, 43, {P::RevCho, P::None, "Rate"}},
    {44, 44, {P::RevCho, P::None, "Depth"}},
    {45, 45, {P::RevCho, P::None, "Cho->Rev Send"}},
    {50, 50, {P::Basic1, P::Basic2, "Instrument"}},
    {52, 52, {P::Basic1, P::Basic2, "MIDI Channel"}},
    {69, 69, {P::Basic2, P::None, "Mono/Poly"}},
    {70, 70, {P::Basic2, P::None, "Assign Mode"}},
    {71, 71, {P::ToneRhythmVoiceReserve, P::None, nullptr}},
    {72, 72, {P::Basic1, P::None, "Key Shift"}},
    {73, 73, {P::Basic1, P::None, "Pitch Fine Tune"}},
    {74, 74, {P::Basic1, P::None, "Part Level"}},
    {75, 75, {P::Basic1, P::Basic2, "Vel S Depth"}},
    {76, 76, {P::Basic1, P::Basic2, "Vel S Offset"}},
    {77, 77, {P::Basic1, P::None, "Part Panpot"}},
    {78, 78, {P::Basic1, P::None, "KeyRange Lo"}},
    {79, 79, {P::Basic1, P::None, "KeyRange Hi"}},
    {80, 81, {P::Controllers, P::None, nullptr}},
    {82, 82, {P::Basic1, P::None, "Chorus Send"}},
    {83, 83, {P::Basic1, P::None, "Reverb Send"}},
    {84, 84, {P::Basic2, P::None, "Vibrato Rate"}},
    {85, 85, {P::Basic2, P::None, "Vibrato Depth"}},
    {86, 86, {P::Basic2, P::None, "Cutoff Freq"}},
    {87, 87, {P::Basic2, P::None, "Resonance"}},
    {88, 88, {P::Basic2, P::None, "Attack Time"}},
    {89, 89, {P::Basic2, P::None, "Decay Time"}},
    {90, 90, {P::Basic2, P::None, "Release Time"}},
    {91, 91, {P::Basic2, P::None, "Vibrato Delay"}},
    {100, 111, {P::ScaleTuningReceiveFlags, P::None, nullptr}},
    {112, 115, {P::ModBend, P::None, nullptr}},
    {116, 116, {P::ModBend, P::Basic1, "Mod Depth"}},
    {117, 122, {P::ModBend, P::None, nullptr}},
    {123, 123, {P::ModBend, P::Basic1, "Pitch Bend"}},
    {124, 133, {P::ModBend, P::None, nullptr}},
    {134, 155, {P::Aftertouch, P::None, nullptr}},
    {156, 177, {P::Controllers, P::None, nullptr}},
};

} // namespace

ParamEditor paramEditor(int number) {
    constexpr int kFirstSwitch = 53;
    // With 16 texts the range is 53 to 68, and number 60 takes index 7, "NRPN". The upper bound
    // follows the size of the list, so the index stays inside it. The cast keeps the comparison
    // between signed numbers.
    if (number >= kFirstSwitch &&
        number < kFirstSwitch + static_cast<int>(kReceiveSwitchTexts.size())) {
        return {P::ScaleTuningReceiveFlags, P::None, kReceiveSwitchTexts[number - kFirstSwitch]};
    }
    for (const EditorRow& row : kEditorRows) {
        if (number >= row.first && number <= row.last) {
            return row.editor;
        }
    }
    // Reached by numbers in the gaps of the table, such as 0, 10 or 51, and by those above 177.
    return {};
}

} // namespace gs
