// Thru under a flood at its input: notes at ten times the cable's rate, and a System
// Exclusive message that never ends. Every note still passes, in order, and what the
// endless message sent is dropped instead of being kept.
#include "core/message_assembler.h"
#include "jack_rig.h"

#include <gtest/gtest.h>
#include <thread>

namespace midilib::test {
namespace {

using namespace std::chrono_literals;

// Ten notes a millisecond: ten times the 3125 bytes a second a cable carries.
constexpr int kNotesPerMillisecond = 10;
constexpr int kMilliseconds = 1000;
constexpr std::size_t kPieceSize = 2048;

Block note(int i) {
    return {0x90, static_cast<std::uint8_t>(i % 128), static_cast<std::uint8_t>(1 + i % 127)};
}

TEST(JackFlood, EveryNotePassesThruWhileASysExWithoutEndFloodsTheInput) {
    JackPeer keyboard(uniqueName("flood-keyboard"));
    JackPeer module(uniqueName("flood-module"));
    JackRig rig;
    rig.choose({module.inputName()}, keyboard.outputName());
    ASSERT_TRUE(rig.open());
    ASSERT_TRUE(rig.engine.thruOn(0)) << rig.engine.errors().peek().text;

    // The message starts, and its data keeps coming between the notes.
    keyboard.send({0xF0, 0x41, 0x10, 0x42, 0x12});
    int notes = 0;
    for (int ms = 0; ms < kMilliseconds; ++ms) {
        for (int i = 0; i < kNotesPerMillisecond; ++i) {
            keyboard.send(note(notes++));
        }
        keyboard.send(Block(kPieceSize, 0x11));
        std::this_thread::sleep_for(1ms);
    }
    // Then it starts again and only its data comes, far more than is kept, before its end.
    keyboard.send({0xF0, 0x41});
    const std::size_t endless = 2 * MessageAssembler::kMaxSysExLength;
    for (std::size_t sent = 0; sent < endless; sent += kPieceSize) {
        keyboard.send(Block(kPieceSize, 0x22));
        if (sent % (4 * kPieceSize) == 0) {
            std::this_thread::sleep_for(1ms);
        }
    }
    keyboard.send({0xF7});
    keyboard.send(note(notes++));

    ASSERT_TRUE(module.waitFor(static_cast<std::size_t>(notes), 10s))
        << module.received().size() << " of " << notes << " notes arrived";
    std::this_thread::sleep_for(100ms);
    const auto got = module.received();
    ASSERT_EQ(got.size(), static_cast<std::size_t>(notes)) << "nothing of the endless message";
    for (int i = 0; i < notes; ++i) {
        ASSERT_EQ(got[static_cast<std::size_t>(i)].bytes, note(i)) << "note " << i;
    }
}

} // namespace
} // namespace midilib::test
