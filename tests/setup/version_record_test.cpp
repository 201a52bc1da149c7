/*
 * Gives findVersionRecord the contents of built libraries and bytes made in memory, and checks
 * that it returns the first complete record or nothing. The ordering of FileVersion values is
 * checked separately, without any file.
 */
#include "setup/version_record.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

using setup::FileVersion;

TEST(VersionRecord, ReadsTheRecordThatCMakePlacedInASharedLibrary) {
    const auto version = setup::findVersionRecord(setup_test::readFile(VERSIONED_LIBRARY));
    ASSERT_TRUE(version.has_value());
    // 300 does not fit in one byte and 65535 fills sixteen bits, so a part read too narrow or as a
    // signed number would show.
    EXPECT_EQ(*version, (FileVersion{{1, 2, 300, 65535}}));
}

// SETUP.EXE links the code that looks for the marker; that code must not hold the marker
// itself, or the installer would read a record that is not its own.
TEST(VersionRecord, AFileWithoutARecordIsUnversioned) {
    EXPECT_FALSE(setup::findVersionRecord(setup_test::readFile(SETUP_CORE_LIBRARY)).has_value());
    EXPECT_FALSE(setup::findVersionRecord(setup_test::textBytes("plain text")).has_value());
}

TEST(VersionRecord, ARecordCutShortAtTheEndIsUnversioned) {
    const auto record = setup_test::versionRecord(FileVersion{{1, 0, 0, 0}});
    // The lengths run from an empty file to a record that lacks just its last byte.
    for (std::size_t size = 0; size < record.size(); ++size) {
        const std::vector<std::uint8_t> cut(record.begin(),
                                            record.begin() + static_cast<long>(size));
        EXPECT_FALSE(setup::findVersionRecord(cut).has_value()) << size;
    }
}

TEST(VersionRecord, TheFirstRecordInTheFileCounts) {
    auto bytes = setup_test::randomBytes(1000, 3);
    // The second record is the higher version, so taking the last or the highest one would fail.
    for (const FileVersion& v : {FileVersion{{2, 0, 0, 1}}, FileVersion{{9, 9, 9, 9}}}) {
        const auto record = setup_test::versionRecord(v);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    EXPECT_EQ(setup::findVersionRecord(bytes), (FileVersion{{2, 0, 0, 1}}));
}

TEST(VersionRecord, VersionsCompareByNumericPartsMostSignificantFirst) {
    // Compared as text, "10" would sort before "9".
    EXPECT_LT((FileVersion{{1, 9, 0, 0}}), (FileVersion{{1, 10, 0, 0}}));
    EXPECT_LT((FileVersion{{1, 2, 3, 65535}}), (FileVersion{{1, 2, 4, 0}}));
    EXPECT_LT((FileVersion{{0, 65535, 65535, 65535}}), (FileVersion{{1, 0, 0, 0}}));
}

} // namespace
