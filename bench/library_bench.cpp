// The Patch Library over 10,000 files on the real start-up: how long the window takes to
// list them with their summaries, one search keystroke over them, and an audition by
// differences through a cable-paced port against the whole send of Use. Run by bench/run.sh;
// it prints its figures.
#include "../tests/editor/library/library_window_fixture.h"
#include "gs/entry_order.h"

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr int kFiles = 10'000;
constexpr int kFolders = 10;

// Every Part a tone of its own and the effects set: a set-up as a song brings it.
gs::PatchStore songSetUp(int seed) {
    std::vector<library_test::ToneSetting> tones;
    for (int part = 1; part <= 16; ++part) {
        if (part != 10) {
            tones.push_back({part, 0, static_cast<std::uint8_t>((seed * 7 + part * 5) % 128)});
        }
    }
    return library_test::patchWith(tones, static_cast<std::uint8_t>(seed % 8),
                                   static_cast<std::uint8_t>((seed / 8) % 8));
}

// Every Part's 1x settings edited, then the tones of Parts 1 to 4 and the reverb from the
// variant: set-ups made from one detailed base, as a user keeps them.
gs::PatchStore editedSetUp(int variant) {
    gs::PatchStore patch = library::defaultPatch();
    for (const gs::EntryKey& key : gs::entriesInStreamOrder()) {
        if (!gs::isPartParam(key.number) || key.number >= gs::kFirstMatrixParam ||
            key.number == gs::kParamPartType) {
            continue;
        }
        const gs::ParamEntry entry = gs::lookupParam(patch, key.number, key.block);
        for (int k = 0; k < entry.size; ++k) {
            entry.current[k] = static_cast<std::uint8_t>((entry.defaults[k] + 1) & 0x7F);
        }
    }
    for (int part = 1; part <= 4; ++part) {
        gs::lookupParam(patch, gs::kParamToneNumber, gs::partToBlock(part)).current[1] =
            static_cast<std::uint8_t>(variant * 8 + part);
    }
    gs::lookupParam(patch, library_test::kReverbMacro, 0).current[0] =
        static_cast<std::uint8_t>(variant);
    return patch;
}

class LibraryBench : public LibraryWindowTest {
protected:
    void prepareProfiles() override {
        for (int n = 0; n < kFiles; ++n) {
            gs::PatchStore patch = songSetUp(n);
            const std::string folder = "f" + std::to_string(n % kFolders) + "/";
            const std::string name = folder + "set " + std::to_string(n);
            switch (n % 3) {
            case 0:
                library_test::writeTreeFile(tree.path(),
                                            {name + ".SCD", files::patchFileBytes(patch)});
                break;
            case 1:
                library_test::writeTreeFile(tree.path(),
                                            {name + ".SYX", files::midiexBytes(patch)});
                break;
            default:
                library_test::writeTreeFile(tree.path(),
                                            {name + ".MID", files::midiFileBytes(patch)});
                break;
            }
        }
        for (int variant : {1, 2}) {
            gs::PatchStore patch = editedSetUp(variant);
            library_test::writeTreeFile(tree.path(), {"edited " + std::to_string(variant) + ".SCD",
                                                      files::patchFileBytes(patch)});
        }
        WritePrivateProfileString("Zandor!", "LibraryDir", tree.path().c_str(), "KZQMIDI.INI");
    }

    double openAndList() {
        const auto start = Clock::now();
        setup_files::command(cmd::kPatchLibrary);
        EXPECT_TRUE(pumpUntil(
            [] { return library::libraryState().scanDone && rowCount() == kFiles + 2; }, 60'000));
        return millisecondsSince(start);
    }

    double keystroke(const char* field, int& shown) {
        const auto start = Clock::now();
        SetDlgItemText(window(), library::kSearchId, field);
        const double ms = millisecondsSince(start);
        shown = rowCount();
        return ms;
    }

    // The whole send goes through the cable's pauses, as the audition does.
    ScopedEnvironment paced{"ZANDOR_MIDI_CAPTURE_AT_ONCE", "0"};

    // The second set-up heard after the first, against the whole send of using it.
    void hearSecondAfterFirst(const char* what, const std::string& firstFile,
                              const std::string& secondFile) {
        const auto number = [&](const std::string& file) {
            return static_cast<int>(library::libraryState().byPath.at(tree.file(file)));
        };
        const int second = number(secondFile);
        ASSERT_TRUE(library::audition(number(firstFile)));
        std::size_t mark = capturedHex().size();
        auto start = Clock::now();
        ASSERT_TRUE(library::audition(second));
        const double auditionMs = millisecondsSince(start);
        const std::size_t auditionMessages = capturedHex().size() - mark;

        mark = capturedHex().size();
        start = Clock::now();
        ASSERT_TRUE(library::useEntry(second, window()));
        const double wholeMs = millisecondsSince(start);
        const std::size_t wholeMessages = capturedHex().size() - mark;
        std::printf("audition of one of two %s after the other, cable-paced: %zu messages in "
                    "%.0f ms; the whole send of Use: %zu messages in %.0f ms (%.1f %% of the "
                    "time)\n",
                    what, auditionMessages, auditionMs, wholeMessages, wholeMs,
                    100.0 * auditionMs / wholeMs);
    }
};

TEST_F(LibraryBench, ListingSearchAndAudition) {
    const double cold = openAndList();
    library::closePatchLibrary();
    const double warm = openAndList();
    std::printf("listing %d files with summaries: %.0f ms the first time, %.0f ms warm "
                "(target <= 1000 ms)\n",
                kFiles, cold, warm);

    for (const char* field : {"s", "set 12", "organ", ""}) {
        int shown = 0;
        const double ms = keystroke(field, shown);
        std::printf("search keystroke \"%s\": %d rows shown in %.1f ms (target <= 50 ms)\n", field,
                    shown, ms);
    }

    // The question about unsaved changes that Open asks is answered No.
    answerBox = [](const MessageBoxRecord&) { return IDNO; };
    hearSecondAfterFirst("song set-ups", "f1/set 1.SYX", "f2/set 2.MID");
    hearSecondAfterFirst("detailed set-ups", "edited 1.SCD", "edited 2.SCD");
}

} // namespace
