// The instrument and drum-kit lists: list positions and the tone-number bytes they stand for.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace gs {

constexpr int kToneCount = 317;
constexpr int kKitCount = 10;

struct ToneBytes {
    std::uint8_t bank;
    std::uint8_t program;
};

// Each text begins "BBB-PPP  ": the bank byte and the 1-based program number.
extern const std::array<const char*, kToneCount> kToneTexts;
extern const std::array<const char*, kKitCount> kKitTexts;

// The bytes of a list position; none for a position outside the list.
std::optional<ToneBytes> positionToTone(int position, bool isRhythm);

// The list position of a tone. A rhythm Part ignores the bank, and a program that is no kit
// shows the first kit. A tone outside the instrument list shows its capital tone (bank 0),
// as the module falls back to it.
int toneToPosition(std::uint8_t bank, std::uint8_t program, bool isRhythm);

} // namespace gs
