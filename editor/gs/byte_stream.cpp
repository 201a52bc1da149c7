/*
 * Reads bytes from a span the caller must keep alive, and collects written bytes in a growing
 * vector.
 */
#include "byte_stream.h"

namespace gs {

std::optional<std::uint8_t> MemoryReader::read() {
    if (position_ >= data_.size()) {
        return std::nullopt;
    }
    return data_[position_++];
}

bool MemoryWriter::write(std::uint8_t byte) {
    bytes_.push_back(byte);
    return true;
}

} // namespace gs
