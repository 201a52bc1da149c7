// The Patch Library's reading of a real tree: what it lists, the summaries, the search, and
// how it follows the folder and survives a hostile one.
#include "library/folder_scanner.h"
#include "library/search_words.h"
#include "set_up_tree.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace library_test;
using library::LibraryEntry;
using library::ScanReport;

// The scanner's reports gathered as the window gathers them: the newest entry per path.
class Listing {
public:
    // The callback does no more than count and notify under the mutex. The reports are fetched by
    // take() on the waiting thread, so entries and timesFound are touched by that thread alone and
    // need no lock.
    explicit Listing(const std::string& root)
        : scanner_(root, [this] {
              std::lock_guard lock(mutex_);
              ++wakeUps_;
              waiting_.notify_all();
          }) {}

    // Takes reports until `done` holds of the listing, or ten seconds pass.
    bool waitFor(const std::function<bool(const Listing&)>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            // The count is read before the reports are taken. A wake-up that comes after take()
            // then makes wakeUps_ differ from seen, and the wait below returns at once. Read after
            // take(), the same wake-up would pass as already seen, and its reports could lie
            // unread until the deadline.
            int seen = 0;
            {
                std::lock_guard lock(mutex_);
                seen = wakeUps_;
            }
            take();
            if (done(*this)) {
                return true;
            }
            std::unique_lock lock(mutex_);
            // The predicate also absorbs spurious wake-ups. False means that the deadline passed
            // without a new wake-up since the last look at the reports.
            if (!waiting_.wait_until(lock, deadline, [&] { return wakeUps_ != seen; })) {
                return false;
            }
        }
    }
    // scanDone is never set back, so this waits for the first scan only. A later change to the
    // tree needs a waitFor on the entries themselves.
    bool waitForScan() {
        return waitFor([](const Listing& l) { return l.scanDone; });
    }

    std::map<std::string, LibraryEntry> entries; // by name
    // Grows with each Found report and is not lowered by a removal, so a file reached by two ways
    // shows up as 2 even though entries holds it once.
    std::map<std::string, int> timesFound;
    bool scanDone = false;

