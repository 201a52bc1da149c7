// Ports, routing and Thru through a real JACK server, recorded by an outside JACK client.
#include "../support/gs_reset.h"
#include "core/jack_source.h"
#include "jack_rig.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <jack/jack.h>
#include <thread>

namespace midilib::test {
namespace {

using namespace std::chrono_literals;

const Block kSingleEdit = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x64, 0x58, 0xF7};
const Block kGsReset = test_support::gsReset();

TEST(JackPorts, ASysExArrivesByteForByte) {
    JackPeer module(uniqueName("module"));
    JackRig rig;
    rig.choose({module.inputName()});
    ASSERT_TRUE(rig.open()) << rig.engine.errors().peek().text;
    ASSERT_TRUE(rig.engine.routeSysEx(0));
    ASSERT_TRUE(rig.engine.sendSysEx(kSingleEdit));
    ASSERT_TRUE(module.waitFor(1, 2s));
    const auto got = module.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].bytes, kSingleEdit);
}

// The gap is built from two parts, the time sendSysEx() itself takes and the sleep after it, and
// is then measured on the peer's clock rather than the sender's.
TEST(JackPorts, PacedSendsKeepTheirGapsAtTheModule) {
    JackPeer module(uniqueName("module"));
    JackRig rig;
    rig.choose({module.inputName()});
    ASSERT_TRUE(rig.open());
    std::vector<Block> stream = {kGsReset};
    // Five messages of 11 bytes that differ only in their seventh byte, 0x11 to 0x15, so a swapped
    // or lost one shows in the comparison below.
    for (std::uint8_t part = 0; part < 5; ++part) {
        stream.push_back({0xF0, 0x41, 0x10, 0x42, 0x12, 0x40,
                          static_cast<std::uint8_t>(0x11 + part), 0x02, 0x00, 0x00, 0xF7});
    }
    for (std::size_t i = 0; i < stream.size(); ++i) {
        // At MIDI's 3125 bytes a second, 11 bytes need 3.52 ms on the cable.
        const auto before = std::chrono::steady_clock::now();
        ASSERT_TRUE(rig.engine.sendSysEx(stream[i]));
        EXPECT_GE(std::chrono::steady_clock::now() - before, 11 * kMidiCableByteTime)
            << "the call returns once the bytes can have left the cable";
        std::this_thread::sleep_for(i == 0 ? 50ms : 25ms);
    }
    ASSERT_TRUE(module.waitFor(stream.size(), 2s));
    const auto got = module.received();
    for (std::size_t i = 0; i < stream.size(); ++i) {
        EXPECT_EQ(got[i].bytes, stream[i]) << i;
    }
    // The gap before message 1 is the one after the first message, where the loop slept 50 ms; the
    // later ones had 25 ms.
    for (std::size_t i = 1; i < stream.size(); ++i) {
        EXPECT_GE(got[i].micros - got[i - 1].micros, i == 1 ? 50'000 : 25'000) << i;
    }
}

// The one peer stands at both ends, as the chosen output and as the chosen input. Its connections
// are looked at right after open() returns, with no wait, because a program may send at once.
TEST(JackPorts, PortsOpenOnlyOnceTheServerRunsTheirConnections) {
    JackPeer keyboard(uniqueName("keyboard"));
    JackRig rig;
    rig.choose({keyboard.inputName()}, keyboard.outputName());
    ASSERT_TRUE(rig.open()) << rig.engine.errors().peek().text;
    EXPECT_TRUE(keyboard.inputConnected()) << "a message sent now would be lost";
    EXPECT_TRUE(keyboard.outputConnected()) << "a message played now would be lost";
}

