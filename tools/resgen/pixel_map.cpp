/*
 * Reads a picture drawn as text into colour indices, and scales such a picture up by whole
 * factors. Reading has two phases: header lines set the size, the tile count and the colour of
 * each character, and after "pixels" the rows are checked and collected. The indices are filled in
 * only when the row count is known to be right, which is what lets the final loops index the rows
 * without checks.
 */
#include "pixel_map.h"

#include <array>
#include <sstream>
#include <stdexcept>

namespace resgen {
namespace {

[[noreturn]] void fail(int lineNumber, const std::string& what) {
    throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + what);
}

} // namespace

PixelMap readPixelMap(const std::string& text) {
    std::array<int, 256> colourOf;
    // -1 marks a character with no colour, so its use in a row can be reported.
    colourOf.fill(-1);
    PixelMap map;
    int tiles = 1;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    bool inPixels = false;
    std::vector<std::string> rows;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (inPixels) {
            if (line.empty())
                continue;
            // Rows are one tile wide, not one picture wide: 32 pixels in 2 tiles means 8 * 2 = 16
            // characters.
            if (static_cast<int>(line.size()) != map.width / tiles)
                fail(lineNumber, "row is " + std::to_string(line.size()) + " wide");
            for (unsigned char c : line)
                if (colourOf[c] < 0)
                    fail(lineNumber, std::string("no colour for '") + char(c) + "'");
            rows.push_back(line);
            continue;
        }
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#')
            continue;
        if (keyword == "size") {
            words >> map.width >> map.height;
        } else if (keyword == "tiles") {
            words >> tiles;
        } else if (keyword == "colour") {
            char c = 0;
            int index = -1;
            // The extraction skips blanks, so a space cannot be bound to a colour.
            words >> c >> index;
            if (index < 0 || index > 15)
                fail(lineNumber, "colour index must be 0 to 15");
            colourOf[static_cast<unsigned char>(c)] = index;
        } else if (keyword == "pixels") {
            // Checked before the first row, because the row test divides by tiles and needs a
            // width that splits evenly.
            if (map.width <= 0 || map.height <= 0 || tiles <= 0 || map.width % tiles != 0)
                fail(lineNumber, "bad size or tile count");
            inPixels = true;
            continue;
        } else {
            fail(lineNumber, "unknown keyword " + keyword);
        }
        if (words.fail())
            fail(lineNumber, "bad " + keyword);
    }
    if (static_cast<int>(rows.size()) != map.height * tiles)
        fail(lineNumber, "expected " + std::to_string(map.height * tiles) + " rows, found " +
                             std::to_string(rows.size()));
    const int tileWidth = map.width / tiles;
    map.pixels.resize(static_cast<std::size_t>(map.width) * map.height);
    for (int tile = 0; tile < tiles; ++tile)
        for (int y = 0; y < map.height; ++y)
            for (int x = 0; x < tileWidth; ++x) {
                // With size 32 x 16 and 2 tiles, tile 1, y 3, x 5 is character 5 of row 19 and
                // lands at pixel 3 * 32 + 16 + 5 = 117.
                const unsigned char c = rows[tile * map.height + y][x];
                map.pixels[y * map.width + tile * tileWidth + x] =
                    static_cast<std::uint8_t>(colourOf[c]);
            }
    return map;
}

PixelMap enlarge(const PixelMap& map, int factor) {
    PixelMap big;
    big.width = map.width * factor;
    big.height = map.height * factor;
    big.pixels.resize(static_cast<std::size_t>(big.width) * big.height);
    // Walks the large picture and divides back to the source: at factor 2, pixel (5, 3) comes from
    // (2, 1).
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x)
            big.pixels[y * big.width + x] = map.pixels[(y / factor) * map.width + x / factor];
    return big;
}

} // namespace resgen
