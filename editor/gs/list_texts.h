// The texts of the drop-down lists other than the instrument list, position 0 first. The
// spaces around the words are part of the texts.
#pragma once

#include <array>

namespace gs {

inline constexpr std::array<const char*, 8> kReverbMacroTexts = {
    " Room 1 ", " Room 2 ", " Room 3 ", " Hall 1 ",
    " Hall 2 ", " Plate",   " Delay",   " Panning Delay ",
};

inline constexpr std::array<const char*, 8> kChorusMacroTexts = {
    " Chorus 1",          " Chorus 2", " Chorus 3",    " Chorus 4",
    " Feedback Chorus  ", " Flanger",  " Short Delay", " Short Delay (FB)",
};

inline constexpr std::array<const char*, 17> kReceiveChannelTexts = {
    "   1", "   2", "   3", "   4", "   5", "   6", "   7", "   8", "   9",
    "  10", "  11", "  12", "  13", "  14", "  15", "  16", " Off",
};

inline constexpr std::array<const char*, 2> kMonoPolyTexts = {" Mono", " Poly "};

inline constexpr std::array<const char*, 3> kAssignModeTexts = {" Single", " Limited Multi",
                                                                " Full Multi "};

inline constexpr std::array<const char*, 3> kPartTypeTexts = {"Tone", "Rhythm Map #1",
                                                              "Rhythm Map #2"};

// The receive switches 53 to 68, in address order.
inline constexpr std::array<const char*, 16> kReceiveSwitchTexts = {
    "Pitch Bend",
    "Channel Aftertouch",
    "Program Change",
    "Control Change",
    "Polyphonic Aftertouch",
    "Note Message",
    "RPN",
    "NRPN",
    "Modulation",
    "Volume",
    "Panpot",
    "Expression",
    "Hold 1",
    "Portamento",
    "Sostenuto",
    "Soft",
};

} // namespace gs
