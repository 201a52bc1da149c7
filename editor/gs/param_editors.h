// Which editor page edits each parameter, and under which label.
#pragma once

#include <cstdint>

namespace gs {

enum class EditorPage : std::uint8_t {
    None,
    Master,
    RevCho,
    Basic1,
    Basic2,
    ToneRhythmVoiceReserve,
    ScaleTuningReceiveFlags,
    ModBend,
    Aftertouch,
    Controllers,
};

struct ParamEditor {
    EditorPage page = EditorPage::None;
    EditorPage alsoOn = EditorPage::None;
    const char* label = nullptr; // null where the page shows no label of its own
};

// The editor of a parameter; page None for numbers no page edits.
ParamEditor paramEditor(int number);

// Controls are found from the parameter number.
constexpr int controlId(int number) {
    return 4324 + number;
}
constexpr int valueLabelId(int number) {
    return 3324 + number;
}
constexpr int minimumLabelId(int number) {
    return 5324 + number;
}
constexpr int maximumLabelId(int number) {
    return 6324 + number;
}

} // namespace gs
