// Timing figures of MIDILib: sequencer lateness, Thru latency, paced System Exclusive.
// Plain program: it prints the figures. The JACK parts run when JACK_DEFAULT_SERVER names
// a running server (bench/run.sh starts one).
#include "core/engine.h"
#include "core/jack_output_port.h"
#include "core/sequencer.h"
#include "jack_peer.h"
#include "jack_rig.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <rtmidi/RtMidi.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using midilib::Bytes;

// Stamps every message with the steady clock as the library hands it over.
class StampPort : public midilib::OutputPort {
public:
    // A byte time of zero, the default, describes a port without wire time; pacedSendInLibrary()
    // passes the cable's rate instead.
    explicit StampPort(std::chrono::microseconds byteTime = {}) : byteTime_(byteTime) {
        stamps_.reserve(1 << 20);
    }
    // The time is read before the mutex is taken, so a wait for the lock does not count as
    // lateness. The bytes themselves are ignored: callers match stamps to messages by their order
    // alone.
    void send(Bytes) override {
        const auto now = Clock::now();
        std::lock_guard lock(mutex_);
        stamps_.push_back(now);
    }
    std::chrono::microseconds byteTime() const override { return byteTime_; }
    // Hands over the stamps gathered so far and leaves the port empty, so a port used for several
    // runs starts each one at index 0. The new vector is allocated before the lock is taken, which
    // keeps the lock as short as a swap.
    std::vector<Clock::time_point> take() {
        std::vector<Clock::time_point> taken;
        taken.reserve(1 << 20); // so that send() never grows the vector while timed
        std::lock_guard lock(mutex_);
        std::swap(taken, stamps_);
        return taken;
    }

private:
    std::chrono::microseconds byteTime_;
    std::mutex mutex_;
    std::vector<Clock::time_point> stamps_;
};

// One output and one input that the benchmark drives itself.
class BenchSource : public midilib::PortSource {
public:
    // The source keeps a bare pointer to the caller's handler variable and writes through it in
    // openInput(), so that variable must outlive the source and whatever owns it.
    BenchSource(std::shared_ptr<StampPort> out, midilib::InputHandler* in)
        : out_(std::move(out)), in_(in) {}
    std::vector<std::string> outputNames() override { return {"bench out"}; }
    std::vector<std::string> inputNames() override { return {"bench in"}; }
    // The caller gets sole ownership of a small forwarding port, while the StampPort behind it
    // stays shared with the benchmark, which can still read the stamps afterwards.
    std::unique_ptr<midilib::OutputPort> openOutput(const std::string&) override {
        struct Shared : midilib::OutputPort {
            std::shared_ptr<StampPort> port;
            void send(Bytes m) override { port->send(m); }
            std::chrono::microseconds byteTime() const override { return port->byteTime(); }
        };
        auto shared = std::make_unique<Shared>();
        shared->port = out_;
        return shared;
    }
    // Moves the library's handler out to the benchmark's variable, so that a plain function call
    // stands in for an arriving message. The returned port is a bare base object that delivers
    // nothing itself.
    std::unique_ptr<midilib::InputPort> openInput(const std::string&,
                                                  midilib::InputHandler handler) override {
        *in_ = std::move(handler);
        return std::make_unique<midilib::InputPort>();
    }

private:
    std::shared_ptr<StampPort> out_;
    midilib::InputHandler* in_;
};

// The median, the 99th percentile and the largest value, in the unit of the values given; the
// callers here pass microseconds.
struct Stats {
    double p50, p99, max;
};

// Needs at least one value, since both the index and back() read an element. The list is taken by
// value, so sorting leaves the caller's order alone. The rank is cut down to a whole index: with
// 20000 values, p99 is 0.99 * 19999 = 19799.01, so index 19799.
Stats statsOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    auto at = [&](double q) { return values[static_cast<std::size_t>(q * (values.size() - 1))]; };
    return {at(0.5), at(0.99), values.back()};
}

