/*
 * Turns a message number and a list of strings into the text of a message box. formatSetupMessage
 * gets the raw text from setupMessageText, which searches a constant table, and fills in the
 * directives while copying it. Nothing is kept between calls, and an unknown number yields an
 * empty text instead of an error.
 */
#include "setup/setup_messages.h"

#include <algorithm>
#include <array>

namespace setup {
namespace {

// One row of messageTexts. That array's length is fixed at 21: a further row does not compile
// until it is raised, and a removed row would leave an entry with number 0 and an empty text.
struct MessageText {
    int number;
    std::string_view text;
};

// 1003 names the mount point holding the directory, and 1007 the Linux rule, where the
// platform these texts come from had drive letters.
constexpr std::array<MessageText, 21> messageTexts = {{
    {1001, "Cannot initialize SETUP."},
    {1003, "Drive %s contains %ldK of free disk space. SETUP requires a minimum of %ldK. Please "
           "select another drive."},
    {1004, "The software has not been successfully installed. You must run SETUP again before "
           "using the software."},
    {1005, "SETUP has installed the software and added it to the desktop's application menu.  "
           "You can see the \"ReadMe\" file in the background.  Would you like to run the "
           "program now?"},
    {1006, "SETUP has installed the software successfully but could not add the application(s) "
           "to the desktop's application menu."},
    {1007, "\"%s\" does not follow the directory naming convention.  The directory must be an "
           "absolute path: the first character is a slash ( / ).  For example, /home/NEWDIR is "
           "a valid directory.  Please try again."},
    {1008, "The %s directory cannot be created. Enter another directory or try another drive."},
    {1009, "You already have a FILE named \"%s\". Enter another directory or try another drive."},
    {1010, "SETUP has not completed installing the software. Are you sure you want to cancel?"},
    {1011, "Insufficient space on destination drive."},
    {1012, "Insufficient memory to install file."},
    {1013, "The source file cannot be read."},
    {1014, "The existing file is write protected."},
    {1015, "%s is in use."},
    {1016, "An access violation occurred."},
    {1017, "A sharing violation occurred."},
    {1018, "The new file could not be created on the destination drive."},
    {1019, "The existing file or temporary file could not be deleted."},
    {1020, "The temporary file cannot be renamed."},
    {1021, "The existing file cannot be read."},
    {1022, "The ReadMe %s could not be shown: no program on this desktop opens it. Install "
           "xdg-utils and a text viewer, or open the file with any text editor."},
}};

// No directive is the beginning of another, so their order does not matter. They are filled alike
// with ready-made strings: %ld formats no number, and the caller passes the digits.
constexpr std::array<std::string_view, 4> directives = {"%s", "%c", "%ld", "%lu"};

} // namespace

std::string_view setupMessageText(int number) {
    const auto found = std::find_if(messageTexts.begin(), messageTexts.end(),
                                    [number](const MessageText& m) { return m.number == number; });
    return found == messageTexts.end() ? std::string_view() : found->text;
}

// With 1008 and the argument /opt/zandor the result begins "The /opt/zandor directory cannot be
// created." Arguments go straight to out and are not scanned again, so a directory named "%s"
// appears as typed.
std::string formatSetupMessage(int number, std::span<const std::string> arguments) {
    const std::string_view text = setupMessageText(number);
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("%%")) {
            out += '%';
            i += 2;
            continue;
        }
        const auto directive =
            std::find_if(directives.begin(), directives.end(),
                         [rest](std::string_view d) { return rest.starts_with(d); });
        if (directive == directives.end()) {
            // A percent sign that begins no directive also lands here and is copied as it stands.
            out += text[i++];
            continue;
        }
        if (next < arguments.size()) {
            out += arguments[next];
        }
        // Advances even when no argument was left, in which case the directive vanishes from the
        // text; surplus arguments are ignored.
        ++next;
        i += directive->size();
    }
    return out;
}

} // namespace setup
