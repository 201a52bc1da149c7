// The pending error that ordinal 13 reports: a number and a text a user can act on.
#pragma once

#include <mutex>
#include <string>

namespace midilib {

enum class ErrorCode : int {
    None = 0,
    PortOpenFailed = 1,
    BadArgument = 2,
    Busy = 3, // a song is playing and owns the ports
    PortsClosed = 4,
    MalformedTrack = 5,
    NoSuchPort = 6,
    BadConfiguration = 7,
};

struct PendingError {
    ErrorCode code = ErrorCode::None;
    std::string text;
};

// Written by the caller's thread and by the sequencer thread.
//
// Besides the error of the last call, notices wait for the user: news of a port that could
// not open while the others did, that failed a send, or that works only in part. They do not make a
// call fail, and no later call clears them; the text is handed out when no error is pending.
class ErrorStore {
public:
    void set(ErrorCode code, std::string text);
    void clear();
    PendingError peek() const;
    // Reading the text hands the error to the user, so it is no longer pending.
    PendingError take();

    void addNotice(std::string text);
    // The pending error, else the waiting notices as one text (code PortOpenFailed).
    PendingError takeErrorOrNotice();

private:
    mutable std::mutex mutex_;
    PendingError error_;
    std::string notices_;
};

} // namespace midilib
