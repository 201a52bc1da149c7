/*
 * Stands in for the program's side of the platform calls: posted messages go into a queue and the
 * private profile lives in a map. The library reaches both through the global functions at the
 * end, while tests use waitForPost, midiLibSection and setProfileValue. One mutex guards the queue
 * and the map, so the library may call from its own threads while a test waits.
 */
#include "recording_host.h"

#include "platform/messages.h"
#include "platform/profile.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>

namespace midilib::test {

namespace {

std::mutex mutex;
std::condition_variable posted;
std::deque<PostedMessage> queue;
std::map<std::pair<std::string, std::string>, std::string> profile; // (file/section, key)

// Joins file and section into one key, as in "WinJammr.INI/MIDI Lib". The match is exact, letter
// case included.
std::string place(const char* file, const char* section) {
    return std::string(file) + "/" + section;
}

} // namespace

std::optional<PostedMessage> waitForPost(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex);
    // The condition is checked before waiting too, so a message posted earlier is returned at once
    // and a spurious wake-up does not end the wait.
    if (!posted.wait_for(lock, timeout, [] { return !queue.empty(); })) {
        return std::nullopt;
    }
    PostedMessage message = queue.front();
    queue.pop_front();
    return message;
}

std::map<std::string, std::string> midiLibSection() {
    std::lock_guard lock(mutex);
    std::map<std::string, std::string> section;
    for (const auto& [where, value] : profile) {
        if (where.first == place("WinJammr.INI", "MIDI Lib")) {
            section[where.second] = value;
        }
    }
    return section;
}

void setProfileValue(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex);
    profile[{place("WinJammr.INI", "MIDI Lib"), key}] = value;
}

} // namespace midilib::test

using namespace midilib::test;

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    std::lock_guard lock(mutex);
    queue.push_back({window, message, wParam, lParam});
    posted.notify_all();
    return TRUE;
}

int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                            char* buffer, int size, const char* fileName) {
    std::lock_guard lock(mutex);
    auto found = profile.find({place(fileName, section), key});
    const std::string value = found != profile.end() ? found->second : defaultValue;
    // One place is kept for the terminator: with a size of 4, "D0,65535" gives "D0," and the
    // result 3.
    const int length = std::min(static_cast<int>(value.size()), size - 1);
    std::memcpy(buffer, value.data(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName) {
    std::lock_guard lock(mutex);
    // A null value deletes the key, after which reads give the caller's default again.
    if (value == nullptr) {
        profile.erase({place(fileName, section), key});
    } else {
        profile[{place(fileName, section), key}] = value;
    }
    return TRUE;
}
