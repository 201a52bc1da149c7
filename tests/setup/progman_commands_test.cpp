/*
 * Checks the two text formats used to add programs to a menu. Program Manager commands are parsed,
 * and arguments are quoted and read back. For desktop entries, readExec undoes the quoting of an
 * Exec value as a desktop would, so the tests compare argument vectors and not one particular
 * spelling. The group ids derived from group file names are checked last.
 */
#include "setup/desktop_entries.h"
#include "setup/progman_commands.h"

#include <gtest/gtest.h>

namespace {

using setup::ProgmanCommand;

struct ParseCase {
    std::string text;
    bool valid;
    std::vector<ProgmanCommand> commands;
};

TEST(ProgmanCommands, ParsesTheCommandsSetupSendsAndRefusesMalformedOnes) {
    // Blanks around a bare argument are dropped, while quotes protect commas, parentheses and
    // blanks. Inside quotes a doubled quote stands for one. Anything malformed, even junk after a
    // complete command, refuses the whole text.
    const std::vector<ParseCase> cases = {
        {"[CreateGroup(Zandor!,KZQMIDI.GRP)]", true, {{"CreateGroup", {"Zandor!", "KZQMIDI.GRP"}}}},
        {"[AddItem(/home/u/ZANDOR/Zandor.Exe,Zandor! v1.0)]",
         true,
         {{"AddItem", {"/home/u/ZANDOR/Zandor.Exe", "Zandor! v1.0"}}}},
        {" [ShowGroup( a , 1 )][Reload] ", true, {{"ShowGroup", {"a", "1"}}, {"Reload", {}}}},
        {"[AddItem(\"/x/a,b (c)\"\"d\"\"/Zandor.Exe\",Item)]",
         true,
         {{"AddItem", {"/x/a,b (c)\"d\"/Zandor.Exe", "Item"}}}},
        {"", false, {}},
        {"CreateGroup(Zandor!)", false, {}},
        {"[CreateGroup(Zandor!]", false, {}},
        {"[CreateGroup(Zandor!)", false, {}},
        {"[AddItem(\"/open quote)]", false, {}},
        {"[(x)]", false, {}},
        {"[CreateGroup(a)] junk", false, {}},
    };
    for (const ParseCase& c : cases) {
        const auto parsed = setup::parseProgmanCommands(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        if (!parsed) {
            continue;
        }
        ASSERT_EQ(parsed->size(), c.commands.size()) << c.text;
        for (std::size_t i = 0; i < parsed->size(); ++i) {
            EXPECT_EQ((*parsed)[i].name, c.commands[i].name) << c.text;
            EXPECT_EQ((*parsed)[i].arguments, c.commands[i].arguments) << c.text;
        }
    }
}

TEST(ProgmanCommands, AnyArgumentSurvivesTheRoundTrip) {
    // The padded and the empty argument matter as much as the special characters, since without
    // quotes the parser would strip or lose the blanks.
    for (const std::string argument :
         {"Zandor!", "/home/u/My Music/Zandor.Exe", "/a,b/(c)/[d]", "say \"hi\"", " padded ", ""}) {
        const auto parsed =
            setup::parseProgmanCommands("[AddItem(" + setup::progmanArgument(argument) + ",x)]");
        ASSERT_TRUE(parsed) << argument;
        EXPECT_EQ((*parsed)[0].arguments, (std::vector<std::string>{argument, "x"}));
    }
    // A plain path stays unquoted, so the ordinary commands keep their simple form.
    EXPECT_EQ(setup::progmanArgument("/home/u/ZANDOR/Zandor.Exe"), "/home/u/ZANDOR/Zandor.Exe");
}

// The argument vector a desktop reads from an Exec value, by the Desktop Entry rules.
std::vector<std::string> readExec(const std::string& value) {
    // The first pass undoes the escapes of a desktop file string and the second the quoting of the
    // command line, in that order. Two backslashes before a quote become one in the first pass,
    // and the second then takes the quote as a literal character.
    std::string line;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char c = value[++i];
            line += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c == 's' ? ' ' : c;
        } else {
            line += value[i];
        }
    }
    std::vector<std::string> arguments;
    std::string current;
    bool inQuotes = false;
    // Tells an empty quoted argument from a mere run of blanks: an opening quote sets it even when
    // no character follows.
    bool started = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inQuotes) {
            if (c == '\\' && i + 1 < line.size()) {
                current += line[++i];
            } else if (c == '"') {
                // A closing quote does not end the argument; only a blank or the end of the line
                // does.
                inQuotes = false;
            } else if (c == '%' && i + 1 < line.size() && line[i + 1] == '%') {
                current += line[++i];
            } else {
                current += c;
            }
        } else if (c == ' ') {
            if (started) {
                arguments.push_back(current);
            }
            current.clear();
            started = false;
        } else if (c == '"') {
            inQuotes = started = true;
        } else if (c == '%') {
            // A doubled percent sign gives a single one. A lone one would be a field code that the
            // desktop replaces, so it fails the test.
            EXPECT_TRUE(i + 1 < line.size() && line[i + 1] == '%') << "a field code in " << line;
            current += '%';
            ++i;
            started = true;
        } else {
            // Reserved characters are allowed only inside quotes. The value is still read to the
            // end, but the test fails.
            EXPECT_EQ(std::string(" \t\n\"'\\><~|&;$*?#()`").find(c), std::string::npos)
                << "reserved character outside quotes in " << line;
            current += c;
            started = true;
        }
    }
    EXPECT_FALSE(inQuotes) << line;
    // No blank follows the last argument, so it is added here.
    if (started) {
        arguments.push_back(current);
    }
    return arguments;
}

TEST(DesktopEntries, ExecValuesGiveBackTheArgumentVectorForAnyInstallPath) {
    for (const std::string path :
         {"/home/u/ZANDOR/Zandor.Exe", "/home/u/My Synth/Zandor.Exe", "/tmp/$HOME `id` \"q\"/Z",
          "/tmp/100%/%f/Zandor.Exe", "/tmp/back\\slash/it's;&|<>*?#()~/Z",
          "/tmp/tab\there/new\nline"}) {
        EXPECT_EQ(readExec(setup::desktopExecValue({path})), std::vector<std::string>{path})
            << path;
        EXPECT_EQ(readExec(setup::desktopExecValue({"xdg-open", path})),
                  (std::vector<std::string>{"xdg-open", path}))
            << path;
        // A raw line break would end the key in the desktop file and cut the path off, so it must
        // appear as an escape.
        EXPECT_EQ(setup::desktopExecValue({path}).find('\n'), std::string::npos);
    }
}

TEST(DesktopEntries, GroupIdsComeFromTheGroupFile) {
    EXPECT_EQ(setup::menuGroupId("Zandor!", "KZQMIDI.GRP"), "KZQMIDI");
    EXPECT_EQ(setup::menuGroupId("My Group!", ""), "My_Group_");
    // Each character outside the accepted set becomes one underscore. The six characters before
    // etc give six underscores, so the id can't lead out of its folder. Without a group file, the
    // group name is used instead.
    EXPECT_EQ(setup::menuGroupId("x", "../../etc/passwd.GRP"), "______etc_passwd");
}

} // namespace