// Counts the processor time of the calling thread alone: sleeping adds almost nothing, and work
// done on other threads does not appear.
double cpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// 8 tracks of 32nd notes, each track offset by a few ticks, and a tempo change every beat.
std::vector<midilib::test::Block> denseSong(int beats) {
    using midilib::test::TimedBytes;
    std::vector<midilib::test::Block> tracks;
    std::vector<TimedBytes> conductor;
    // Microseconds per quarter note, as the tempo event carries them: 300000 is 200 beats a
    // minute, 600000 is 100. Four beats together last 1.725 s.
    const std::uint32_t tempos[] = {300000, 450000, 600000, 375000};
    for (int b = 0; b < beats; ++b) {
        const std::uint32_t t = tempos[b % 4];
        // The first tempo stands at tick 0 and the others follow 480 ticks apart, one beat at the
        // division of 480 that the callers give buildSong(). The tempo goes out as three bytes,
        // highest first: 300000 becomes 04 93 E0.
        conductor.push_back({b == 0 ? 0u : 480u,
                             {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(t >> 16),
                              static_cast<std::uint8_t>(t >> 8), static_cast<std::uint8_t>(t)}});
    }
    // The track's end comes a whole beat after the last tempo change, so that the last tempo lasts
    // a beat too.
    conductor.push_back({480, {0xFF, 0x2F, 0x00}});
    tracks.push_back(midilib::test::track(conductor));
    for (std::uint8_t ch = 0; ch < 8; ++ch) {
        std::vector<TimedBytes> events;
        // The program change carries the track's offset, and the first note follows it without
        // delay. Offsets run from 0 to 49 ticks, less than the 60 of a note, so notes of two
        // tracks never start on the same tick.
        events.push_back(
            {static_cast<std::uint32_t>(ch * 7), {static_cast<std::uint8_t>(0xC0 | ch), ch}});
        // Eight notes of 60 ticks fill a beat of 480, so four beats give 32 notes per track.
        for (int n = 0; n < beats * 8; ++n) {
            // Keys stay within 48 to 83, wrapping after 36 steps: channel 3 at n = 30 gives 48 +
            // 39 % 36 = 51.
            const std::uint8_t key = static_cast<std::uint8_t>(48 + (n + ch * 3) % 36);
            events.push_back({0, {static_cast<std::uint8_t>(0x90 | ch), key, 90}});
            // The next note starts with delta 0, so it falls on the same tick as this note off,
            // which comes first in the track.
            events.push_back({60, {static_cast<std::uint8_t>(0x80 | ch), key, 0}});
        }
        events.push_back({0, {0xFF, 0x2F, 0x00}});
        tracks.push_back(midilib::test::track(events));
    }
    return tracks;
}

// Plays the song once from its start to its end; the sequencer is kept for its song and
// its start time.
std::unique_ptr<midilib::Sequencer> playToEnd(midilib::Song song,
                                              std::shared_ptr<midilib::OutputPort> port) {
    // The callback below captures these three by reference, so they have to live until the
    // sequencer has been joined.
    std::mutex mutex;
    std::condition_variable done;
    bool stopped = false;
    auto sequencer = std::make_unique<midilib::Sequencer>(
        std::move(song), 0, std::vector{std::move(port)}, [&](const midilib::PlaybackEnd&) {
            // Notifying with the lock held keeps the waiting thread inside wait() until the
            // callback has finished with the condition variable.
            std::lock_guard lock(mutex);
            stopped = true;
            done.notify_all();
        });
    sequencer->start();
    {
        std::unique_lock lock(mutex);
        // The predicate covers an end that is reported before this thread starts waiting, as well
        // as spurious wakeups.
        done.wait(lock, [&] { return stopped; });
    }
    sequencer->join();
    return sequencer;
}

