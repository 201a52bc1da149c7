// The ranges of the parameter map as constant data: for every run of numbers its range, its
// control and how its value is shown. The map's range and conversion tables are made from
// it, and the page table is checked against it at compile time.
#pragma once

#include "param_map.h"

#include <cstdint>
#include <span>

namespace gs {

// A run of consecutive numbers that share range, control and conversion; numbers not in any
// run name nothing.
struct RangeRun {
    int first;
    int last;
    std::int16_t minimum;
    std::int16_t maximum;
    ControlKind kind;
    ShownAs shownAs;
};

namespace range_table {

constexpr auto H = ControlKind::HorizontalBar;
constexpr auto C = ControlKind::CheckBox;
constexpr auto L = ControlKind::List;
constexpr auto V = ControlKind::VerticalBar;
constexpr auto N = ControlKind::NoControl;

inline constexpr RangeRun kRuns[] = {
    {0, 0, 0, 0, N, ShownAs::Nothing},
    {1, 1, -1000, 1000, H, ShownAs::MasterTune},
    {2, 2, 0, 127, H, ShownAs::Byte},
    {3, 3, -24, 24, H, ShownAs::ByteMinus64},
    {4, 4, -63, 63, H, ShownAs::ByteMinus64},
    {5, 5, 0, 127, H, ShownAs::Byte},
    {10, 10, 0, 0, N, ShownAs::Nothing},
    {11, 26, 0, 24, V, ShownAs::Byte},
    {27, 27, 1, 16, N, ShownAs::BytePlusOne},
    {30, 30, 0, 7, L, ShownAs::Byte},
    {31, 32, 0, 7, H, ShownAs::Byte},
    {33, 36, 0, 127, H, ShownAs::Byte},
    {38, 38, 0, 7, L, ShownAs::Byte},
    {39, 39, 0, 7, H, ShownAs::Byte},
    {40, 45, 0, 127, H, ShownAs::Byte},
    {50, 50, 0, 316, L, ShownAs::ToneNumber},
    {52, 52, 0, 16, L, ShownAs::Byte},
    {53, 68, 0, 1, C, ShownAs::Byte},
    {69, 69, 0, 1, L, ShownAs::Byte},
    {70, 71, 0, 2, L, ShownAs::Byte},
    {72, 72, -24, 24, H, ShownAs::ByteMinus64},
    {73, 73, -120, 120, H, ShownAs::FineTune},
    {74, 79, 0, 127, H, ShownAs::Byte},
    {80, 81, 0, 127, V, ShownAs::Byte},
    {82, 83, 0, 127, H, ShownAs::Byte},
    {84, 85, -50, 50, H, ShownAs::ByteMinus64},
    {86, 86, -50, 16, H, ShownAs::ByteMinus64},
    {87, 91, -50, 50, H, ShownAs::ByteMinus64},
    {100, 111, -64, 63, V, ShownAs::ByteMinus64},
    // The controller matrix: per source, the pitch control first, then ten destinations.
    {112, 112, -24, 24, V, ShownAs::ByteMinus64},
    {113, 122, 0, 127, V, ShownAs::Byte},
    {123, 123, -24, 24, V, ShownAs::ByteMinus64},
    {124, 133, 0, 127, V, ShownAs::Byte},
    {134, 134, -24, 24, V, ShownAs::ByteMinus64},
    {135, 144, 0, 127, V, ShownAs::Byte},
    {145, 145, -24, 24, V, ShownAs::ByteMinus64},
    {146, 155, 0, 127, V, ShownAs::Byte},
    {156, 156, -24, 24, V, ShownAs::ByteMinus64},
    {157, 166, 0, 127, V, ShownAs::Byte},
    {167, 167, -24, 24, V, ShownAs::ByteMinus64},
    {168, 177, 0, 127, V, ShownAs::Byte},
};

} // namespace range_table

inline constexpr std::span<const RangeRun> kRangeRuns = range_table::kRuns;

// NoControl for a number no run covers.
constexpr ControlKind controlKindOf(int number) {
    for (const RangeRun& run : kRangeRuns) {
        if (number >= run.first && number <= run.last) {
            return run.kind;
        }
    }
    return ControlKind::NoControl;
}

} // namespace gs
