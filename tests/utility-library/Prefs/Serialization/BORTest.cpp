/*
 * Pins down the BOR byte format from both directions with fixed vectors for writing and reading,
 * round trips, and damaged inputs that must raise BorException. The table-driven suites pass one
 * struct per case to a parameterised test that compares hex text or values, while the plain tests
 * build inputs too long or too regular to write out. In the vectors a message is one leading byte
 * followed by a tagged value. For numbers, strings, references, lists and maps, the tag's upper
 * three bits give the kind and the lower five a small number or the width of a longer one.
 */
#include "utility-library/Prefs/Serialization/BOR.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "utility-library/Prefs/Serialization/ExpectError.h"
#include "utility-library/Prefs/Serialization/HexBytes.h"
#include "utility-library/Prefs/Serialization/ValuePrinter.h"

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

using Testing::Hex;
using Testing::ToHex;

struct EncodeCase {
    // Becomes the end of the test's name, so it has to be unique within its table and made of
    // letters, digits or underscores.
    const char* name;
    DynamicValue value;
    // The whole message including the leading 00, spelled exactly as ToHex prints it: upper-case
    // pairs with one space between them.
    const char* bytes;
};

class BorEncodes : public testing::TestWithParam<EncodeCase> {};

TEST_P(BorEncodes, ToTheExpectedBytes) { EXPECT_EQ(ToHex(BOR::Encode(GetParam().value)), GetParam().bytes); }

