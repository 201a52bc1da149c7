// Reads a folder tree of set-up files on a thread of its own, then follows it: files added,
// changed or removed are reported as they happen. Reports wait in a queue; the first one
// into an empty queue calls `reportsWaiting` (on the scanner's thread), so that the window
// takes them on its own thread in batches.
#pragma once

#include "library_entry.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace library {

struct ScanReport {
    enum class Kind {
        Found,         // a file was read: new or changed
        Removed,       // the file at `path` is gone
        FolderRemoved, // every file under `path` is gone
        ScanDone,      // the first reading of the whole tree has ended
    };
    Kind kind = Kind::Found;
    std::string path;
    LibraryEntry entry;
};

class FolderScanner {
public:
    FolderScanner(std::filesystem::path root, std::function<void()> reportsWaiting);
    // Stops the thread and waits for it.
    ~FolderScanner();
    FolderScanner(const FolderScanner&) = delete;
    FolderScanner& operator=(const FolderScanner&) = delete;

    std::vector<ScanReport> takeReports();

private:
    using FolderId = std::pair<unsigned long, unsigned long>; // device and inode
    void run();
    void scan(const std::filesystem::path& folder);
    void watch(const std::filesystem::path& folder, FolderId id);
    void forgetFolder(const std::filesystem::path& folder);
    void follow();
    void report(ScanReport report);

    std::filesystem::path root_;
    std::function<void()> reportsWaiting_;
    std::atomic<bool> stopping_{false};
    int notify_ = -1; // inotify
    int wake_ = -1;   // eventfd that ends the wait
    struct Watch {
        int descriptor;
        std::filesystem::path folder;
        FolderId id;
    };
    std::vector<Watch> watches_;
    // Folders already read: a link back up the tree is not followed.
    std::set<FolderId> visited_;
    std::mutex mutex_;
    std::vector<ScanReport> reports_;
    std::thread thread_;
};

} // namespace library
