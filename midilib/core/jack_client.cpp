/*
 * Opens a JACK client, starts it and joins its port to an outside one, then polls until the
 * connection is in the running graph. The caller registers its port between opening and starting,
 * and any failed step throws PortError.
 */
#include "core/jack_client.h"

#include "core/jack_server.h"
#include "core/ports.h"

#include <thread>

namespace midilib {

jack_client_t* openJackClient(const std::string& name) {
    silenceJackMessages();
    jack_client_t* client = jack_client_open(name.c_str(), JackNoStartServer, nullptr);
    if (client == nullptr) {
        throw PortError("the JACK server cannot be reached");
    }
    return client;
}

void startJackClient(jack_client_t* client, JackProcessCallback process,
                     JackShutdownCallback serverGone, void* arg, const std::string& outside,
                     const char* from, const char* to) {
    // JACK takes callbacks only while a client is inactive and connects only ports of active
    // clients, so this order is fixed.
    jack_set_process_callback(client, process, arg);
    jack_on_shutdown(client, serverGone, arg);
    if (jack_activate(client) != 0) {
        throw PortError("JACK refused to start the port");
    }
    // Looked up first so that a vanished port gets its own message, not the general refusal below.
    if (jack_port_by_name(client, outside.c_str()) == nullptr) {
        throw PortError("the port is not available (unplugged, or its program has ended)");
    }
    if (jack_connect(client, from, to) != 0) {
        throw PortError("the system refused the connection");
    }
    // A port's connections as its client reads them are those of the graph the server runs.
    const jack_port_t* own = jack_port_by_name(client, outside == from ? to : from);
    // When `outside` is `to`, as for an output port, `own` is `from`. The steady clock keeps
    // wall-clock changes out of the wait.
    const auto until = std::chrono::steady_clock::now() + kJackConnectionTimeout;
    while (jack_port_connected_to(own, outside.c_str()) <= 0) {
        if (std::chrono::steady_clock::now() >= until) {
            throw PortError("the JACK server did not take the connection into its graph");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void closeJackClient(jack_client_t* client, bool serverGone) {
    if (client != nullptr && !serverGone) {
        jack_deactivate(client);
        jack_client_close(client);
    }
}

} // namespace midilib