void sequencerLateness() {
    const auto tracks = denseSong(4);
    // The spans only point into the tracks, which therefore have to stay alive while songs are
    // built from them.
    std::vector<std::span<const std::uint8_t>> spans(tracks.begin(), tracks.end());
    auto port = std::make_shared<StampPort>();
    std::vector<double> first, last, all;
    constexpr int kLoops = 100;
    for (int loop = 0; loop < kLoops; ++loop) {
        // The same port serves all the loops; take() empties it after each, so that stamp i
        // belongs to event i of this loop. The sequencer is held because the events reference
        // below points into its song.
        const auto sequencer = playToEnd(*midilib::buildSong(480, spans), port);
        const auto stamps = port->take();
        const auto& events = sequencer->song().events;
        std::vector<double> late;
        // Pairs events and stamps by index, which relies on one send per event in song order. The
        // shorter list sets the end, so an event without a stamp is left out of the figures.
        for (std::size_t i = 0; i < events.size() && i < stamps.size(); ++i) {
            // An event's time counts from the start of the song, so the due time is songStart()
            // plus that offset. A positive result means late, a negative one early.
            const auto due = sequencer->songStart() + std::chrono::nanoseconds(events[i].nanos);
            late.push_back(std::chrono::duration<double, std::micro>(stamps[i] - due).count());
        }
        all.insert(all.end(), late.begin(), late.end());
        // Prints loops 1, 26, 51, 76 and 100, enough to see whether lateness grows during the run.
        if (loop % 25 == 0 || loop == kLoops - 1) {
            const Stats s = statsOf(late);
            std::printf("  loop %3d: p50 %6.1f us  p99 %6.1f us  max %7.1f us\n", loop + 1, s.p50,
                        s.p99, s.max);
        }
        if (loop == 0) {
            first = late;
            std::printf("song: %zu events over %.3f s per loop, %d loops\n", events.size(),
                        events.back().nanos * 1e-9, kLoops);
        }
        if (loop == kLoops - 1) {
            last = late;
        }
    }
    // Pointers keep the initializer list from copying the lists; statsOf() then takes its own copy
    // to sort.
    for (auto [name, values] : {std::pair{"loop 1", &first}, std::pair{"loop 100", &last},
                                std::pair{"all loops", &all}}) {
        const Stats s = statsOf(*values);
        std::printf("sequencer lateness %-9s p50 %7.1f us  p99 %7.1f us  max %8.1f us\n", name,
                    s.p50, s.p99, s.max);
    }
}

void thruInLibrary() {
    auto port = std::make_shared<StampPort>();
    // Declared ahead of the catalog and the engine, so it is destroyed after them: the source
    // inside them holds its address.
    midilib::InputHandler input;
    midilib::PortCatalog catalog;
    catalog.addSource(std::make_unique<BenchSource>(port, &input));
    midilib::Engine engine(std::move(catalog));
    engine.applyConfig("D0,0", {});
    engine.open({});
    // The handler must have been filled by openInput() before the loop calls it, so configuring,
    // opening and starting Thru all come first.
    engine.thruOn(0);
    std::vector<Clock::time_point> sent;
    const std::uint8_t note[] = {0x90, 60, 100};
    for (int i = 0; i < 20000; ++i) {
        // The start time is taken before the handler is called, so the handler's own work is part
        // of the latency.
        sent.push_back(Clock::now());
        input(note);
        // A pause of at least 100 us follows every 64th message, starting with the first, which
        // makes 313 pauses in 20000 messages and breaks the stream into bursts.
        if (i % 64 == 0) {
            std::this_thread::sleep_for(100us);
        }
    }
    const auto got = port->take();
    std::vector<double> latency;
    // The i-th stamp is compared with the i-th call, which holds as long as Thru passes each note
    // once and in order.
    for (std::size_t i = 0; i < got.size(); ++i) {
        latency.push_back(std::chrono::duration<double, std::micro>(got[i] - sent[i]).count());
    }
    const Stats s = statsOf(latency);
    std::printf("thru added latency (input handler to output port) p50 %.2f us  p99 %.2f us  "
                "max %.1f us\n",
                s.p50, s.p99, s.max);
}

