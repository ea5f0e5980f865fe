/*
 * Checks Guid generation, text forms and ordering. Two generators are compared: NewSortKey repeats
 * its sequence for a given seed, while NewGuid must stay independent of that seed and must not use
 * up any of its draws. The seed is process-wide, so tests set it just before drawing and the
 * fixture resets it around each test. Text goes through Parse or TryParse and back through
 * ToString, and sorting must agree with sorting the text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Guid.h"
#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

class GuidTest : public ::testing::Test {
protected:
    void SetUp() override { RuntimeReset::ResetAll(); }
    void TearDown() override { RuntimeReset::ResetAll(); }

    // Takes the generator as a function pointer, so the same loop draws seeded sort keys by
    // default or identifiers on request.
    static std::vector<Guid> Make(int count, Guid (*make)() = &Guid::NewSortKey) {
        std::vector<Guid> guids;
        for (int i = 0; i < count; ++i) guids.push_back(make());
        return guids;
    }
};

TEST_F(GuidTest, NewGuidsAreVersionFourWithTheRfcVariant) {
    Guid::SetSortKeySeed(11);
    auto guids = Make(500);
    for (const Guid& guid : Make(500, &Guid::NewGuid)) guids.push_back(guid);
    for (const Guid& guid : guids) {
        std::string text = guid.ToString();
        ASSERT_EQ(guid.Version(), 4);
        // Position 14 is the first digit of the third group (8 + 1 + 4 + 1) and holds the version.
        // Position 19 opens the fourth group, where the variant's top bits 10 leave just 8, 9, a
        // or b.
        ASSERT_EQ(text[14], '4') << text;
        ASSERT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    }
}

TEST_F(GuidTest, TheSameSeedGivesTheSameSortKeys) {
    Guid::SetSortKeySeed(2024);
    auto first = Make(5);
    Guid::SetSortKeySeed(2024);
    EXPECT_EQ(Make(5), first);
    Guid::SetSortKeySeed(2025);
    EXPECT_NE(Make(5), first);
    // After a reset the production generator answers again, not the test's seed.
    Guid::SetSortKeySeed(2024);
    RuntimeReset::ResetAll();
    EXPECT_NE(Make(5), first);
}

// Identifiers name an installation: a run's seed must not make two alike.
TEST_F(GuidTest, NoSeedReachesTheIdentifiers) {
    Guid::SetSortKeySeed(2024);
    const auto keys = Make(5);
    // Seeding again puts the sort keys back at their start, so identifiers drawn from the same
    // generator would now equal keys.
    Guid::SetSortKeySeed(2024);
    const auto identifiers = Make(5, &Guid::NewGuid);
    EXPECT_NE(identifiers, keys);
    Guid::SetSortKeySeed(2024);
    EXPECT_NE(Make(5, &Guid::NewGuid), identifiers);
    EXPECT_EQ(Make(5), keys) << "drawing identifiers leaves the seeded keys as they were";
}

TEST_F(GuidTest, FormatsAsLowercaseDigitsInTheFourForms) {
    Guid guid = Guid::Parse("0123ABCD-4567-89ef-0A1b-C2D3E4F5A6B7");
    EXPECT_EQ(guid.ToString(), "0123abcd-4567-89ef-0a1b-c2d3e4f5a6b7");
    EXPECT_EQ(guid.ToString("D"), "0123abcd-4567-89ef-0a1b-c2d3e4f5a6b7");
    EXPECT_EQ(guid.ToString("N"), "0123abcd456789ef0a1bc2d3e4f5a6b7");
    EXPECT_EQ(guid.ToString("B"), "{0123abcd-4567-89ef-0a1b-c2d3e4f5a6b7}");
    EXPECT_EQ(guid.ToString("P"), "(0123abcd-4567-89ef-0a1b-c2d3e4f5a6b7)");
    // Bytes are stored in the order of the text, first pair first, with no group reversed.
    EXPECT_EQ(guid.ToBytes()[0], 0x01);
    EXPECT_EQ(guid.ToBytes()[15], 0xB7);
    EXPECT_THROW(guid.ToString("X"), FormatException);
    EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Guid(), Guid::Empty);
}

TEST_F(GuidTest, ParsesWhatItWrites) {
    Guid::SetSortKeySeed(3);
    for (const Guid& guid : Make(20)) {
        for (const char* format : {"D", "N", "B", "P"}) {
            ASSERT_EQ(Guid::Parse(guid.ToString(format)), guid) << format;
        }
    }
    EXPECT_EQ(Guid::Parse("  0123abcd456789ef0a1bc2d3e4f5a6b7\n"), Guid::Parse("0123abcd-4567-89ef-0a1b-c2d3e4f5a6b7"));
}

TEST_F(GuidTest, RejectsMalformedText) {
    for (const char* text : {"", "0123abcd-4567-89ef-0a1b-c2d3e4f5a6b",    // one digit short
                             "0123abcd-4567-89ef-0a1b-c2d3e4f5a6b77",      // one digit long
                             "0123abcd-4567-89ef-0a1bc-2d3e4f5a6b7",       // hyphen misplaced
                             "0123abcg-4567-89ef-0a1b-c2d3e4f5a6b7",       // not hex
                             "{0123abcd-4567-89ef-0a1b-c2d3e4f5a6b7)",     // mismatched brackets
                             "0123abcd456789ef0a1bc2d3e4f5a6b",            // N, short
                             "0123abcd 4567 89ef 0a1b c2d3e4f5a6b7"}) {
        // Starts from a value that none of the texts contains, so a partial write by a failed
        // TryParse would show.
        Guid result = Guid::Parse("ffffffff-ffff-ffff-ffff-ffffffffffff");
        Guid before = result;
        EXPECT_FALSE(Guid::TryParse(text, result)) << text;
        EXPECT_EQ(result, before);
        EXPECT_THROW(Guid::Parse(text), FormatException) << text;
    }
}

TEST_F(GuidTest, OrdersByteWiseLikeItsText) {
    Guid::SetSortKeySeed(8);
    auto guids = Make(50);
    guids.push_back(Guid::Empty);
    guids.push_back(Guid::Parse("ffffffff-ffff-ffff-ffff-ffffffffffff"));
    guids.push_back(Guid::Parse("00000000-0000-0000-0000-000000000001"));
    // The leading byte 0x80 would sort before zero if bytes were compared as signed numbers.
    guids.push_back(Guid::Parse("80000000-0000-0000-0000-000000000000"));
    std::vector<std::string> texts;
    for (const Guid& g : guids) texts.push_back(g.ToString());
    std::sort(guids.begin(), guids.end());
    // Text order can serve as the reference because hyphens stand at fixed positions and ASCII
    // puts the digits before a to f.
    std::sort(texts.begin(), texts.end());
    for (std::size_t i = 0; i < guids.size(); ++i) ASSERT_EQ(guids[i].ToString(), texts[i]);

    std::unordered_set<Guid> set(guids.begin(), guids.end());
    EXPECT_EQ(set.size(), guids.size());
    EXPECT_TRUE(set.contains(Guid::Parse("80000000-0000-0000-0000-000000000000")));
}

}  // namespace
}  // namespace engine
