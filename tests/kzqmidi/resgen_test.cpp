/*
 * Checks the resource generator's steps on inputs small enough to work out by hand. Text
 * descriptions of pictures become pixel maps, which can be enlarged and written as 4-bit DIBs, and
 * note lists become Standard MIDI Files. Expected results are mostly written out as complete byte
 * lists, so a change of order, padding or encoding shows up. One DIB is also read back with the
 * reader from the toolbar code, which shows that both sides agree on the layout.
 */
#include "dib.h"
#include "note_list.h"
#include "packed_dib.h"
#include "pixel_map.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ResgenPixelMap, TilesAreLaidSideBySide) {
    // Each of the two tiles is 4 / 2 = 2 pixels wide. The top row joins "k." and ".w" into 0, 8,
    // 8, 15, the bottom row joins ".." and "w." into 8, 8, 15, 8.
    const auto map = resgen::readPixelMap("size 4 2\ntiles 2\ncolour . 8\ncolour k 0\n"
                                          "colour w 15\npixels\nk.\n..\n\n.w\nw.\n");
    EXPECT_EQ(map.width, 4);
    EXPECT_EQ(map.height, 2);
    EXPECT_EQ(map.pixels, (Bytes{0, 8, 8, 15, 8, 8, 15, 8}));
}

TEST(ResgenPixelMap, FaultsNameTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Every text has a single fault, and the message is looked for as a part of what is thrown, so
    // wording around it may change.
    for (const Case& c : std::vector<Case>{
             {"size 2 1\ncolour . 8\npixels\n...\n", "line 4: row is 3 wide"},
             {"size 2 1\ncolour . 8\npixels\n.x\n", "line 4: no colour for 'x'"},
             {"size 2 2\ncolour . 8\npixels\n..\n", "expected 2 rows, found 1"},
             {"size 2 1\ncolour . 16\n", "line 2: colour index must be 0 to 15"},
         }) {
        try {
            resgen::readPixelMap(c.text);
            // Reached only when nothing was thrown, which would otherwise let a missing check pass
            // unnoticed.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(ResgenDib, RowsArePaddedBottomUpHighNibbleFirst) {
    resgen::PixelMap map{3, 2, {1, 2, 3, 4, 5, 6}};
    const Bytes dib = resgen::fourBitDib(map);
    ASSERT_EQ(dib.size(), 40u + 64 + 2 * 4);
    // The bottom row 4, 5, 6 comes first. Its 12 bits fill 45 and the high half of 60, and two
    // zero bytes pad it to 4.
    EXPECT_EQ(Bytes(dib.begin() + 104, dib.end()), (Bytes{0x45, 0x60, 0, 0, 0x12, 0x30, 0, 0}));
    const auto read = kzqmidi::readPackedDib(dib.data(), dib.size());
    ASSERT_TRUE(read);
    // The reader counts rows from the top again, so the 3 at the end of the first row is found at
    // y 0.
    EXPECT_EQ(read->index(2, 0), 3);
    EXPECT_EQ(read->index(0, 1), 4);
}

TEST(ResgenDib, EnlargingRepeatsEveryPixel) {
    const auto big = resgen::enlarge({2, 1, {7, 9}}, 2);
    // Both directions grow: the single row 7, 9 becomes 7, 7, 9, 9 and appears twice.
    EXPECT_EQ(big.pixels, (Bytes{7, 7, 9, 9, 7, 7, 9, 9}));
}

TEST(ResgenSong, EventsInTimeOrderWithRunningStatus) {
    const Bytes smf = resgen::noteListToSmf("division 96\nname \"F\"\ngsreset\nat 10\n"
                                            "channel 2 program 5 volume 100\n"
                                            "note 1 20 10 C4 100\nnote 1 20 5 E4 90\ntail 2\n");
    const Bytes header{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
    ASSERT_GT(smf.size(), header.size() + 4);
    EXPECT_EQ(Bytes(smf.begin(), smf.begin() + 18), header);
    // Channels count from 1 in the text and from 0 in the status byte, so channel 2 gives C1 and
    // B1. Notes end as velocity 0 under the same status 90, which lets running status go on. The
    // E4 of length 5 ends at 25, before the C4 at 30, and the tail of 2 puts the end at 32.
    const Bytes track{0x00, 0xFF, 0x03, 0x01, 'F', // name
                      0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40,
                      0x00, 0x7F, 0x00, 0x41, 0xF7, 0x0A, 0xC1, 0x05, // at 10
                      0x00, 0xB1, 0x07, 100,                          //
                      0x0A, 0x90, 60,   100,                          // at 20
                      0x00, 64,   90,                                 // running
                      0x05, 64,   0,                                  // at 25
                      0x05, 60,   0,                                  // at 30
                      0x02, 0xFF, 0x2F, 0x00};                        // at 32
    // The length takes four bytes from 18 on; this track is 42 bytes long, so the lowest byte
    // holds all of it.
    EXPECT_EQ(smf[21], track.size());
    EXPECT_EQ(Bytes(smf.begin() + 22, smf.end()), track);
}

TEST(ResgenSong, KeysByNameAndDeltasOfSeveralBytes) {
    const Bytes smf = resgen::noteListToSmf("note 10 200 1 F#2 1\nnote 1 0 1 Bb-1 1\n");
    const Bytes track(smf.begin() + 22, smf.end());
    // The second note starts at 0 and so comes first, although it is listed last. From its end at
    // 1 to the start at 200 are 199 ticks, written as 81 47. F#2 is key 42 and Bb-1 key 10, with
    // C4 as 60.
    const Bytes expected{0x00, 0x90, 10,   1,  0x01, 10,   0,    0x81, 0x47, 0x99,
                         42,   1,    0x01, 42, 0,    0x00, 0xFF, 0x2F, 0x00};
    EXPECT_EQ(track, expected);
}

} // namespace