// Numbers up to 27 sit in the tag; 1C, 1D and 1E announce 1, 2 or 4 little-endian bytes, so 300 is
// 1D 2C 01. A negative n is stored as -1 - n: -29 becomes 28, hence 3C 1C. Non-ASCII text chooses
// the width of its length from four bytes per character: seven characters could need 28, so even
// the real length 8 takes the wide form 7C 08. Booleans fill a byte from its high bit, so true,
// false, true is A0. Kinds without a code become F8, the same as null, instead of raising.
INSTANTIATE_TEST_SUITE_P(
    Vectors, BorEncodes,
    testing::Values(
        EncodeCase{"Null", DynamicValue(), "00 F8"}, EncodeCase{"True", true, "00 FA"},
        EncodeCase{"Zero", 0, "00 00"}, EncodeCase{"TwentySeven", 27, "00 1B"},
        EncodeCase{"TwentyEight", 28, "00 1C 1C"}, EncodeCase{"ThreeHundred", 300, "00 1D 2C 01"},
        EncodeCase{"MinusOne", -1, "00 20"}, EncodeCase{"MinusTwentyNine", -29, "00 3C 1C"},
        EncodeCase{"Int32Min", std::numeric_limits<std::int32_t>::min(), "00 3E FF FF FF 7F"},
        EncodeCase{"RingReferenceAndShortStrings", DynamicList{"ab", "ab", "a", "a"},
                   "00 A4 42 61 62 81 41 61 41 61"},
        EncodeCase{"NonAsciiHeadWidthFromFourBytesPerCharacter", DynamicValue(u"caf\u00e9 ok"),
                   "00 7C 08 63 61 66 C3 A9 20 6F 6B"},
        EncodeCase{"AstralCharacterIsStandardUtf8", DynamicValue(u"\U0001F355"), "00 64 F0 9F 8D 95"},
        EncodeCase{"LoneSurrogateKeepsItsThreeBytes", DynamicValue(std::u16string(1, char16_t(0xD83C))),
                   "00 63 ED A0 BC"},
        EncodeCase{"BooleanArray", TypedArray::Booleans({true, false, true}), "00 E8 03 A0"},
        EncodeCase{"NineTrues", TypedArray::Booleans(std::vector<bool>(9, true)), "00 E8 09 FF 80"},
        EncodeCase{"EmptyBooleanArray", TypedArray::Booleans({}), "00 E8 00"},
        EncodeCase{"IntArray", TypedArray::Ints({1, -1, 300}), "00 EA 03 01 20 1D 2C 01"},
        EncodeCase{"StringArrayIsAList", TypedArray::Strings({"xy", DynamicValue(), "xy"}), "00 A3 42 78 79 F8 81"},
        EncodeCase{"OneEntryMap", DynamicMap{{"k", 1}}, "00 C1 41 6B 01"},
        EncodeCase{"Vector2", Vector2{1, 2}, "00 E4 00 00 80 3F 00 00 00 40"},
        EncodeCase{"Color32", Color32{1, 2, 3, 4}, "00 E7 01 02 03 04"},
        EncodeCase{"Double", 1.0, "00 FF 00 00 00 00 00 00 F0 3F"},
        EncodeCase{"DateOfOneSecondPast1980",
                   engine::DateTime(1980, 1, 1, 0, 0, 1, engine::DateTimeKind::Utc), "00 E3 01 00 00 00"},
        EncodeCase{"DateBefore1980IsZero", engine::DateTime(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc),
                   "00 E3 00 00 00 00"},
        EncodeCase{"Int64HasNoCode", std::int64_t{5}, "00 F8"}, EncodeCase{"ByteHasNoCode", std::uint8_t{5}, "00 F8"},
        EncodeCase{"RectHasNoCode", Rect{1, 2, 3, 4}, "00 F8"},
        EncodeCase{"TwoDimensionalArrayHasNoCode",
                   TypedArray(ElementType::Of(ValueKind::Int32), std::vector<std::int32_t>{2, 2}), "00 F8"}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts up to 127 take one byte. Above that the top bits give the width, 10 for two bytes and 11
// for three: 200 becomes 80 C8 and 16384 (hex 4000) becomes C0 40 00.
TEST(Bor, ByteArrayCountsUseTheBigEndianForms) {
    auto head = [](std::size_t n) {
        const auto bytes = BOR::Encode(TypedArray::Bytes(std::vector<std::uint8_t>(n, 0)));
        return ToHex({bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 5)});
    };
    EXPECT_EQ(head(127), "00 E9 7F 00 00");
    EXPECT_EQ(head(200), "00 E9 80 C8 00");
    EXPECT_EQ(head(16384), "00 E9 C0 40 00");
}

TEST(Bor, ArraysTooLongForTheCountRaise) {
    // The three-byte form leaves 22 bits for the count, so 4194303 is the largest that fits and
    // this is the first that does not.
    EXPECT_THROW(BOR::Encode(TypedArray::Bytes(std::vector<std::uint8_t>(4194304))), BorException);
}

// A repeated string is written as its distance back among the last 256 remembered strings. After
// s0 to s255 the first is still just reachable; one more new string pushes it out, and it must be
// spelled again as 42 73 30. Writer and reader have to drop entries at the same step, which the
// two Decode checks confirm.
TEST(Bor, The257thDistinctStringEvictsTheFirst) {
    DynamicList strings;
    for (int i = 0; i < 256; ++i) strings.push_back(Testing::Numbered("s", i));
    DynamicList oldest = strings;
    oldest.push_back("s0");
    auto bytes = BOR::Encode(oldest);
    EXPECT_EQ(bytes.back(), 0x80);  // distance 256 is written as 0
    EXPECT_EQ(BOR::Decode(bytes), oldest);

    strings.push_back("s256");
    strings.push_back("s0");
    bytes = BOR::Encode(strings);
    EXPECT_EQ(ToHex({bytes.end() - 3, bytes.end()}), "42 73 30");
    EXPECT_EQ(BOR::Decode(bytes), strings);
}

TEST(Bor, RoundTripsEveryKindWithACode) {
    // The integers lie on both sides of the width changes at 27, 255 and 65535, and the
    // 70000-letter string needs a four-byte length. Dates and kinds that encode as null are left
    // out because they would not compare equal.
    const DynamicValue value = DynamicMap{
        {"ints", DynamicList{0, 27, 28, 255, 256, 65535, 65536, std::numeric_limits<std::int32_t>::max(),
                             std::numeric_limits<std::int32_t>::min(), -1}},
        {"floats", DynamicList{1.25f, 0.1, -0.0f}},
        {"flags", DynamicList{true, false, DynamicValue()}},
        {"text", DynamicList{"", "a", "ab", u"\u00e9t\u00e9", u"\U0001F355 and \u65e5", std::u16string(70000, u'k'),
                             std::u16string(100, u'\u00e9')}},
        {"geometry", DynamicList{Vector2{1, 2}, Vector3{1, 2, 3}, Vector4{1, 2, 3, 4}, Color32{9, 8, 7, 6}}},
        {"arrays", DynamicList{TypedArray::Booleans({true, false, false, true, true, false, true, false, true}),
                               TypedArray::Bytes({1, 2, 3}), TypedArray::Ints({0, -1, 1 << 30}),
                               TypedArray::Floats({0.5f, -2}), TypedArray::Vectors2({{1, 2}}),
                               TypedArray::Vectors3({{1, 2, 3}}), TypedArray::Vectors4({{1, 2, 3, 4}}),
                               TypedArray::Colors32({{1, 2, 3, 4}})}},
        {7, "integer key"},
    };
    EXPECT_EQ(BOR::Decode(BOR::Encode(value)), value);
}

// The kind is not stored, so a UTC date returns as Local and the ticks are compared in UTC. The
// date has whole seconds because the format counts seconds.
TEST(Bor, DatesReadBackAsTheSameInstantInLocalTime) {
    const engine::DateTime date(2020, 2, 29, 12, 30, 45, engine::DateTimeKind::Utc);
    const DynamicValue read = BOR::Decode(BOR::Encode(date));
    EXPECT_EQ(read.As<engine::DateTime>().Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(read.As<engine::DateTime>().ToUniversalTime().Ticks(), date.Ticks());
}

struct DecodeCase {
    const char* name;
    const char* bytes;
    DynamicValue value;
};

class BorDecodes : public testing::TestWithParam<DecodeCase> {};

TEST_P(BorDecodes, ToTheExpectedValue) { EXPECT_EQ(BOR::Decode(Hex(GetParam().bytes)), GetParam().value); }

// Inputs the writer does not produce but the reader accepts. ED A0 BC and ED BD 95 are the halves
// D83C and DF55, joined into one character. In the eight-byte integer the low half 1 and the high
// half 2 combine to 3.
INSTANTIATE_TEST_SUITE_P(
    Vectors, BorDecodes,
    testing::Values(DecodeCase{"FirstByteIsNotLookedAt", "7F 01", 1},
                    DecodeCase{"OldThreeByteSurrogateHalves", "00 66 ED A0 BC ED BD 95", DynamicValue(u"\U0001F355")},
                    DecodeCase{"AsciiByteAbove127IsQuestionMark", "00 42 61 E9", DynamicValue("a?")},
                    DecodeCase{"EightByteIntegerFoldsItsHighHalf", "00 1F 01 00 00 00 02 00 00 00", 3},
                    DecodeCase{"CodeWithoutMeaningIsNull", "00 F0", DynamicValue()},
                    DecodeCase{"LaterEqualKeyReplaces", "00 C2 41 61 01 41 61 02", DynamicMap{{"a", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bor, EmptyInputIsNull) { EXPECT_TRUE(BOR::Decode({}).IsNull()); }

TEST(Bor, EveryTruncationRaises) {
    const auto bytes = BOR::Encode(DynamicMap{{"values", DynamicList{300, "text", 1.5, TypedArray::Ints({1, 500})}},
                                              {"when", engine::DateTime(2000, 1, 1)}});
    // Starts at 1 because empty input reads as null. No total length is stored in front, so a cut
    // shows only where a read runs out of bytes.
    for (std::size_t n = 1; n < bytes.size(); ++n) {
        EXPECT_THROW(BOR::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n))),
                     BorException)
            << n;
    }
}

struct BadInput {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message = nullptr;  // checked where the error has a fixed text
};

class BorRejects : public testing::TestWithParam<BadInput> {};

TEST_P(BorRejects, WithItsError) {
    Testing::ExpectError<BorException>([] { BOR::Decode(GetParam().bytes); }, GetParam().message);
}

// Far beyond the limit of 256 levels: a reader that recursed without checking could exhaust the
// stack instead of raising.
std::vector<std::uint8_t> DeepLists() {
    std::vector<std::uint8_t> bytes(10002, 0xA1);  // 0, then 10000 lists of one item, then 1
    bytes.front() = 0x00;
    bytes.back() = 0x01;
    return bytes;
}

// 82 asks for the second string back when one was read, and 9D 01 01 is distance 257, one past the
// ring. The oversized counts have one byte behind them, so a reader that reserved memory by the
// count first could fail with something other than BorException.
INSTANTIATE_TEST_SUITE_P(
    Damaged, BorRejects,
    testing::Values(BadInput{"ReferenceBeforeAnyString", Hex("00 81")},
                    BadInput{"ReferencePastTheStringsRead", Hex("00 A2 42 61 62 82")},
                    BadInput{"ReferenceBeyondTheRing", Hex("00 9D 01 01")},
                    BadInput{"NullKey", Hex("00 C1 F8 01"), "A map key is null."},
                    BadInput{"ListCountLargerThanInput", Hex("00 BE FF FF FF FF 01")},
                    BadInput{"StringCountLargerThanInput", Hex("00 5F FF FF FF FF FF FF FF FF 61")},
                    BadInput{"ArrayCountLargerThanInput", Hex("00 EB FF FF FF 00")},
                    BadInput{"DeepNesting", DeepLists(), "Containers are nested more than 256 levels deep."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace OstrelCore::Utils::Prefs::Serialization
