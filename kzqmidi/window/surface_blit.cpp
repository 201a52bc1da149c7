/*
 * Copies part of a software surface to a device context. The part is clipped and packed into an
 * in-memory bitmap, which becomes a GDI bitmap, is selected into a temporary memory context and is
 * copied with BitBlt. The GDI objects live only for the duration of one blitSurface call.
 */
#include "window/surface_blit.h"

#include <algorithm>

namespace kzqmidi {
namespace {

constexpr std::size_t headerSize = 40;

void putLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value,
                     int width) {
    for (int i = 0; i < width; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A part wholly outside the surface gives right below left or bottom below top, so callers must
// check for that or clamp the size.
Rect clipped(const Surface& surface, const Rect& part) {
    return {std::max(part.left, 0), std::max(part.top, 0), std::min(part.right, surface.width),
            std::min(part.bottom, surface.height)};
}

} // namespace

std::vector<std::uint8_t> packedDibOf(const Surface& surface, const Rect& part) {
    const Rect area = clipped(surface, part);
    const int width = std::max(area.right - area.left, 0);
    const int height = std::max(area.bottom - area.top, 0);
    // Rows are padded to a multiple of 4 bytes, as the format requires: a width of 5 needs 15
    // bytes and takes 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    // The zero fill also sets the header fields not written below, among them the compression
    // field, where 0 means uncompressed.
    std::vector<std::uint8_t> bytes(headerSize + stride * static_cast<std::size_t>(height), 0);
    putLittleEndian(bytes, 0, headerSize, 4);
    putLittleEndian(bytes, 4, static_cast<std::uint32_t>(width), 4);
    // A negative height stores the rows from the top.
    putLittleEndian(bytes, 8, static_cast<std::uint32_t>(-height), 4);
    putLittleEndian(bytes, 12, 1, 2);
    putLittleEndian(bytes, 14, 24, 2);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = bytes.data() + headerSize + stride * static_cast<std::size_t>(y);
        for (int x = 0; x < width; ++x) {
            const Rgb colour = surface.at(area.left + x, area.top + y);
            row[3 * x] = colour.blue;
            row[3 * x + 1] = colour.green;
            row[3 * x + 2] = colour.red;
        }
    }
    return bytes;
}

bool blitSurface(HDC target, const Surface& surface, const Rect& part) {
    const Rect area = clipped(surface, part);
    // Nothing to copy counts as success; false is kept for GDI failures.
    if (area.right <= area.left || area.bottom <= area.top)
        return true;
    const std::vector<std::uint8_t> dib = packedDibOf(surface, area);
    HBITMAP bitmap = CreateBitmapFromDib(dib.data(), dib.size());
    if (bitmap == nullptr)
        return false;
    HDC memory = CreateCompatibleDC(target);
    if (memory == nullptr) {
        DeleteObject(bitmap);
        return false;
    }
    HGDIOBJ previous = SelectObject(memory, bitmap);
    // The source starts at 0, 0 because the bitmap holds just the clipped part, not the whole
    // surface.
    const BOOL copied = BitBlt(target, area.left, area.top, area.right - area.left,
                               area.bottom - area.top, memory, 0, 0, SRCCOPY);
    // The bitmap must be out of the context before it is deleted, as GDI does not delete a bitmap
    // that is still selected.
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return copied != FALSE;
}

} // namespace kzqmidi
