/*
 * Turns a picture strip's standard palette colours into the current system colours, then expands
 * the recoloured bitmap into a surface.
 */
#include "toolbar/colours.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kzqmidi {

Surface mappedStrip(PackedDib dib, const SystemColours& colours) {
    const std::array<std::pair<Rgb, Rgb>, 6> colourMap{{
        {{0, 0, 0}, colours.buttonText},
        {{128, 128, 128}, colours.buttonShadow},
        {{192, 192, 192}, colours.buttonFace},
        {{255, 255, 255}, colours.buttonHighlight},
        {{0, 0, 255}, colours.highlight},
        {{255, 0, 255}, colours.window},
    }};
    const std::size_t mapped = std::min<std::size_t>(dib.colours.size(), 16);
    // An entry is looked up once by its original value, so a replaced colour is not mapped again:
    // black turned white by buttonText does not go on to become buttonHighlight.
    for (std::size_t i = 0; i < mapped; ++i) {
        const auto row = std::find_if(colourMap.begin(), colourMap.end(),
                                      [&](const auto& r) { return r.first == dib.colours[i]; });
        if (row != colourMap.end())
            dib.colours[i] = row->second;
    }
    return surfaceOf(dib);
}

} // namespace kzqmidi
