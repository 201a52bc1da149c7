/*
 * Keeps a count of open quiet scopes for each thread and drops alsa-lib's error lines while the
 * count is not zero; a count rather than a flag lets the scopes nest.
 */
#include "alsa_log.h"

#include <alsa/asoundlib.h>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace gssynth {
namespace {

thread_local int quietScopes = 0;

void logError(const char* file, int line, const char* function, int error, const char* format,
              ...) {
    if (quietScopes != 0) {
        return;
    }
    // A message longer than 511 characters is cut to fit, with its terminating zero kept.
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "ALSA lib %s:%i:(%s) %s%s%s\n", file, line, function, text,
                 error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
}

} // namespace

void watchAlsaLog() {
    static std::once_flag installed;
    std::call_once(installed, [] { snd_lib_error_set_handler(logError); });
}

QuietAlsaLog::QuietAlsaLog() {
    ++quietScopes;
}

QuietAlsaLog::~QuietAlsaLog() {
    --quietScopes;
}

} // namespace gssynth
