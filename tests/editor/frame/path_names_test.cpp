/*
 * Checks the text rules for file paths and for the main window's title by comparing results with
 * fixed strings.
 */
#include "frame/base/path_names.h"

#include <gtest/gtest.h>

namespace {

TEST(PathNames, ReplaceExtension) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // Only a dot inside the last name starts an extension. The dot in "my.dir" belongs to a
    // folder, the leading dot of ".SCD" to the name itself, and "b.c.SCD" loses its last part
    // alone.
    const Case cases[] = {
        {"/songs/PIANO.SCD", "/songs/PIANO.SYX"},
        {"/music/my.dir/patch", "/music/my.dir/patch.SYX"},
        {"/music/my.dir/patch.scd", "/music/my.dir/patch.SYX"},
        {"/music/.hidden", "/music/.hidden.SYX"},
        {"/a/b.c.SCD", "/a/b.c.SYX"},
        {"PATCH", "PATCH.SYX"},
        {".SCD", ".SCD.SYX"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame::replaceExtension(c.path, ".SYX"), c.expected) << c.path;
    }
}

TEST(PathNames, DirectoryOfAChosenPath) {
    EXPECT_EQ(frame::directoryOf("/songs/PIANO.SCD"), "/songs");
    EXPECT_EQ(frame::directoryOf("/PIANO.SCD"), "/");
    EXPECT_EQ(frame::directoryOf("PIANO.SCD"), "");
}

TEST(PathNames, MainTitleHasANoBreakSpace) {
    EXPECT_EQ(frame::mainTitleText("UNTITLED"), "Zandor!\xC2\xA0- UNTITLED");
}

} // namespace
