#include "core/jack_output_port.h"

#include "core/jack_client.h"

#include <algorithm>
#include <cstdint>
#include <jack/midiport.h>
#include <thread>

namespace midilib {

namespace {

constexpr std::size_t kQueueSize = 1 << 16;

// What precedes each message in the queue: its length, when send() was called on JACK's
// microsecond clock, and whether it is System Exclusive, which a sender paces.
struct QueuedHeader {
    std::uint32_t size;
    jack_time_t sentAt;
    bool paced;
};

// System Exclusive messages further apart than this are placed each on its own; the
// longest pause a sender takes is far shorter.
constexpr jack_time_t kKeepDistanceWithin = 250'000;

} // namespace

JackOutputPort::JackOutputPort(const std::string& clientName, const std::string& destination) {
    client_ = openJackClient(clientName);
    port_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    queue_ = jack_ringbuffer_create(kQueueSize);
    if (port_ == nullptr || queue_ == nullptr) {
        close();
        throw PortError("JACK refused a new port");
    }
    try {
        startJackClient(client_, process, serverGone, this, destination, jack_port_name(port_),
                        destination.c_str());
    } catch (const PortError&) {
        close();
        throw;
    }
}

JackOutputPort::~JackOutputPort() {
    std::this_thread::sleep_until(lastSent_ + kJackSettleTime);
    close();
}

// Only once the process callback has returned for good may the queue go.
void JackOutputPort::close() {
    closeJackClient(client_, serverGone_);
    client_ = nullptr;
    if (queue_ != nullptr) {
        jack_ringbuffer_free(queue_);
        queue_ = nullptr;
    }
}

void JackOutputPort::send(Bytes message) {
    if (serverGone_) {
        throw PortError("the JACK server has stopped");
    }
    std::lock_guard lock(mutex_);
    const QueuedHeader header{static_cast<std::uint32_t>(message.size()), jack_get_time(),
                              !message.empty() && message.front() == 0xF0};
    if (jack_ringbuffer_write_space(queue_) < sizeof header + header.size) {
        throw PortError("more is waiting for the JACK port than it can take");
    }
    jack_ringbuffer_write(queue_, reinterpret_cast<const char*>(&header), sizeof header);
    jack_ringbuffer_write(queue_, reinterpret_cast<const char*>(message.data()), header.size);
    lastSent_ = std::chrono::steady_clock::now();
}

// A message sent during one cycle goes out in the next, at the frame that lies one cycle
// after the moment it was sent, so that messages keep their distances in time whatever the
// period. One that missed its frame (the server skipped a cycle) goes out as soon as it
// can; System Exclusive that follows closely keeps its distance to the one before, so that
// a paced message never comes closer than its pause. Offsets never run backwards.
int JackOutputPort::process(jack_nframes_t frames, void* arg) {
    auto* self = static_cast<JackOutputPort*>(arg);
    void* buffer = jack_port_get_buffer(self->port_, frames);
    jack_midi_clear_buffer(buffer);
    jack_nframes_t cycleStartFrame = 0;
    jack_time_t cycleStart = 0;
    jack_time_t nextCycleStart = 0;
    float periodMicros = 0;
    if (jack_get_cycle_times(self->client_, &cycleStartFrame, &cycleStart, &nextCycleStart,
                             &periodMicros) != 0 ||
        nextCycleStart <= cycleStart) {
        cycleStart = nextCycleStart = jack_get_time();
    }
    const jack_time_t cycleLength = nextCycleStart - cycleStart;
    // When the server's reckoning runs ahead of the clock (a driver that oversleeps), a
    // message sent just before this callback would already have missed its frame; the
    // latency grows by that lead so that it still finds it.
    const jack_time_t now = jack_get_time();
    const jack_time_t latency = cycleLength + (cycleStart > now ? cycleStart - now : 0);
    jack_nframes_t lastOffset = 0;
    bool wroteAny = false;
    QueuedHeader header{};
    while (jack_ringbuffer_peek(self->queue_, reinterpret_cast<char*>(&header), sizeof header) ==
               sizeof header &&
           jack_ringbuffer_read_space(self->queue_) >= sizeof header + header.size) {
        jack_time_t due = header.sentAt + latency;
        if (header.paced && self->placedPaced_ &&
            header.sentAt - self->lastPacedSentAt_ < kKeepDistanceWithin) {
            due = std::max(due, self->lastPacedDue_ + (header.sentAt - self->lastPacedSentAt_));
        }
        if (cycleLength > 0 && due >= nextCycleStart) {
            break; // its frame lies in a later cycle
        }
        jack_nframes_t offset = 0;
        if (cycleLength > 0 && due > cycleStart) {
            offset = static_cast<jack_nframes_t>((due - cycleStart) * frames / cycleLength);
        }
        offset = std::min(std::max(offset, lastOffset), frames - 1);
        jack_midi_data_t* event = jack_midi_event_reserve(buffer, offset, header.size);
        if (event == nullptr && wroteAny) {
            break; // the cycle is full; the rest goes in the next one
        }
        jack_ringbuffer_read_advance(self->queue_, sizeof header);
        if (event == nullptr) {
            // Bigger than a whole cycle can carry: it would block everything behind it.
            jack_ringbuffer_read_advance(self->queue_, header.size);
            continue;
        }
        jack_ringbuffer_read(self->queue_, reinterpret_cast<char*>(event), header.size);
        if (header.paced) {
            const jack_time_t placed = cycleStart + offset * cycleLength / frames;
            self->lastPacedDue_ = std::max(due, placed);
            self->lastPacedSentAt_ = header.sentAt;
            self->placedPaced_ = true;
        }
        lastOffset = offset;
        wroteAny = true;
    }
    return 0;
}

void JackOutputPort::serverGone(void* arg) {
    static_cast<JackOutputPort*>(arg)->serverGone_ = true;
}

} // namespace midilib
