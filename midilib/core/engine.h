// The library's one state: the chosen ports, their routing, MIDI Thru, the song player and
// the pending error. Called from one thread; the sequencer and the input port run on
// their own.
//
// open() and close() say whether the caller may send. The system connections behind the
// ports are made at the first open and kept until the configuration changes or shutdown:
// an edit opens, sends one message and closes, and making a JACK connection for each one
// would be slow and could lose the message at either end.
#pragma once

#include "core/error_store.h"
#include "core/input_queue.h"
#include "core/port_catalog.h"
#include "core/port_config.h"
#include "core/port_failures.h"
#include "core/sequencer.h"
#include "core/thru_relay.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace midilib {

class Engine {
public:
    // Called on the sequencer's thread with the position, in ticks, where a song stopped.
    using StopNotifier = std::function<void(std::uint32_t position)>;

    explicit Engine(PortCatalog catalog);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Every call that returns bool leaves an error in errors() when it returns false.

    PortListing listPorts() { return catalog_.list(); }
    bool applyConfig(std::string_view text, const PortNames& saved);
    const PortNames& chosenPorts() const { return choice_.names; }

    // Opens every chosen port it can: one that cannot open is told as a notice
    // (errors().takeErrorOrNotice()) and takes nothing, and the others work. Fails when no
    // output opens and that is news; once told, such an open succeeds on stand-ins that take
    // everything, so that the caller is not told again. A port that failed, and one whose
    // connection is lost, is opened anew. A port's failure, at an open or at a send on any
    // thread, is told once until the port works again.
    // inputNotifier: called on a port's thread when received messages wait to be taken.
    // secondNotifier: called on the sequencer's thread after each second of a song with the
    // number of messages it sent in that second, while tellSongSeconds is on.
    // failureNotifier: called on the thread that met a port's failure once it is told.
    bool open(StopNotifier notifier, InputQueue::Notifier inputNotifier = {},
              Sequencer::SecondHandler secondNotifier = {},
              PortFailures::Notifier failureNotifier = {});
    bool close();
    bool isOpen() const { return open_; }

    bool thruOn(int port);
    bool thruOff();
    bool thruIsOn() const { return thruOn_; }
    bool routeShortMessages(int port);
    bool routeThru(int port);
    bool routeSysEx(int port);
    // Off at first; may change while a song plays.
    bool tellSongSeconds(bool on);

    // The next message of the input port or of an answering output port, in arrival order.
    std::optional<std::vector<std::uint8_t>> takeReceived() { return received_.pop(); }

    bool sendShort(std::uint8_t status, std::uint8_t data1, std::uint8_t data2);
    // Returns once the message can have left a cable behind the port.
    bool sendSysEx(Bytes message);
    // The open System Exclusive port needs no pause after a message.
    bool sysExAppliesAtOnce();

    // A new set-up: division, no tracks, start at the beginning.
    void beginSong(std::uint16_t division);
    bool setStartBeat(std::uint16_t beat);
    bool addTrack(unsigned index, Bytes block);
    bool play();
    bool stop();
    bool playing() const { return playing_; }
    // After the stop notification: the player lets go of the track blocks.
    void acknowledgeStop();

    void shutdown();
    ErrorStore& errors() { return errors_; }

private:
    bool checkPort(int port);
    bool ensureOutput(std::size_t index);
    void noticeOnce(const std::string& port, std::string text);
    bool ensureInput();
    void releaseConnections();
    std::shared_ptr<OutputPort> routed(std::size_t index);

    PortCatalog catalog_;
    PortChoice choice_;
    ErrorStore errors_;
    PortFailures failures_{errors_};
    std::vector<std::shared_ptr<OutputPort>> outputs_; // parallel to choice_.names.outputs
    std::vector<bool> standIns_;                       // outputs_ that could not open
    std::set<std::string> noticed_;                    // ports told to play only in part
    std::unique_ptr<InputPort> input_;
    bool open_ = false;
    bool thruOn_ = false;
    std::size_t thruPort_ = 0;
    std::size_t sysexPort_ = 0;
    std::size_t shortPort_ = 0;
    ThruRelay thru_;
    InputQueue received_;
    StopNotifier notifier_;
    Sequencer::SecondHandler secondNotifier_;
    std::atomic<bool> tellSeconds_{false};

    std::uint16_t division_ = 0;
    std::uint16_t startBeat_ = 0;
    std::map<unsigned, Bytes> tracks_;
    std::unique_ptr<Sequencer> sequencer_;
    std::atomic<bool> playing_{false};
};

inline constexpr unsigned kMaxTracks = 64;

} // namespace midilib
