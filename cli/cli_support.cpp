/*
 * Words the commands' faults on stderr and guards their output files. A command reads a patch
 * through readPatch, which looks up the wording of a failed read with faultText and prints it with
 * fail; the finished bytes go to writeOutput, which compares the output path with the inputs
 * before the file is replaced. readPatch and writeOutput have already reported the fault when they
 * return false, so the caller has just the exit code left to choose.
 */
#include "cli_support.h"

#include "files/patch_argument.h"
#include "files/patch_file.h"
#include "files/setup_import.h"
#include "files/song_setup.h"
#include "files/whole_file.h"

#include <filesystem>
#include <iostream>
#include <iterator>

namespace cli {
namespace {

struct FaultText {
    int message;
    const char* text;
};

// Each text is worded to follow "FILE: " in the line fail prints. A message without a row here
// still gets the numbered text at the end of faultText.
constexpr FaultText kFaultTexts[] = {
    {files::kMessageNotPatchFile, "not a Zandor! patch file, or a damaged one"},
    {files::kMessageNotSetUpFile, "neither a patch file, a MIDIEX (.SYX) file nor a MIDI file"},
    {files::kMessageSysExCutShort, "damaged: a System Exclusive message in it is cut short"},
    {files::kMessageSysExWithoutEnd, "damaged: a System Exclusive message in it never ends"},
    {files::kMessageDamagedMidiFile, "a damaged MIDI file"},
    {files::kMessageSetUpTooLarge, "too large for a GS set-up or a song"},
    {files::kMessageNothingImported, "no GS data set for this patch in it"},
    {files::kMessageCannotOpenFile, "cannot be opened as a file (missing, a folder, a device or "
                                    "a pipe)"},
    {files::kMessageSequentialSong, "a format 2 MIDI file (independent patterns): a set-up cannot "
                                    "go in front of it"},
};

} // namespace

int fail(const std::string& file, const std::string& fault) {
    std::cerr << "zandor-gs: " << file << ": " << fault << '\n';
    return kExitFailure;
}

int badUse(const std::string& text, const char* usage) {
    std::cerr << "zandor-gs: " << text << "\nusage: " << usage << '\n';
    return kExitFailure;
}

std::string faultText(int message) {
    for (const FaultText& fault : kFaultTexts) {
        if (fault.message == message) {
            return fault.text;
        }
    }
    return "cannot be read (fault " + std::to_string(message) + ")";
}

bool readPatch(const std::string& path, gs::PatchStore& store) {
    const int message = files::readPatchArgument(path, store);
    if (message != 0) {
        fail(path, faultText(message));
        return false;
    }
    return true;
}

bool writeOutput(const std::string& output, std::span<const std::uint8_t> bytes,
                 const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs) {
        std::error_code error;
        // The files themselves are compared, so another spelling of the path or a link to an input
        // is caught too. An output that does not exist yet sets error and gives false, which lets
        // it through.
        if (std::filesystem::equivalent(input, output, error)) {
            fail(output, "is an input of the command: it is never written over");
            return false;
        }
    }
    if (!files::replaceFile(output, bytes)) {
        fail(output, "cannot be written");
        return false;
    }
    return true;
}

} // namespace cli
