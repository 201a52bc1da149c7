// The pictures, cursor and fanfare, generated at build time from the files in art/.
#pragma once

#include <cstddef>

namespace kzqmidi::art {

extern const unsigned char zanBmp[];
extern const std::size_t zanBmpSize;
extern const unsigned char smallZanBmp[];
extern const std::size_t smallZanBmpSize;
extern const unsigned char toolStrip998[];
extern const std::size_t toolStrip998Size;
extern const unsigned char toolStrip999[];
extern const std::size_t toolStrip999Size;
extern const unsigned char sysExCursor[];
extern const std::size_t sysExCursorSize;
extern const unsigned char aboutMff[];
extern const std::size_t aboutMffSize;

} // namespace kzqmidi::art
