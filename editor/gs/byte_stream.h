// The byte readers and writers that the patch engine reads and writes files through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace gs {

class ByteReader {
public:
    virtual ~ByteReader() = default;
    // The next byte, or none at the end of the data.
    virtual std::optional<std::uint8_t> read() = 0;
};

class ByteWriter {
public:
    virtual ~ByteWriter() = default;
    // False when the byte could not be written.
    virtual bool write(std::uint8_t byte) = 0;
};

class MemoryReader final : public ByteReader {
public:
    explicit MemoryReader(std::span<const std::uint8_t> data) : data_(data) {}
    std::optional<std::uint8_t> read() override;
    std::size_t position() const { return position_; }

private:
    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
};

class MemoryWriter final : public ByteWriter {
public:
    bool write(std::uint8_t byte) override;
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace gs