void pacedSendInLibrary() {
    auto port = std::make_shared<StampPort>(midilib::kMidiCableByteTime);
    midilib::InputHandler input;
    midilib::PortCatalog catalog;
    catalog.addSource(std::make_unique<BenchSource>(port, &input));
    midilib::Engine engine(std::move(catalog));
    engine.applyConfig("D0,65535", {});
    engine.open({});
    // A data set message whose last byte but one is the checksum: address and data add up to 0x40
    // + 0x00 + 0x04 + 0x64 = 168, 168 % 128 is 40, and 128 - 40 is 88, or 0x58. A change of
    // address or data needs a new checksum.
    const std::vector<std::uint8_t> edit = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40,
                                            0x00, 0x04, 0x64, 0x58, 0xF7};
    const double cpuStart = cpuSeconds();
    const auto wallStart = Clock::now();
    std::vector<Clock::time_point> returned;
    for (int i = 0; i < 100; ++i) {
        engine.sendSysEx(edit);
        // Taken as soon as the call returns, ahead of the pause, so that the difference from the
        // port's stamp shows how long the call held its caller.
        returned.push_back(Clock::now());
        std::this_thread::sleep_for(25ms); // the editor's pause after each message
    }
    const double cpu = cpuSeconds() - cpuStart;
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    const auto stamps = port->take();
    // A MIDI cable sends 10 bits per byte at 31250 bits a second, 320 us each, so 11 bytes take
    // 3520 us.
    const double wire = 11 * 320.0;
    std::vector<double> silence, overPause;
    for (std::size_t i = 1; i < stamps.size(); ++i) {
        // Two hand-overs lie apart by the wire time, the pause and any delay. A gap of 28600 us
        // leaves 25080 us of silence, which is 80 us over the pause.
        const double gap =
            std::chrono::duration<double, std::micro>(stamps[i] - stamps[i - 1]).count();
        silence.push_back(gap - wire);
        overPause.push_back(gap - wire - 25000);
    }
    std::vector<double> wireWait;
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        // A call that blocks for the whole message comes out close to the wire time printed beside
        // it.
        wireWait.push_back(
            std::chrono::duration<double, std::micro>(returned[i] - stamps[i]).count());
    }
    const Stats s = statsOf(overPause);
    const Stats w = statsOf(wireWait);
    std::printf("paced send, 100 x 11 bytes with a 25 ms pause: silence after each message "
                "minus the pause: p50 %.0f us  p99 %.0f us  max %.0f us (min %.0f us)\n",
                s.p50, s.p99, s.max, *std::min_element(overPause.begin(), overPause.end()));
    std::printf("paced send: ordinal 42 returns %.0f us (p50) after handing over; wire time "
                "%.0f us\n",
                w.p50, wire);
    // The wall time includes the 100 pauses, at least 2.5 s, so the percentage is the load of an
    // editor that sends at this pace.
    std::printf("paced send: CPU %.2f ms over %.2f s wall (%.4f %%)\n", cpu * 1e3, wall,
                100 * cpu / wall);
}

void jackFigures() {
    if (std::getenv("JACK_DEFAULT_SERVER") == nullptr) {
        std::printf("JACK figures skipped: JACK_DEFAULT_SERVER is not set\n");
        return;
    }
    using midilib::test::JackPeer;
    JackPeer keyboard(midilib::test::uniqueName("bench-keyboard"));
    JackPeer module(midilib::test::uniqueName("bench-module"));
    midilib::test::JackRig rig;
    rig.choose({module.inputName()}, keyboard.outputName());
    rig.open();
    rig.engine.thruOn(0);
    // The remainder keeps the key a valid data byte, below 128, while 500 notes go out.
    for (int i = 0; i < 500; ++i) {
        keyboard.send({0x90, static_cast<std::uint8_t>(i % 128), 100});
        std::this_thread::sleep_for(3ms);
    }
    module.waitFor(500, 2s);
    const auto got = module.received();
    const auto sentAt = keyboard.sentMicros();
    rig.engine.thruOff();
    std::vector<double> latency;
    // Arrivals and departures are paired by order, so the latency is right only when no note is
    // lost or overtaken. If fewer arrived within the wait, the loop ends early.
    for (std::size_t i = 0; i < got.size() && i < sentAt.size(); ++i) {
        latency.push_back(got[i].micros - sentAt[i]);
    }
    if (!latency.empty()) {
        const Stats s = statsOf(latency);
        std::printf("thru through JACK, outside client to outside client (%zu notes; includes "
                    "JACK's cycles): p50 %.0f us  p99 %.0f us  max %.0f us\n",
                    latency.size(), s.p50, s.p99, s.max);
    }
    rig.engine.routeSysEx(0);
    const std::vector<std::uint8_t> edit = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40,
                                            0x00, 0x04, 0x64, 0x58, 0xF7};
    // The peer keeps what it has received, so the notes from the Thru part are counted here and
    // skipped below.
    const std::size_t before = module.received().size();
    for (int i = 0; i < 100; ++i) {
        rig.engine.sendSysEx(edit);
        std::this_thread::sleep_for(25ms);
    }
    module.waitFor(before + 100, 2s);
    const auto arrivals = module.received();
    std::vector<double> gaps;
    // Starts one past the first new arrival, so that no gap reaches back to the last note of the
    // Thru part.
    for (std::size_t i = before + 1; i < arrivals.size(); ++i) {
        gaps.push_back(arrivals[i].micros - arrivals[i - 1].micros);
    }
    if (!gaps.empty()) {
        const Stats s = statsOf(gaps);
        std::printf("paced send through JACK, gaps between arrivals at the outside client: "
                    "min %.0f us  p50 %.0f us  p99 %.0f us  max %.0f us\n",
                    *std::min_element(gaps.begin(), gaps.end()), s.p50, s.p99, s.max);
    }
}

