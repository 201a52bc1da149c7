/*
 * Runs the library's MIDI state: the chosen ports, their routing, Thru and the playing song.
 * applyConfig picks the ports, open connects them and allows sending, and close withdraws that
 * permission but keeps the connections. play hands the song and shared pointers to the outputs to
 * a Sequencer, which works on its own thread and calls back when the song ends; acknowledgeStop
 * then joins it. outputs_, standIns_ and the output names in choice_ share one index, which the
 * routes hold too. A null output is one not connected yet.
 */
#include "core/engine.h"

#include "core/watched_port.h"

#include <algorithm>
#include <thread>

namespace midilib {

namespace {

// Lengths count the status byte: C5 masks to C0 and gives 2, F8 gives 1 and 90 gives 3. sendShort
// cuts its three bytes to this length.
std::size_t shortMessageLength(std::uint8_t status) {
    if (status >= 0xF8 || status == 0xF6) {
        return 1;
    }
    if ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 || status == 0xF1 || status == 0xF3) {
        return 2;
    }
    return 3;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// Stands in for an output that could not open, so that a song or a send routed to it goes
// nowhere while the other outputs get theirs.
class UnopenedPort : public OutputPort {
public:
    void send(Bytes) override {}
};

} // namespace

Engine::Engine(PortCatalog catalog) : catalog_(std::move(catalog)) {
    applyConfig(kDefaultConfig, {});
}

Engine::~Engine() {
    shutdown();
}

bool Engine::applyConfig(std::string_view text, const PortNames& saved) {
    if (playing_ || open_) {
        errors_.set(ErrorCode::Busy, "The MIDI configuration cannot change while the ports are "
                                     "open or a song plays.");
        return false;
    }
    // Parsed before anything is released, so text that cannot be read leaves the old choice and
    // its connections as they were.
    const auto numbers = parseConfig(text);
    if (!numbers) {
        errors_.set(ErrorCode::BadConfiguration,
                    "The MIDI configuration " + quoted(std::string(text)) +
                        " cannot be read. Choose the ports again in MIDI Configure.");
        return false;
    }
    thruOff(); // its ports may be gone from the new choice
    releaseConnections();
    choice_ = choosePorts(*numbers, saved, text, catalog_.list());
    outputs_.assign(choice_.names.outputs.size(), nullptr);
    standIns_.assign(outputs_.size(), false);
    // Old routes may point past the end of the new list, so they go back to the first output.
    thruPort_ = sysexPort_ = shortPort_ = 0;
    return true;
}

bool Engine::ensureOutput(std::size_t index) {
    if (outputs_[index]) {
        return true;
    }
    const std::string& name = choice_.names.outputs[index];
    try {
        outputs_[index] = std::make_shared<WatchedPort>(catalog_.openOutput(name), name, failures_);
        outputs_[index]->setAnswerHandler([this](Bytes message) { received_.push(message); });
        standIns_[index] = false;
        if (std::string notice = outputs_[index]->openNotice(); !notice.empty()) {
            noticeOnce(name, std::move(notice));
        }
        return true;
    } catch (const PortError& e) {
        errors_.set(ErrorCode::PortOpenFailed,
                    "Cannot open the MIDI output port " + quoted(name) + ": " + e.what() + ".");
        return false;
    }
}

bool Engine::ensureInput() {
    if (input_ || choice_.names.input.empty()) {
        return true;
    }
    const std::string& name = choice_.names.input;
    try {
        input_ = catalog_.openInput(name, [this](Bytes message) {
            thru_.pass(message);
            received_.push(message);
        });
        failures_.worked(name);
        return true;
    } catch (const PortError& e) {
        errors_.set(ErrorCode::PortOpenFailed,
                    "Cannot open the MIDI input port " + quoted(name) + ": " + e.what() + ".");
        return false;
    }
}

void Engine::noticeOnce(const std::string& port, std::string text) {
    // noticed_ is not emptied by a new configuration, so a port's notice is given once in the
    // engine's lifetime.
    if (noticed_.insert(port).second) {
        errors_.addNotice(std::move(text));
    }
}

void Engine::releaseConnections() {
    thru_.setTarget(nullptr);
    input_.reset();
    for (auto& output : outputs_) {
        output.reset();
    }
}

bool Engine::open(StopNotifier notifier, InputQueue::Notifier inputNotifier,
                  Sequencer::SecondHandler secondNotifier, PortFailures::Notifier failureNotifier) {
    errors_.clear();
    if (playing_ || open_) {
        // An engine that is already open keeps its present notifiers; the new ones are dropped.
        return true;
    }
    received_.setNotifier(std::move(inputNotifier));
    failures_.setNotifier(std::move(failureNotifier));
    if (outputs_.empty()) {
        errors_.set(ErrorCode::NoSuchPort, "No MIDI output port is configured, or none of the "
                                           "configured ports is available. Choose one in MIDI "
                                           "Configure.");
        return false;
    }
    // A connection kept from an earlier open is dropped when its port has gone, so that
    // the open reports it instead of sending into nothing, and when it failed or was lost,
    // so that a port that is back (a device plugged in again, a restarted server) works.
    const PortListing listing = catalog_.list();
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        const std::string& name = choice_.names.outputs[i];
        const bool gone = !contains(listing.outputs, name);
        if (outputs_[i] && (gone || outputs_[i]->lost() || failures_.failing(name))) {
            // A port that has gone ends Thru, while one that was lost or failed but is still
            // listed leaves it on, and the new connection becomes its target below.
            if (gone && thruOn_ && i == thruPort_) {
                thruOff();
            }
            outputs_[i].reset();
        }
    }
    if (input_ && (!contains(listing.inputs, choice_.names.input) || input_->lost())) {
        thruOff();
        input_.reset();
    }
    // An output that could not open is tried again at each open.
    std::vector<std::pair<std::size_t, PendingError>> failures;
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        if (standIns_[i]) {
            outputs_[i].reset();
        }
        if (!ensureOutput(i)) {
            // take() moves the error out of the store, so that one failed output among working
            // ones does not stay behind as the pending error.
            failures.emplace_back(i, errors_.take());
            outputs_[i] = std::make_shared<UnopenedPort>();
            standIns_[i] = true;
        }
    }
    if (thruOn_) {
        thru_.setTarget(outputs_[thruPort_]); // it may have been opened anew
    }
    if (failures.size() == outputs_.size()) {
        // Told once: while no output is back, the ports open on stand-ins that take
        // everything, and each open tries the outputs again.
        bool told = true;
        for (const auto& [index, failure] : failures) {
            // markFailing stands first in the expression so that it runs for each output; with
            // told in front, && would skip it after the first news. One output that is news makes
            // told false, and open() then fails with the first output's error.
            told = !failures_.markFailing(choice_.names.outputs[index]) && told;
        }
        if (!told) {
            errors_.set(failures.front().second.code, failures.front().second.text);
            return false;
        }
    } else {
        for (auto& [index, failure] : failures) {
            failures_.failed(choice_.names.outputs[index], std::move(failure.text));
        }
    }
    if (!ensureInput()) {
        // Thru cannot work; what goes out still does.
        failures_.failed(choice_.names.input, errors_.take().text);
    }
    open_ = true;
    notifier_ = std::move(notifier);
    secondNotifier_ = std::move(secondNotifier);
    return true;
}