TEST(JackPorts, ShortMessagesGoToTheChosenPort) {
    JackPeer first(uniqueName("first"));
    JackPeer second(uniqueName("second"));
    JackRig rig;
    rig.choose({first.inputName(), second.inputName()});
    ASSERT_TRUE(rig.open());
    for (int port = 0; port < 2; ++port) {
        ASSERT_TRUE(rig.engine.routeShortMessages(port));
        // One message on each of the 16 channels, so each port gets 16 in its turn.
        for (std::uint8_t status = 0xB0; status <= 0xBF; ++status) {
            ASSERT_TRUE(rig.engine.sendShort(status, 64, 0));
        }
    }
    // The route still points at port 1 from the last pass, so the second peer ends with 17
    // messages and the first stays at 16.
    ASSERT_TRUE(rig.engine.sendShort(0xC3, 5, 0));
    for (JackPeer* peer : {&first, &second}) {
        ASSERT_TRUE(peer->waitFor(16, 2s));
    }
    // waitFor() returns at 16, so this pause lets the 17th message arrive, and also any that went
    // to the wrong port.
    std::this_thread::sleep_for(50ms);
    const auto got = first.received();
    ASSERT_EQ(got.size(), 16u);
    EXPECT_EQ(got[15].bytes, (Block{0xBF, 64, 0}));
    const auto other = second.received();
    ASSERT_EQ(other.size(), 17u);
    EXPECT_EQ(other[16].bytes, (Block{0xC3, 5})) << "a program change is two bytes";
}

TEST(JackPorts, ThruPassesANoteAndASysExAndStaysOnWhenThePortsClose) {
    JackPeer keyboard(uniqueName("keyboard"));
    JackPeer module(uniqueName("module"));
    JackRig rig;
    rig.choose({module.inputName()}, keyboard.outputName());
    ASSERT_TRUE(rig.open());
    ASSERT_TRUE(rig.engine.thruOn(0)) << rig.engine.errors().peek().text;
    keyboard.send({0x90, 60, 100});
    keyboard.send(kSingleEdit);
    ASSERT_TRUE(module.waitFor(2, 2s));
    // This closes the engine's own ports while Thru is on; the note off sent next has to come
    // through Thru alone.
    ASSERT_TRUE(rig.engine.close());
    keyboard.send({0x80, 60, 0});
    ASSERT_TRUE(module.waitFor(3, 2s)) << "Thru keeps its ports while the others close";
    const auto got = module.received();
    EXPECT_EQ(got[0].bytes, (Block{0x90, 60, 100}));
    EXPECT_EQ(got[1].bytes, kSingleEdit);
    EXPECT_EQ(got[2].bytes, (Block{0x80, 60, 0}));
    ASSERT_TRUE(rig.engine.thruOff());
    keyboard.send({0x90, 61, 100});
    // An absence cannot be waited for, so the test gives the note time to arrive and then checks
    // that the count is still 3.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(module.received().size(), 3u);
}

// One output that cannot open keeps nothing from the others: it is told once a run, as a
// notice that makes no call fail, and what is routed to it goes nowhere.
TEST(JackPorts, AnOutputThatCannotOpenIsToldOnceAndTheOthersStillGetTheirMessages) {
    // Both orders are tried, so that neither a missing first output nor a missing last one
    // disturbs the other. The kept output is port 1 when the gone one comes first, otherwise port
    // 0.
    for (const bool goneFirst : {false, true}) {
        JackPeer kept(uniqueName("kept"));
        auto gone = std::make_unique<JackPeer>(uniqueName("gone"));
        const std::string goneName = gone->inputName();
        const int keptPort = goneFirst ? 1 : 0;
        JackRig rig;
        rig.choose(goneFirst ? std::vector<std::string>{goneName, kept.inputName()}
                             : std::vector<std::string>{kept.inputName(), goneName});
        // The peer leaves only after the choice, since choose() needs to find the port by name;
        // open() is then the first to miss it.
        gone.reset();
        ASSERT_TRUE(rig.open()) << goneFirst;
        EXPECT_EQ(rig.engine.errors().peek().code, ErrorCode::None) << "the open succeeded";
        // peek() has just shown no error, yet this call returns the notice: a notice is reported
        // apart from the errors that make a call fail. Taking it also removes it, so the next call
        // finds nothing.
        const PendingError notice = rig.engine.errors().takeErrorOrNotice();
        EXPECT_EQ(notice.code, ErrorCode::PortOpenFailed);
        EXPECT_NE(notice.text.find("\"" + goneName + "\""), std::string::npos) << notice.text;
        EXPECT_EQ(rig.engine.errors().takeErrorOrNotice().code, ErrorCode::None)
            << "the text is given once";

        ASSERT_TRUE(rig.engine.routeShortMessages(keptPort));
        // 1 - keptPort is the output that did not open: port 1 when the kept one is 0, and port 0
        // when it is 1. Short messages and System Exclusive are routed separately, so one goes to
        // each output.
        ASSERT_TRUE(rig.engine.routeSysEx(1 - keptPort));
        EXPECT_TRUE(rig.engine.sendShort(0x90, 60, 100));
        EXPECT_TRUE(rig.engine.sendSysEx(kSingleEdit)) << "to the output that did not open";
        ASSERT_TRUE(kept.waitFor(1, 2s));
        EXPECT_EQ(kept.received()[0].bytes, (Block{0x90, 60, 100}));

        // A second open in the same run meets the same missing port and still succeeds, but leaves
        // no new notice.
        ASSERT_TRUE(rig.engine.close());
        ASSERT_TRUE(rig.open());
        EXPECT_EQ(rig.engine.errors().takeErrorOrNotice().code, ErrorCode::None)
            << "told once a run";
        ASSERT_TRUE(rig.engine.close());
    }
}