// A time of the steady clock on JACK's microsecond clock, which may run from another
// origin (CLOCK_MONOTONIC_RAW).
double jackMicros(Clock::time_point t) {
    // The two clocks are read back to back and their difference carries t across. With 5000000 on
    // the steady clock and 7000000 on JACK's, a time of 4999000 becomes 6999000. Any delay between
    // the two readings goes into the result.
    const double steadyNow =
        std::chrono::duration<double, std::micro>(Clock::now().time_since_epoch()).count();
    const double jackNow = static_cast<double>(jack_get_time());
    return std::chrono::duration<double, std::micro>(t.time_since_epoch()).count() + jackNow -
           steadyNow;
}

// Arrival at the outside client (its frame, on JACK's clock) minus each event's due time.
// Its median is the fixed latency (one cycle of the test server, 128 frames at 48 kHz, and
// the two clocks' difference); the error is the distance from it.
void printTimingError(const char* who, const std::vector<midilib::test::Received>& got,
                      const std::vector<double>& due) {
    std::vector<double> late;
    for (std::size_t i = 0; i < got.size() && i < due.size(); ++i) {
        late.push_back(static_cast<double>(got[i].frameMicros) - due[i]);
    }
    // Without a single pair there is no median to take, so the function reports that and stops.
    if (late.empty()) {
        std::printf("JACK timing error, %s: nothing arrived\n", who);
        return;
    }
    const double fixed = statsOf(late).p50;
    std::vector<double> error;
    for (double l : late) {
        // Early and late arrivals count alike: with a fixed latency of 2700 us, arrivals after
        // 2650 us and 2750 us both have an error of 50 us.
        error.push_back(std::abs(l - fixed));
    }
    const Stats s = statsOf(error);
    std::printf("JACK timing error at an outside client, %-22s (%zu of %zu events; fixed latency "
                "%.0f us): p50 %5.0f us  p99 %5.0f us  max %5.0f us\n",
                who, got.size(), due.size(), fixed, s.p50, s.p99, s.max);
}

// The dense song through the library's sequencer and JACK output, and through a plain
// player that sleeps until each event and hands it to RtMidi's JACK output.
void jackSequencerTiming() {
    using midilib::test::JackPeer;
    const auto tracks = denseSong(4);
    std::vector<std::span<const std::uint8_t>> spans(tracks.begin(), tracks.end());
    {
        JackPeer module(midilib::test::uniqueName("bench-module"));
        std::shared_ptr<midilib::OutputPort> port = std::make_shared<midilib::JackOutputPort>(
            midilib::test::uniqueName("bench-library"), module.inputName());
        const auto sequencer = playToEnd(*midilib::buildSong(480, spans), port);
        const auto& events = sequencer->song().events;
        module.waitFor(events.size(), 2s);
        std::vector<double> due;
        for (const auto& event : events) {
            // Due times are converted after the song has ended, so the conversion cannot disturb
            // the playing.
            due.push_back(
                jackMicros(sequencer->songStart() + std::chrono::nanoseconds(event.nanos)));
        }
        printTimingError("library sequencer", module.received(), due);
    }
    {
        JackPeer module(midilib::test::uniqueName("bench-module"));
        RtMidiOut out(RtMidi::UNIX_JACK, "bench-reference");
        // Looks for the peer among RtMidi's destinations by its full port name, because RtMidi
        // opens ports by index.
        for (unsigned i = 0; i < out.getPortCount(); ++i) {
            if (out.getPortName(i) == module.inputName()) {
                out.openPort(i);
            }
        }
        std::this_thread::sleep_for(100ms);
        const auto song = *midilib::buildSong(480, spans);
        // Starting 10 ms ahead leaves time to reach the loop before the first event is due.
        const auto start = Clock::now() + 10ms;
        std::vector<double> due;
        for (const auto& event : song.events) {
            const auto at = start + std::chrono::nanoseconds(event.nanos);
            // Sleeping until an absolute time keeps one late wakeup from delaying all the events
            // after it.
            std::this_thread::sleep_until(at);
            const auto message = song.message(event);
            out.sendMessage(message.data(), message.size());
            // Records the planned time, not the moment of sending, so that oversleeping shows as
            // error. It comes after the send, so its own cost does not hold up this message.
            due.push_back(jackMicros(at));
        }
        module.waitFor(song.events.size(), 2s);
        printTimingError("plain sleeping player", module.received(), due);
    }
}