private:
    void take() {
        for (ScanReport& report : scanner_.takeReports()) {
            // The bare file name is the key, which works as long as no two files of the test tree
            // share a name, whatever their folders.
            const std::string name = std::filesystem::path(report.path).filename().string();
            switch (report.kind) {
            case ScanReport::Kind::Found:
                ++timesFound[name];
                entries[name] = std::move(report.entry);
                break;
            case ScanReport::Kind::Removed:
                entries.erase(name);
                break;
            case ScanReport::Kind::FolderRemoved:
                // The added slash limits the match to what lies inside the folder: removing
                // "Later" drops "Later/a.SYX" but keeps "Later 2/a.SYX".
                std::erase_if(entries, [&](const auto& e) {
                    return e.second.path.starts_with(report.path + "/");
                });
                break;
            case ScanReport::Kind::ScanDone:
                scanDone = true;
                break;
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable waiting_;
    int wakeUps_ = 0;
    // Declared last on purpose: the callback uses the mutex, the condition variable and the
    // counter, so they must exist before the scanner starts and outlive it. Members are built in
    // the order of declaration and destroyed in reverse.
    library::FolderScanner scanner_;
};

struct Expected {
    const char* name;
    const char* folder;
    library::SetUpKind kind;
    const char* parts; // or the damage
    const char* effects;
};

TEST(LibraryFiles, ListsEverySetUpOfTheTreeWithItsPartsAndEffectsAndTheDamagedWithTheReason) {
    TempFolder tree;
    writeSetUpTree(tree.path());
    Listing listing(tree.path());
    ASSERT_TRUE(listing.waitForScan());

    const std::vector<Expected> expected = {
        {"Fretless Room.SCD", "", library::SetUpKind::Patch, "1 Fretless Bass, 2 Choir Aahs",
         "Room 1, Chorus 3"},
        {"Power Hall.SYX", "My Songs", library::SetUpKind::Midiex, "10 Power", "Hall 1, Chorus 3"},
        {"tief bass.MID", "My Songs/Bässe", library::SetUpKind::MidiFile, "3 Slap Bass 1",
         "Hall 2, Chorus 3"},
        {"strings pair.mps", "Sounds", library::SetUpKind::MultiPart,
         "1 Strings Ensemble, 2 Square Wave", "Hall 2, Chorus 3"},
        {"broken.SCD", "", library::SetUpKind::Patch, "damaged: not a patch file", ""},
        {"runaway.SYX", "", library::SetUpKind::Midiex,
         "damaged: a System Exclusive message never ends", ""},
    };
    // Names are unique in the map, so an equal count together with finding each expected name
    // below proves that the two sets are the same.
    ASSERT_EQ(listing.entries.size(), expected.size()) << "no song without a set-up, no text";
    for (const Expected& e : expected) {
        ASSERT_TRUE(listing.entries.contains(e.name)) << e.name;
        const LibraryEntry& entry = listing.entries.at(e.name);
        EXPECT_EQ(entry.folder, e.folder) << e.name;
        EXPECT_EQ(entry.kind, e.kind) << e.name;
        EXPECT_EQ(entry.summary.damaged ? library::damagedText(entry.summary.reason)
                                        : entry.summary.parts,
                  e.parts)
            << e.name;
        EXPECT_EQ(entry.summary.effects, e.effects) << e.name;
        // The files are written during the test and their dates change from run to run, so the
        // length alone is compared.
        EXPECT_EQ(entry.date.size(), 16u) << entry.date;
    }
}

TEST(LibraryFiles, SearchFindsByFileToneKitAndEffectNamesAllWordsTogether) {
    TempFolder tree;
    writeSetUpTree(tree.path());
    Listing listing(tree.path());
    ASSERT_TRUE(listing.waitForScan());
    const auto found = [&](const char* field) {
        std::vector<std::string> names;
        for (const auto& [name, entry] : listing.entries) {
            if (library::matchesAll(entry.searchText, library::searchWords(field))) {
                names.push_back(name);
            }
        }
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(found("fretless"), Names{"Fretless Room.SCD"}) << "file and tone name";
    EXPECT_EQ(found("choir"), Names{"Fretless Room.SCD"}) << "a tone name only";
    EXPECT_EQ(found("POWER"), Names{"Power Hall.SYX"}) << "kit, any case";
    EXPECT_EQ(found("slap"), Names{"tief bass.MID"});
    EXPECT_EQ(found("room"), Names{"Fretless Room.SCD"}) << "an effect";
    EXPECT_EQ(found("power hall"), Names{"Power Hall.SYX"});
    // "bass" also fits Fretless Room.SCD and "hall" also fits Power Hall.SYX; only this file has
    // both, through Slap Bass 1 and Hall 2. The extra blanks must not produce empty words.
    EXPECT_EQ(found("  bass   hall "), (Names{"tief bass.MID"})) << "every word";
    // The words stand in the other order than the tones of the file, so the order typed does not
    // matter.
    EXPECT_EQ(found("square strings"), Names{"strings pair.mps"});
    EXPECT_EQ(found("bässe"), Names{}) << "folders are not searched";
    // An empty field gives no word that could fail, so all six entries match, the two damaged ones
    // included.
    EXPECT_EQ(found("").size(), 6u);
}

TEST(LibraryFiles, FollowsFilesAddedChangedAndRemovedAndFoldersThatComeAndGo) {
    TempFolder tree;
    writeSetUpTree(tree.path());
    Listing listing(tree.path());
    ASSERT_TRUE(listing.waitForScan());
    const auto partsOf = [](const Listing& l, const std::string& name) {
        // The dash stands for a file that is not listed, which keeps it apart from one that is
        // listed with empty parts.
        return l.entries.contains(name) ? l.entries.at(name).summary.parts : std::string("-");
    };

    gs::PatchStore square = patchWith({{4, 0, 80}}, 0, 0);
    writeTreeFile(tree.path(), {"new one.SCD", files::patchFileBytes(square)});
    EXPECT_TRUE(listing.waitFor(
        [&](const Listing& l) { return partsOf(l, "new one.SCD") == "4 Square Wave"; }));
    // Overwrites a file that is already listed, so its entry has to be replaced: the parts go from
    // "1 Fretless Bass, 2 Choir Aahs" to "5 Fretless Bass".
    gs::PatchStore changed = patchWith({{5, 0, 35}}, 0, 0);
    writeTreeFile(tree.path(), {"Fretless Room.SCD", files::patchFileBytes(changed)});
    EXPECT_TRUE(listing.waitFor(
        [&](const Listing& l) { return partsOf(l, "Fretless Room.SCD") == "5 Fretless Bass"; }));
    std::filesystem::remove(tree.file("broken.SCD"));
    EXPECT_TRUE(
        listing.waitFor([](const Listing& l) { return !l.entries.contains("broken.SCD"); }));

    // Neither folder existed during the first scan, and the file may already lie in the inner one
    // when the scanner first hears of the outer one. It has to read new folders to the bottom and
    // not just wait for later changes in them.
    writeTreeFile(tree.path(), {"Later/Deeper/late.SYX", setUpTreeFiles()[1].bytes});
    EXPECT_TRUE(
        listing.waitFor([&](const Listing& l) { return partsOf(l, "late.SYX") == "10 Power"; }));
    EXPECT_EQ(listing.entries.at("late.SYX").folder, "Later/Deeper");
    // The two files lie at different depths, one in the folder itself and one in its subfolder,
    // and both entries have to go.
    std::filesystem::remove_all(tree.file("My Songs"));
    EXPECT_TRUE(listing.waitFor([](const Listing& l) {
        return !l.entries.contains("Power Hall.SYX") && !l.entries.contains("tief bass.MID");
    }));
    std::filesystem::rename(tree.file("Later"), tree.file("Gone"));
    EXPECT_TRUE(listing.waitFor([](const Listing& l) { return !l.entries.contains("late.SYX"); }));
    EXPECT_TRUE(listing.entries.contains("strings pair.mps"));
}

TEST(LibraryFiles, AHostileTreeIsReadToTheEndWithoutOpeningPipesOrFollowingLoops) {
    TempFolder tree;
    writeSetUpTree(tree.path());
    // Opening a FIFO for reading blocks until someone opens it for writing, and nobody does here;
    // a scanner that tried would never report the end of the scan.
    ASSERT_EQ(::mkfifo(tree.file("pipe.SYX").c_str(), 0644), 0);
    std::filesystem::create_directories(tree.file("loop/inner"));
    // A relative link is resolved from the folder it lies in, so "up" leads back to "loop" and the
    // path loop/inner/up/inner/up could go on without end. The second link leads to the root,
    // which makes each file of the tree reachable a second time, as in loop/top/Fretless Room.SCD.
    std::filesystem::create_directory_symlink("..", tree.file("loop/inner/up"));
    std::filesystem::create_directory_symlink(tree.path(), tree.file("loop/top"));
    std::filesystem::create_directory(tree.file("closed"));
    // The file has to be written before the rights are taken away; afterwards the test itself,
    // unless run as root, could not create it.
    writeTreeFile(tree.path(), {"closed/hidden.SCD", setUpTreeFiles()[0].bytes});
    std::filesystem::permissions(tree.file("closed"), std::filesystem::perms::none);
    writeTreeFile(tree.path(), {"huge.MID", {}});
    // 4 << 30 is 4,294,967,296 bytes, too much for an int, hence the wide type. Resizing sets the
    // length without writing the data.
    std::filesystem::resize_file(tree.file("huge.MID"), std::uintmax_t{4} << 30);

    // Built only once the tree is complete, so the first scan meets all of it and the counts in
    // timesFound come from that scan.
    Listing listing(tree.path());
    ASSERT_TRUE(listing.waitForScan()) << "a pipe without a writer was opened, or a loop followed";
    EXPECT_FALSE(listing.entries.contains("pipe.SYX"));
    ASSERT_TRUE(listing.entries.contains("huge.MID"));
    EXPECT_EQ(library::damagedText(listing.entries.at("huge.MID").summary.reason),
              "damaged: too large for a set-up");
    // Each file once, however many ways lead to it.
    EXPECT_EQ(listing.timesFound.at("Fretless Room.SCD"), 1);
    EXPECT_EQ(listing.timesFound.at("Power Hall.SYX"), 1);
    // Root passes over permission bits and would read the closed folder, so the check holds for
    // ordinary users only.
    if (::geteuid() != 0) {
        EXPECT_FALSE(listing.entries.contains("hidden.SCD")) << "the closed folder is skipped";
    }
    // Without these rights an ordinary user could not list or empty the folder, and the tree could
    // not be deleted.
    std::filesystem::permissions(tree.file("closed"), std::filesystem::perms::owner_all);
}

} // namespace