bool Engine::close() {
    if (playing_) {
        errors_.set(ErrorCode::Busy, "The MIDI ports cannot be closed while a song plays.");
        return false;
    }
    // Connections and Thru stay as they are; sending is refused from here until the next open.
    open_ = false;
    return true;
}

bool Engine::checkPort(int port) {
    if (port < 0 || static_cast<std::size_t>(port) >= outputs_.size()) {
        errors_.set(ErrorCode::NoSuchPort,
                    "There is no configured MIDI output port number " + std::to_string(port) + ".");
        return false;
    }
    return true;
}

bool Engine::thruOn(int port) {
    if (!checkPort(port)) {
        return false;
    }
    if (choice_.names.input.empty()) {
        errors_.set(ErrorCode::NoSuchPort, "MIDI Thru needs an input port, and none is "
                                           "configured. Choose one in MIDI Configure.");
        return false;
    }
    thruPort_ = static_cast<std::size_t>(port);
    // Thru can start while the engine is not open, so both ends are connected here if they are not
    // yet.
    if (!ensureOutput(thruPort_) || !ensureInput()) {
        return false;
    }
    thruOn_ = true;
    thru_.setTarget(outputs_[thruPort_]);
    return true;
}

bool Engine::thruOff() {
    thru_.setTarget(nullptr);
    thruOn_ = false;
    return true;
}

