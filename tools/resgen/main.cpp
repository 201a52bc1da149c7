// resgen: turns the library's picture, cursor and song sources into C++ byte arrays.
//   resgen bitmap SOURCE OUTPUT NAME [ENLARGE]
//   resgen cursor SOURCE OUTPUT NAME
//   resgen song SOURCE OUTPUT NAME
//   resgen png SOURCE OUTPUT NAME
#include "c_array.h"
#include "dib.h"
#include "note_list.h"
#include "pixel_map.h"
#include "png.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Binary mode hands the bytes over unchanged. A source that cannot be opened throws, while an
// empty one comes back as an empty string and is left to the reader of its kind.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing flushes what is still buffered, so a disk that fills up shows in the stream's state
    // below; the destructor would flush too, but its failure would go unnoticed.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::vector<std::uint8_t> build(const std::string& kind, const std::string& source,
                                int enlargement) {
    // Only a bitmap is enlarged; the other kinds ignore the factor.
    if (kind == "bitmap")
        return resgen::fourBitDib(resgen::enlarge(resgen::readPixelMap(source), enlargement));
    if (kind == "cursor")
        return resgen::cursorDib(resgen::readPixelMap(source));
    if (kind == "song")
        return resgen::noteListToSmf(source);
    if (kind == "png")
        return resgen::iconPng(resgen::readPixelMap(source));
    throw std::runtime_error("unknown kind " + kind);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5 || argc > 6) {
        std::cerr << "usage: resgen bitmap|cursor|song|png SOURCE OUTPUT NAME [ENLARGE]\n";
        return 2;
    }
    try {
        const int enlargement = argc == 6 ? std::stoi(argv[5]) : 1;
        // The whole result is built before writeFile opens the output, so a faulty source or an
        // unknown kind throws while an earlier output file is still intact.
        const auto bytes = build(argv[1], readFile(argv[2]), enlargement);
        writeFile(argv[3], resgen::cArraySource(argv[4], bytes));
    } catch (const std::exception& error) {
        std::cerr << argv[2] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
