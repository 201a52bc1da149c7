// into-song: the set-up of a patch put in front of a song, as File Put Set-up into Song.
#include "cli_support.h"
#include "commands.h"
#include "files/patch_argument.h"
#include "files/setup_import.h"
#include "files/song_setup.h"
#include "files/whole_file.h"

#include <iostream>

namespace cli {
namespace {

constexpr const char* kUsage = "zandor-gs into-song PATCH SONG OUT [--keep-song-setup]";

} // namespace

int intoSongCommand(Arguments arguments) {
    std::vector<std::string> files;
    bool keep = false;
    for (const std::string& argument : arguments) {
        // The option may stand anywhere among the arguments; the others keep their order and
        // become PATCH, SONG and OUT.
        if (argument == "--keep-song-setup") {
            keep = true;
        } else if (argument.starts_with("--")) {
            return badUse("unknown option " + argument, kUsage);
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() != 3) {
        return badUse("into-song takes PATCH, SONG and OUT", kUsage);
    }
    gs::PatchStore patch;
    if (!readPatch(files[0], patch)) {
        return kExitFailure;
    }
    const files::WholeFile song = files::readWholeFile(files[1], files::kMaxSetUpFileSize);
    // TooLong gets its own text because the file is there but exceeds kMaxSetUpFileSize; other
    // faults of the read are reported as a file that cannot be opened.
    if (song.fault != files::ReadFault::None) {
        return fail(files[1], faultText(song.fault == files::ReadFault::TooLong
                                            ? files::kMessageSetUpTooLarge
                                            : files::kMessageCannotOpenFile));
    }
    // The last argument asks for the song's own set-up to be left out, the opposite of keep, hence
    // the negation. The patch has been read by now, so a fault in the result is reported under the
    // song's name.
    const files::SongSetUp result = files::putSetUpIntoSong(patch, song.bytes, !keep);
    if (result.message != 0) {
        return fail(files[1], faultText(result.message));
    }
    // Both inputs are passed, so OUT may be neither PATCH nor SONG.
    if (!writeOutput(files[2], result.bytes, {files[0], files[1]})) {
        return kExitFailure;
    }
    // The report comes after the write, so it is not printed for a file that was not written.
    std::cerr << "zandor-gs: " << files[2] << ": " << result.messagesPut
              << " set-up messages in front; ";
    if (result.leadInTicks == 0) {
        std::cerr << "the song did not move";
    } else {
        std::cerr << "the song moved " << result.leadInBeats << " beats (" << result.leadInTicks
                  << " ticks) later";
    }
    std::cerr << "; " << result.songMessagesLeftOut << " of the song's own messages left out\n";
    return kExitSuccess;
}

} // namespace cli
