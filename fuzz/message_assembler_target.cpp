// libFuzzer target: the incoming-message assembler on any bytes, in any packets. The first
// byte seeds where the packets are cut. Whatever the cuts, the messages are the same; each
// is whole (a status byte and its data bytes, a real-time byte alone, or System Exclusive
// from F0 to F7 with only data bytes and real-time bytes taken out), and none is longer
// than the assembler keeps. The same holds when the packets are a port's events of whole
// messages, without running status from one to the next.
#include "core/message_assembler.h"
#include "fuzz_check.h"

#include <span>
#include <vector>

namespace {

using Message = std::vector<std::uint8_t>;

std::size_t lengthOf(std::uint8_t status) {
    if (status < 0xF0) {
        const std::uint8_t kind = status & 0xF0;
        return kind == 0xC0 || kind == 0xD0 ? 2 : 3;
    }
    return status == 0xF1 || status == 0xF3 ? 2 : status == 0xF2 ? 3 : 1;
}

void checkWhole(const Message& message) {
    FUZZ_CHECK(!message.empty() && message.front() >= 0x80);
    if (message.front() == 0xF0) {
        FUZZ_CHECK(message.size() >= 2 && message.back() == 0xF7);
        FUZZ_CHECK(message.size() <= midilib::MessageAssembler::kMaxSysExLength);
        for (std::size_t i = 1; i + 1 < message.size(); ++i) {
            FUZZ_CHECK(message[i] < 0x80);
        }
        return;
    }
    FUZZ_CHECK(message.front() != 0xF7 && message.front() != 0xF4 && message.front() != 0xF5);
    FUZZ_CHECK(message.size() == lengthOf(message.front()));
    for (std::size_t i = 1; i < message.size(); ++i) {
        FUZZ_CHECK(message[i] < 0x80);
    }
}

enum class Packets { Stream, Events };

std::vector<Message> assemble(std::span<const std::uint8_t> bytes, std::uint32_t cuts,
                              Packets packets = Packets::Stream) {
    midilib::MessageAssembler assembler;
    std::vector<Message> messages;
    const auto keep = [&](midilib::Bytes message) {
        messages.emplace_back(message.begin(), message.end());
    };
    if (cuts == 0) {
        assembler.feed(bytes, keep);
        return messages;
    }
    while (!bytes.empty()) {
        cuts = cuts * 1103515245u + 12345u;
        const std::size_t packet = 1 + (cuts >> 16) % 17;
        const auto piece = bytes.first(std::min(packet, bytes.size()));
        // Each packet in a block of its own size, so that a read past it is caught.
        const std::vector<std::uint8_t> exact(piece.begin(), piece.end());
        if (packets == Packets::Stream) {
            assembler.feed(exact, keep);
        } else {
            assembler.feedEvent(exact, keep);
        }
        bytes = bytes.subspan(piece.size());
    }
    return messages;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const std::vector<Message> whole = assemble(bytes, 0);
    for (const Message& message : whole) {
        checkWhole(message);
    }
    FUZZ_CHECK(assemble(bytes, data[0] | 0x100u) == whole);
    for (const Message& message : assemble(bytes, data[0] | 0x100u, Packets::Events)) {
        checkWhole(message);
    }
    return 0;
}
