// Where the library's JACK output puts messages inside a cycle, as an outside client sees
// them on the test server.
#include "core/jack_output_port.h"
#include "jack_peer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <thread>

namespace midilib::test {
namespace {

using namespace std::chrono_literals;
using Block = std::vector<std::uint8_t>;

const Block kSingleEdit = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x64, 0x58, 0xF7};
const Block kNoteOn = {0x90, 60, 100};
constexpr auto kPause = 25ms;
constexpr int kMessages = 24;

struct PlacementCase {
    const char* name;
    Block message;
    bool keepsItsPause; // also when the server has skipped a cycle in between
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

class JackPlacement : public ::testing::TestWithParam<PlacementCase> {};

// Each message is sent a pause after the one before had been handed over, at a slightly
// different moment of the cycle each time.
TEST_P(JackPlacement, MessagesKeepTheirDistancesAndArriveInsideTheCycle) {
    JackPeer module(uniqueName("module"));
    JackOutputPort port(uniqueName("placement"), module.inputName());
    auto handedOver = std::chrono::steady_clock::now();
    for (int i = 0; i < kMessages; ++i) {
        std::this_thread::sleep_until(handedOver + kPause +
                                      std::chrono::microseconds(290 * (i % 9)));
        port.send(GetParam().message);
        handedOver = std::chrono::steady_clock::now();
    }
    ASSERT_TRUE(module.waitFor(kMessages, 2s));
    const auto got = module.received();
    ASSERT_EQ(got.size(), static_cast<std::size_t>(kMessages));
    // Rounding down to a frame (48 kHz) and the server's estimate of its period, which
    // moves by microseconds from one cycle to the next.
    const double slackMicros = 1e6 / 48000 + 80;
    for (int i = 1; i < kMessages; ++i) {
        EXPECT_EQ(got[i].bytes, GetParam().message);
        if (!GetParam().keepsItsPause) {
            continue;
        }
        EXPECT_GE(static_cast<double>(got[i].frameMicros - got[i - 1].frameMicros),
                  25'000 - slackMicros)
            << "message " << i << " came closer than its pause";
    }
    const auto inside =
        std::count_if(got.begin(), got.end(), [](const Received& r) { return r.offset != 0; });
    // Late ones go first in their cycle; most are not late.
    EXPECT_GE(inside, kMessages / 4) << "messages wait for the start of a cycle";
}

INSTANTIATE_TEST_SUITE_P(Messages, JackPlacement,
                         ::testing::Values(PlacementCase{"SystemExclusive", kSingleEdit, true},
                                           PlacementCase{"NoteOn", kNoteOn, false}),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace midilib::test
