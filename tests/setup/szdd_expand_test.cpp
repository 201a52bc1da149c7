/*
 * Checks the SZDD expander against real mscompress output, damaged copies of it and hand-built
 * files. Sample data is written to a temporary folder, compressed by the outside tool and read
 * back as bytes for expandSzdd. Where a reference is needed, msexpand expands the same file. The
 * damaged and hand-built inputs check that a result is either an error or has the promised content
 * or length. All generated data comes from fixed seeds, so a failing case can be repeated.
 */
#include "setup/szdd_expand.h"
#include "test_files.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using setup_test::Bytes;

struct Sample {
    const char* name;
    Bytes bytes;
};

Bytes repeated(std::size_t size, std::uint8_t byte) {
    return Bytes(size, byte);
}

// Alternates stretches of noise with a fixed phrase, so the data holds both literals and matches.
// A stretch is 1 to 97 bytes long, depending on the size so far: at 0 bytes it takes 1, and after
// the 22-byte phrase the size is 23, so the next takes 24. The noise is size / 4 bytes long, so a
// size of 388 or more is enough for the longest stretch.
Bytes mixed(std::size_t size) {
    Bytes bytes;
    const Bytes noise = setup_test::randomBytes(size / 4, 7);
    while (bytes.size() < size) {
        bytes.insert(bytes.end(), noise.begin(),
                     noise.begin() + static_cast<long>(bytes.size() % 97 + 1));
        const Bytes phrase = setup_test::textBytes("GS Sound Canvas patch ");
        bytes.insert(bytes.end(), phrase.begin(), phrase.end());
    }
    bytes.resize(size);
    return bytes;
}

std::vector<Sample> samples() {
    return {
        {"empty", {}},
        {"one_byte", {'x'}},
        {"fifteen_bytes", setup_test::textBytes("abcdefghijklmno")},
        {"sixteen_bytes", setup_test::textBytes("abcdefghijklmnop")},
        {"phrase", setup_test::textBytes("hello hello hello hello, world")},
        {"repetitive", repeated(100000, 'a')},
        {"spaces_like_the_window", repeated(5000, ' ')},
        {"random", setup_test::randomBytes(100000, 1)},
        {"mixed", mixed(300000)},
    };
}

// mscompress writes wrong data for inputs below 16 bytes, so the reference for the expander
// is what msexpand makes of the same file, cut to the header's length (msexpand decodes to
// the end of the data); from 16 bytes on it must also be the original.
TEST(SzddExpand, ExpandsWhatMscompressWritesAsMsexpandDoes) {
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.name);
        setup_test::TempDir dir;
        const std::string original = dir / sample.name;
        setup_test::writeFile(original, sample.bytes);
        const Bytes compressed = setup_test::mscompress(original);
        // msexpand works from stdin to stdout here, so the reference gets a name of its own and
        // the original stays untouched.
        ASSERT_EQ(setup_test::runCommand({"msexpand"}, original + "_", dir / "reference"), 0);

        const auto expanded = setup::expandSzdd(compressed);
        ASSERT_TRUE(expanded.has_value());
        Bytes reference = setup_test::readFile(dir / "reference");
        // Taking the minimum only ever shortens the reference; a plain resize could pad a short
        // one with zeros.
        reference.resize(std::min(reference.size(), sample.bytes.size()));
        EXPECT_EQ(*expanded, reference);
        if (sample.bytes.size() >= 16) {
            EXPECT_EQ(*expanded, sample.bytes);
        }
    }
}

TEST(SzddExpand, TruncatedDataIsAnErrorNeverWrongData) {
    setup_test::TempDir dir;
    const Bytes original = mixed(3000);
    setup_test::writeFile(dir / "file", original);
    const Bytes compressed = setup_test::mscompress(dir / "file");
    int whole = 0;
    // Tries each proper prefix, from the empty one to one byte short of the whole file.
    for (std::size_t size = 0; size < compressed.size(); ++size) {
        const Bytes prefix(compressed.begin(), compressed.begin() + static_cast<long>(size));
        const auto expanded = setup::expandSzdd(prefix);
        if (expanded) {
            EXPECT_EQ(*expanded, original) << "prefix of " << size << " bytes";
            ++whole;
        }
    }
    EXPECT_LE(whole, 1) << "only a dropped trailing flag byte may still expand";
}

TEST(SzddExpand, LengthBeyondTheDataIsAnError) {
    setup_test::TempDir dir;
    setup_test::writeFile(dir / "file", mixed(2000));
    Bytes compressed = setup_test::mscompress(dir / "file");
    // 2001 is one more than the data holds, and the other value is the largest the field can
    // carry.
    for (const std::uint32_t length : {2001u, 0xFFFFFFFFu}) {
        for (int i = 0; i < 4; ++i) {
            // The length sits at offsets 10 to 13, lowest byte first: 2001 is 0x7D1 and becomes D1
            // 07 00 00.
            compressed[10 + i] = static_cast<std::uint8_t>(length >> (8 * i));
        }
        EXPECT_FALSE(setup::expandSzdd(compressed).has_value()) << length;
    }
}

TEST(SzddExpand, ArbitraryBodiesExpandWithinTheirBounds) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        Bytes file = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, 'A', 0};
        // Length and body size grow at different rates, so most headers promise more than the body
        // has bytes: seed 10 gives a length of 530 and a body of 70. Seed 0 covers a length of
        // zero with no body.
        const std::uint32_t length = seed * 53;
        for (int i = 0; i < 4; ++i) {
            file.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
        }
        const Bytes body = setup_test::randomBytes(seed * 7, seed);
        file.insert(file.end(), body.begin(), body.end());
        const auto expanded = setup::expandSzdd(file);
        if (expanded) {
            EXPECT_EQ(expanded->size(), length);
        }
    }
}

TEST(SzddExpand, OnlyFilesWithTheSignatureAreExpanded) {
    // Shares only the first four signature bytes, so it must come back unchanged rather than as an
    // error.
    const Bytes plain = setup_test::textBytes("SZDD is not enough");
    EXPECT_EQ(setup::expandIfCompressed(plain), plain);
    // The signature is complete but only one of the four length bytes is there.
    const Bytes cutHeader = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, 'A', 0, 5};
    EXPECT_FALSE(setup::expandIfCompressed(cutHeader).has_value());
    // A full 14-byte header whose method byte is not 'A' is an error, even for a length of zero.
    const Bytes otherMethod = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, 'B', 0, 0, 0, 0, 0};
    EXPECT_FALSE(setup::expandIfCompressed(otherMethod).has_value());
}

} // namespace
