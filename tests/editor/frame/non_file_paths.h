// Files that are not what an open expects: a pipe, a folder, a device, a file of 4 GB. And
// the two things an open of them must not do: hang, or take memory by the gigabyte.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A file of `size` bytes that begins with `start` and costs no disk beyond it.
inline bool makeSparseFile(const std::string& path, const std::vector<std::uint8_t>& start,
                           off_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool made =
        ::write(fd, start.data(), start.size()) == static_cast<ssize_t>(start.size()) &&
        ::ftruncate(fd, size) == 0;
    return ::close(fd) == 0 && made;
}

// The most memory the test program has held so far, in kilobytes.
inline long peakResidentKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

inline constexpr long kMostMemoryAnOpenMayTakeKilobytes = 64 * 1024;
inline constexpr off_t kFourGigabytes = off_t{4} << 30;

// Watches a pipe that an open reads: if the open is still not done after the time allowed,
// it was blocked on the pipe; the watch then opens the other end once, so that the test goes
// on, and says so.
class PipeWatch {
public:
    explicit PipeWatch(std::string path, std::chrono::seconds allowed = std::chrono::seconds(10))
        : thread_([this, path = std::move(path), allowed] {
              const auto deadline = std::chrono::steady_clock::now() + allowed;
              while (!done_ && std::chrono::steady_clock::now() < deadline) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
              if (!done_) {
                  blocked_ = true;
                  // Without blocking: a reader that is already gone must not hold the watch.
                  ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
              }
          }) {}
    ~PipeWatch() {
        done_ = true;
        thread_.join();
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    // Ends the watch; true when the open had blocked.
    bool finish() {
        done_ = true;
        thread_.join();
        thread_ = std::thread([] {});
        return blocked_;
    }

private:
    std::atomic<bool> done_{false};
    std::atomic<bool> blocked_{false};
    std::thread thread_;
};
