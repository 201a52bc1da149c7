/*
 * Reads a tree of set-up files on its own thread, then waits for inotify events to keep the
 * listing current. run() does a full scan(), reports ScanDone and stays in follow(), which calls
 * scan() again for folders that appear. watches_ and visited_ are used on that thread alone and
 * need no lock; reports_ is shared with the caller of takeReports() and guarded by mutex_. The
 * destructor sets stopping_, wakes the poll through wake_ and joins the thread before it closes
 * the descriptors.
 */
#include "folder_scanner.h"

#include <algorithm>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace library {
namespace {

namespace fs = std::filesystem;

// IN_CLOSE_WRITE comes when a writer closes the file; a rename gives IN_MOVED_FROM for the old
// name and IN_MOVED_TO for the new one.
constexpr std::uint32_t kWatchedEvents = IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                         IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

} // namespace

FolderScanner::FolderScanner(fs::path root, std::function<void()> reportsWaiting)
    : root_(std::move(root)), reportsWaiting_(std::move(reportsWaiting)),
      notify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), wake_(eventfd(0, EFD_CLOEXEC)) {
    thread_ = std::thread([this] { run(); });
}

FolderScanner::~FolderScanner() {
    // Set before the write, so that the thread finds it true when the eventfd wakes it.
    stopping_ = true;
    const std::uint64_t one = 1;
    if (wake_ >= 0 && ::write(wake_, &one, sizeof one) < 0) {
        // The thread still sees stopping_ at its next wake-up.
    }
    thread_.join();
    for (int fd : {notify_, wake_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

std::vector<ScanReport> FolderScanner::takeReports() {
    std::lock_guard lock(mutex_);
    return std::exchange(reports_, {});
}

void FolderScanner::report(ScanReport report) {
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        first = reports_.empty();
        reports_.push_back(std::move(report));
    }
    if (first) {
        // Called outside the lock, so a callback that itself calls takeReports() does not
        // deadlock.
        reportsWaiting_();
    }
}

void FolderScanner::run() {
    scan(root_);
    if (!stopping_) {
        report({ScanReport::Kind::ScanDone, "", {}});
        follow();
    }
}

void FolderScanner::watch(const fs::path& folder, FolderId id) {
    if (notify_ < 0) {
        return;
    }
    const int wd = inotify_add_watch(notify_, folder.c_str(), kWatchedEvents);
    if (wd >= 0) {
        watches_.push_back({wd, folder, id});
    }
}

// A folder that went may come back with the same inode, and is then read again.
void FolderScanner::forgetFolder(const fs::path& folder) {
    const std::string prefix = folder.string() + "/";
    // A folder moved within the tree keeps its watch descriptor, so a Watch left here would be
    // found first and give events the old path. The "/" ending the prefix keeps "/a/bc" when
    // "/a/b" goes.
    std::erase_if(watches_, [&](const Watch& w) {
        const bool inside = w.folder == folder || w.folder.string().starts_with(prefix);
        if (inside) {
            visited_.erase(w.id);
        }
        return inside;
    });
}

void FolderScanner::scan(const fs::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        !visited_.insert({status.st_dev, status.st_ino}).second) {
        return;
    }
    // Watched before it is listed, so a file that arrives meanwhile is listed, reported as an
    // event, or both.
    watch(folder, {status.st_dev, status.st_ino});
    std::error_code error;
    std::vector<fs::path> folders;
    for (fs::directory_iterator at(folder, error), end; !error && at != end && !stopping_;
         at.increment(error)) {
        std::error_code typeError;
        if (at->is_directory(typeError)) {
            // Inner folders wait until the iterator is gone, so a deep tree does not hold a
            // directory open for each level.
            folders.push_back(at->path());
        } else if (std::optional<LibraryEntry> entry = readLibraryEntry(root_, at->path())) {
            report({ScanReport::Kind::Found, entry->path, std::move(*entry)});
        }
    }
    for (const fs::path& inner : folders) {
        if (stopping_) {
            return;
        }
        scan(inner);
    }
}

void FolderScanner::follow() {
    alignas(inotify_event) char buffer[16384];
    while (!stopping_ && notify_ >= 0) {
        pollfd waits[2] = {{notify_, POLLIN, 0}, {wake_, POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0 || (waits[1].revents & POLLIN) != 0) {
            continue;
        }
        const ssize_t got = ::read(notify_, buffer, sizeof buffer);
        for (ssize_t at = 0; at < got && !stopping_;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Events vary in length with their names; stepping on first lets each `continue` below
            // reach the next event.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const auto watched = std::ranges::find(watches_, event->wd, &Watch::descriptor);
            if (watched == watches_.end() || event->len == 0) {
                continue;
            }
            // Built as a path of its own, because forgetFolder() and scan() change watches_ and
            // may invalidate `watched`.
            const fs::path path = watched->folder / event->name;
            const bool isFolder = (event->mask & IN_ISDIR) != 0;
            struct stat link {};
            if ((event->mask & IN_CREATE) != 0 && !isFolder &&
                (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))) {
                continue; // a new file is read once its writing ends
            }
            if ((event->mask & (IN_DELETE | IN_MOVED_FROM)) != 0) {
                if (isFolder) {
                    forgetFolder(path);
                }
                report({isFolder ? ScanReport::Kind::FolderRemoved : ScanReport::Kind::Removed,
                        path.string(),
                        {}});
            } else if (isFolder) {
                // A change of attributes also leads here; visited_ then ends the scan at once.
                scan(path);
            } else if (std::optional<LibraryEntry> entry = readLibraryEntry(root_, path)) {
                report({ScanReport::Kind::Found, entry->path, std::move(*entry)});
            } else {
                // Changed into something the library does not list.
                report({ScanReport::Kind::Removed, path.string(), {}});
            }
        }
    }
}

} // namespace library