// The process's resident memory now, in kilobytes.
long residentKilobytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        // The first field, the total size, is read only to reach the second, the resident pages.
        // If either cannot be read, the result is 0.
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    // Turns pages into kilobytes: pages of 4096 bytes count 4 each.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Thru while the input is flooded: notes at ten times the cable's rate with the pieces of a
// System Exclusive message between them that never ends, then 8 MB of another such message.
void jackFlood() {
    if (std::getenv("JACK_DEFAULT_SERVER") == nullptr) {
        return;
    }
    using midilib::test::JackPeer;
    JackPeer keyboard(midilib::test::uniqueName("bench-flood-keyboard"));
    JackPeer module(midilib::test::uniqueName("bench-flood-module"));
    midilib::test::JackRig rig;
    rig.choose({module.inputName()}, keyboard.outputName());
    rig.open();
    rig.engine.thruOn(0);
    std::vector<std::size_t> noteAt; // index of each note among the messages sent
    std::size_t messages = 0;
    // Counts messages of both kinds but records the index of notes alone. The opening piece is
    // message 0, the first ten notes are 1 to 10, the piece after them is 11, so the eleventh note
    // is message 12.
    const auto send = [&](std::vector<std::uint8_t> message, bool isNote) {
        if (isNote) {
            noteAt.push_back(messages);
        }
        ++messages;
        keyboard.send(std::move(message));
    };
    send({0xF0, 0x41, 0x10, 0x42, 0x12}, false);
    for (int ms = 0; ms < 2000; ++ms) {
        // Ten notes of 3 bytes need 9.6 ms on a cable and are sent here in about one.
        for (int i = 0; i < 10; ++i) {
            const auto n = static_cast<std::uint8_t>(noteAt.size() % 128);
            send({0x90, n, 100}, true);
        }
        send(std::vector<std::uint8_t>(2048, 0x11), false);
        std::this_thread::sleep_for(1ms);
    }
    // Twice, so that the second shows what the library keeps, not what the peers and the
    // allocator keep after the first.
    long memoryBefore = 0;
    for (int round = 0; round < 2; ++round) {
        // Waits for the notes sent so far before measuring. The second round overwrites the first
        // figure, so the growth printed covers that round alone.
        module.waitFor(noteAt.size(), 10s);
        memoryBefore = residentKilobytes();
        send({0xF0, 0x41}, false);
        // 4096 pieces of 2048 bytes make 8 MB, with a pause of at least 1 ms after every fourth
        // piece.
        for (int piece = 0; piece < 4096; ++piece) {
            send(std::vector<std::uint8_t>(2048, 0x22), false);
            if (piece % 4 == 0) {
                std::this_thread::sleep_for(1ms);
            }
        }
        send({0xF7}, false);
        // This note follows the end of the long message, so its arrival tells that the library has
        // worked through what came before it.
        send({0x90, 0, 100}, true);
    }
    module.waitFor(noteAt.size(), 10s);
    const long memoryAfter = residentKilobytes();
    rig.engine.thruOff();
    const auto got = module.received();
    const auto sentAt = keyboard.sentMicros();
    std::vector<double> latency;
    // Arrival i is taken to be note i, which supposes that the System Exclusive pieces do not
    // reach the module as messages of their own. noteAt then leads to the time at which the
    // keyboard sent that note.
    for (std::size_t i = 0; i < got.size() && i < noteAt.size() && noteAt[i] < sentAt.size(); ++i) {
        latency.push_back(got[i].micros - sentAt[noteAt[i]]);
    }
    std::printf("thru under a flood (10 notes a ms and an endless System Exclusive message, "
                "then 8 MB of another, twice): %zu of %zu notes passed",
                got.size(), noteAt.size());
    if (!latency.empty()) {
        const Stats s = statsOf(latency);
        std::printf("; latency p50 %.0f us  p99 %.0f us  max %.0f us", s.p50, s.p99, s.max);
    }
    std::printf("; resident memory grew by %ld KB over the second 8 MB\n",
                memoryAfter - memoryBefore);
}

} // namespace

int main() {
    sequencerLateness();
    thruInLibrary();
    pacedSendInLibrary();
    jackFigures();
    jackFlood();
    // jackSequencerTiming() does not look for a server itself, unlike the two JACK parts above, so
    // the test stands here.
    if (std::getenv("JACK_DEFAULT_SERVER") != nullptr) {
        jackSequencerTiming();
    }
    return 0;
}
