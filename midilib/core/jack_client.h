// What the library's JACK ports share: a client of their own, started and connected to the
// outside port.
#pragma once

#include <chrono>
#include <jack/jack.h>
#include <string>

namespace midilib {

// JACK passes queued messages on only in the next cycle; a message sent right before a
// port is closed can be lost. This covers two cycles of 1024 frames at 48 kHz.
inline constexpr auto kJackSettleTime = std::chrono::milliseconds(50);

// The server takes a new connection into the graph it runs only between cycles, and only
// once every client has finished the cycle before: on a busy machine that can be many
// periods after the connection was asked for. Until then the connection carries nothing.
inline constexpr auto kJackConnectionTimeout = std::chrono::seconds(5);

// A new client of the running server (none is started); throws PortError.
jack_client_t* openJackClient(const std::string& name);

// Gives the client, whose port is registered, its callbacks, starts it and connects `from`
// to `to`: one of them is the client's port, the other `outside`. Returns once the server
// runs the connection; throws PortError, after which the caller closes the client.
void startJackClient(jack_client_t* client, JackProcessCallback process,
                     JackShutdownCallback serverGone, void* arg, const std::string& outside,
                     const char* from, const char* to);

// Stops and closes the client; once it returns, its process callback has returned for good.
// A client the server has thrown out is left alone: libjack crashes when it is deactivated.
void closeJackClient(jack_client_t* client, bool serverGone);

} // namespace midilib