bool Engine::routeThru(int port) {
    if (!checkPort(port)) {
        return false;
    }
    if (!thruOn_) {
        thruPort_ = static_cast<std::size_t>(port);
        return true;
    }
    // The new output is connected before the route changes, so a failure leaves Thru on its old
    // port.
    if (!ensureOutput(static_cast<std::size_t>(port))) {
        return false;
    }
    thruPort_ = static_cast<std::size_t>(port);
    thru_.setTarget(outputs_[thruPort_]);
    return true;
}

bool Engine::routeSysEx(int port) {
    if (!checkPort(port)) {
        return false;
    }
    sysexPort_ = static_cast<std::size_t>(port);
    return true;
}

bool Engine::routeShortMessages(int port) {
    if (!checkPort(port)) {
        return false;
    }
    shortPort_ = static_cast<std::size_t>(port);
    return true;
}

bool Engine::tellSongSeconds(bool on) {
    tellSeconds_ = on;
    return true;
}

std::shared_ptr<OutputPort> Engine::routed(std::size_t index) {
    if (!open_ && !playing_) {
        errors_.set(ErrorCode::PortsClosed, "The MIDI ports are not open.");
        return nullptr;
    }
    return outputs_[index];
}

bool Engine::sendShort(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    // Values below 80 hex are data bytes; F0 and F7 frame System Exclusive, which goes through
    // sendSysEx.
    if (status < 0x80 || status == 0xF0 || status == 0xF7) {
        errors_.set(ErrorCode::BadArgument, "A short MIDI message cannot begin with the byte " +
                                                std::to_string(status) + ".");
        return false;
    }
    auto port = routed(shortPort_);
    if (!port) {
        return false;
    }
    const std::uint8_t message[] = {status, data1, data2};
    port->send(Bytes(message, shortMessageLength(status)));
    return true;
}

bool Engine::sendSysEx(Bytes message) {
    if (message.size() < 2 || message.front() != 0xF0 || message.back() != 0xF7) {
        errors_.set(ErrorCode::BadArgument,
                    "A System Exclusive message must begin with F0 and end with F7.");
        return false;
    }
    auto port = routed(sysexPort_);
    if (!port) {
        return false;
    }
    const auto wire = port->byteTime() * static_cast<long>(message.size());
    // Taken before send, so that time spent inside send counts towards the wait. At 320
    // microseconds per byte, a 10-byte message is given 3200 microseconds.
    const auto leaves = std::chrono::steady_clock::now() + wire;
    port->send(message);
    std::this_thread::sleep_until(leaves);
    return true;
}

bool Engine::sysExAppliesAtOnce() {
    if (!open_ && !playing_) {
        return false;
    }
    const auto& port = outputs_[sysexPort_];
    return port && port->appliesAtOnce();
}

void Engine::beginSong(std::uint16_t division) {
    division_ = division;
    startBeat_ = 0;
    tracks_.clear();
}