// Here the only chosen output is gone, so open() fails with an error that names the port, unlike
// the notice given when another output still opens. The earlier successful open must not hide
// this.
TEST(JackPorts, APortThatWentAwayAfterAnEarlierOpenFailsTheNextOpen) {
    auto module = std::make_unique<JackPeer>(uniqueName("module"));
    const std::string name = module->inputName();
    JackRig rig;
    rig.choose({name});
    ASSERT_TRUE(rig.open());
    ASSERT_TRUE(rig.engine.close());
    module.reset();
    EXPECT_FALSE(rig.open());
    const PendingError error = rig.engine.errors().take();
    EXPECT_EQ(error.code, ErrorCode::PortOpenFailed);
    EXPECT_NE(error.text.find(name), std::string::npos) << error.text;
}

TEST(JackPorts, APortIsFoundAgainByNameAfterItsNumberChanged) {
    auto before = std::make_unique<JackPeer>(uniqueName("before"));
    JackPeer module(uniqueName("module"));
    PortNames saved;
    std::string text;
    {
        // The first rig lives only in this block, so its engine is gone before the port list
        // changes; only the saved names and the configuration text outlive it.
        JackRig first;
        first.choose({module.inputName()});
        saved = first.engine.chosenPorts();
        text = saved.config;
    }
    before.reset(); // every port after it moves down by one
    // The new engine starts from the changed port list, while the text still holds the numbers of
    // the old one. The saved names have to lead it to the module.
    Engine restarted(jackCatalog());
    ASSERT_TRUE(restarted.applyConfig(text, saved));
    ASSERT_EQ(restarted.chosenPorts().outputs, std::vector<std::string>{module.inputName()});
    ASSERT_TRUE(restarted.open({}));
    ASSERT_TRUE(restarted.sendSysEx(kSingleEdit));
    ASSERT_TRUE(module.waitFor(1, 2s));
}

// Other programs' ports come and go all the time; one that stays is in every listing.
TEST(JackPorts, APortThatStaysIsListedWhilePortsBeforeItComeAndGo) {
    jack_client_t* other =
        jack_client_open(uniqueName("other").c_str(), JackNoStartServer, nullptr);
    ASSERT_NE(other, nullptr);
    // Called first by the test and afterwards only by the churn thread, which has the client's
    // three ports to itself until it is joined.
    auto registerPorts = [other] {
        std::vector<jack_port_t*> ports;
        for (const char* name : {"a", "b", "c"}) {
            ports.push_back(
                jack_port_register(other, name, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0));
        }
        return ports;
    };
    std::vector<jack_port_t*> ports = registerPorts(); // before the module's in the server's list
    JackPeer module(uniqueName("module"));
    std::atomic<bool> stop = false;
    std::thread churn([&] {
        // Each round takes all three ports away and registers them again, so the server's list
        // keeps changing while the loop below reads it.
        while (!stop) {
            for (jack_port_t* port : ports) {
                jack_port_unregister(other, port);
            }
            ports = registerPorts();
        }
    });
    JackSource source;
    int missed = 0;
    for (int i = 0; i < 200; ++i) {
        const auto names = source.outputNames();
        // Misses are counted here and checked after the join. A fatal assertion inside the loop
        // would leave the test with the thread still joinable, and destroying such a std::thread
        // ends the program.
        missed += std::find(names.begin(), names.end(), module.inputName()) == names.end();
    }
    // The thread must have finished before the client is closed, since it registers and
    // unregisters ports on that client.
    stop = true;
    churn.join();
    jack_client_close(other);
    EXPECT_EQ(missed, 0);
}

} // namespace
} // namespace midilib::test
