// show, diff and convert: a patch in words, two patches compared, a patch as another kind
// of file.
#include "cli_support.h"
#include "commands.h"
#include "files/midi_export.h"
#include "files/patch_argument.h"
#include "files/patch_file.h"
#include "gs/patch_difference.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <vector>

namespace cli {
namespace {

using Bytes = std::vector<std::uint8_t>;

// extension is in lower case with its dot, as lowerExtension returns it; a row in another form
// would match no file.
struct OutputKind {
    const char* extension;
    Bytes (*write)(gs::PatchStore& store);
};

Bytes midiFile(gs::PatchStore& store) {
    return files::midiFileBytes(store);
}

constexpr OutputKind kOutputKinds[] = {
    {".scd", files::patchFileBytes},
    {".syx", files::midiexBytes},
    {".mid", midiFile},
};

// "Song.MID" gives ".mid" and "a.b.syx" gives ".syx". A name without a dot gives an empty string,
// as does a bare ".mid", whose leading dot starts a name and not an extension; neither matches a
// row of kOutputKinds.
std::string lowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // tolower is undefined for negative values other than EOF, which a plain char may hold for
    // bytes above 127, hence the unsigned char.
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

} // namespace

int showCommand(Arguments arguments) {
    if (arguments.size() != 1) {
        return badUse("show takes one PATCH", "zandor-gs show PATCH");
    }
    gs::PatchStore patch;
    if (!readPatch(arguments[0], patch)) {
        return kExitFailure;
    }
    gs::PatchStore defaults;
    files::defaultPatch(defaults);
    // A patch at the defaults has no differing entries and prints nothing, which still counts as
    // success.
    for (const gs::EntryKey key : gs::differingEntries(defaults, patch)) {
        const gs::EntryWords words = gs::describeEntry(patch, key);
        std::cout << words.name << " = " << words.value << '\n';
    }
    return kExitSuccess;
}

int diffCommand(Arguments arguments) {
    if (arguments.size() != 2) {
        return badUse("diff takes two patches", "zandor-gs diff A B");
    }
    gs::PatchStore a;
    gs::PatchStore b;
    if (!readPatch(arguments[0], a) || !readPatch(arguments[1], b)) {
        return kExitFailure;
    }
    const std::vector<gs::EntryKey> keys = gs::differingEntries(a, b);
    for (const gs::EntryKey key : keys) {
        const gs::EntryWords from = gs::describeEntry(a, key);
        const gs::EntryWords to = gs::describeEntry(b, key);
        std::cout << from.name << ": " << from.value << " -> " << to.value << '\n';
    }
    // A difference exits with 1 and an unreadable patch or bad use with 2, so a script can tell
    // them apart.
    return keys.empty() ? kExitSuccess : kExitDifferent;
}

int convertCommand(Arguments arguments) {
    if (arguments.size() != 2) {
        return badUse("convert takes IN and OUT", "zandor-gs convert IN OUT");
    }
    const std::string& output = arguments[1];
    // The kind is settled before IN is read, so an OUT with an unknown extension fails without
    // touching either file.
    const auto kind = std::ranges::find_if(
        kOutputKinds, [&](const OutputKind& k) { return lowerExtension(output) == k.extension; });
    if (kind == std::end(kOutputKinds)) {
        return fail(output, "names no kind to write: give it the extension .scd, .syx or .mid");
    }
    gs::PatchStore patch;
    if (!readPatch(arguments[0], patch)) {
        return kExitFailure;
    }
    const Bytes bytes = kind->write(patch);
    return writeOutput(output, bytes, {arguments[0]}) ? kExitSuccess : kExitFailure;
}

} // namespace cli
