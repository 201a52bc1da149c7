#pragma once

namespace gssynth {

// alsa-lib prints its own errors on the terminal: several lines for a machine without a
// sound card, which only repeat, less clearly, the one problem the synthesizer reports.
// Installs, once per process, a handler that drops them while a QuietAlsaLog lives on the
// thread that meets them, and prints the others as alsa-lib would.
void watchAlsaLog();

class QuietAlsaLog {
public:
    QuietAlsaLog();
    ~QuietAlsaLog();
    QuietAlsaLog(const QuietAlsaLog&) = delete;
    QuietAlsaLog& operator=(const QuietAlsaLog&) = delete;
};

} // namespace gssynth