bool Engine::setStartBeat(std::uint16_t beat) {
    startBeat_ = beat;
    return true;
}

bool Engine::addTrack(unsigned index, Bytes block) {
    if (index >= kMaxTracks || (block.data() == nullptr && !block.empty())) {
        errors_.set(ErrorCode::BadArgument,
                    "Track " + std::to_string(index) + " cannot be handed to the player.");
        return false;
    }
    if (playing_) {
        errors_.set(ErrorCode::Busy, "A song is playing; its tracks cannot change now.");
        return false;
    }
    // The map keeps tracks in index order however they arrive, and the same index again replaces
    // its block. The block must stay in place until acknowledgeStop, when the player lets go of
    // it.
    tracks_[index] = block;
    return true;
}

bool Engine::play() {
    if (playing_) {
        errors_.set(ErrorCode::Busy, "A song is playing already.");
        return false;
    }
    if (!open_) {
        errors_.set(ErrorCode::PortsClosed, "The MIDI ports must be open to play a song.");
        return false;
    }
    // The player of the previous song may still be held here; its thread has to be joined before
    // sequencer_ is replaced.
    acknowledgeStop();
    std::vector<std::span<const std::uint8_t>> blocks;
    for (const auto& [index, block] : tracks_) {
        blocks.push_back(block);
    }
    auto song = buildSong(division_, blocks);
    if (!song) {
        errors_.set(ErrorCode::BadArgument,
                    "The song's division (" + std::to_string(division_) + ") cannot be played.");
        return false;
    }
    // Beat 4 at 480 ticks per beat starts at tick 1920. The start beat serves one play; the next
    // begins at 0 unless it is set again.
    const std::uint64_t startTick = std::uint64_t{startBeat_} * song->timing.ticksPerBeat();
    startBeat_ = 0;
    // Set before start(): a very short song could end first, and setting it afterwards would leave
    // playing_ true for good.
    playing_ = true;
    sequencer_ =
        std::make_unique<Sequencer>(std::move(*song), startTick, outputs_,
                                    [this, notifier = notifier_](const PlaybackEnd& end) {
                                        if (end.fault) {
                                            errors_.set(ErrorCode::MalformedTrack, *end.fault);
                                        }
                                        // The fault is stored and playing_ cleared before the
                                        // notifier runs, so whoever it wakes finds both up to
                                        // date.
                                        playing_ = false;
                                        if (notifier) {
                                            notifier(end.position);
                                        }
                                    });
    if (secondNotifier_) {
        sequencer_->tellEachSecond([this, notifier = secondNotifier_](std::uint32_t messages) {
            // Read anew each second, so tellSongSeconds takes effect in the middle of a song.
            if (tellSeconds_) {
                notifier(messages);
            }
        });
    }
    sequencer_->start();
    return true;
}

bool Engine::stop() {
    if (!sequencer_) {
        errors_.set(ErrorCode::BadArgument, "No song is playing.");
        return false;
    }
    // This is a request: the song ends later on the sequencer's thread, and the end callback tells
    // of it.
    sequencer_->requestStop();
    return true;
}

void Engine::acknowledgeStop() {
    // Does nothing while the song plays. It must not run on the sequencer's thread, so the stop
    // notifier cannot call it: the join would wait for itself.
    if (sequencer_ && !playing_) {
        sequencer_->join();
        sequencer_.reset();
    }
}

void Engine::shutdown() {
    // The sequencer goes first, because its thread still sends to the outputs and its callbacks
    // use this object.
    if (sequencer_) {
        sequencer_->requestStop();
        sequencer_->join();
        sequencer_.reset();
    }
    thruOff();
    open_ = false;
    releaseConnections();
    // Done after the connections are released, since an open port can push into received_ up to
    // then.
    received_.setNotifier(nullptr);
    received_.clear();
    failures_.setNotifier(nullptr);
}

} // namespace midilib
