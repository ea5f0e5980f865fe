#include "utility-library/Prefs/Serialization/CBOR.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "utility-library/Prefs/Serialization/HexBytes.h"
#include "utility-library/Prefs/Serialization/ValuePrinter.h"

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

using Testing::Hex;
using Testing::ToHex;

DynamicValue RoundTrip(const DynamicValue& value, bool references = true) {
    return CBOR::Decode(CBOR::Encode(value, references));
}

struct EncodeCase {
    const char* name;
    DynamicValue value;
    bool references;
    const char* bytes;
};

class CborEncodes : public testing::TestWithParam<EncodeCase> {};

TEST_P(CborEncodes, ToTheExpectedBytes) {
    const auto& c = GetParam();
    EXPECT_EQ(ToHex(CBOR::Encode(c.value, c.references)), ToHex(Hex(c.bytes)));
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, CborEncodes,
    testing::Values(
        EncodeCase{"Int23", 23, false, "17"}, EncodeCase{"Int24", 24, false, "18 18"},
        EncodeCase{"Int500", 500, false, "19 01 F4"}, EncodeCase{"MinusOne", -1, false, "20"},
        EncodeCase{"Minus500", -500, false, "39 01 F3"},
        EncodeCase{"Int32Min", std::numeric_limits<std::int32_t>::min(), false, "3A 7F FF FF FF"},
        EncodeCase{"Int64Large", std::int64_t{1} << 40, false, "1B 00 00 01 00 00 00 00 00"},
        EncodeCase{"Int64Min", std::numeric_limits<std::int64_t>::min(), false, "3B 7F FF FF FF FF FF FF FF"},
        EncodeCase{"UInt64Max", std::numeric_limits<std::uint64_t>::max(), false, "1B FF FF FF FF FF FF FF FF"},
        EncodeCase{"ExactDoubleAsFloat", 1.5, false, "FA 3F C0 00 00"},
        EncodeCase{"InexactDoubleStays64Bit", 0.1, false, "FB 3F B9 99 99 99 99 99 9A"},
        EncodeCase{"Float", 1.5f, false, "FA 3F C0 00 00"},
        EncodeCase{"True", true, false, "F5"}, EncodeCase{"Null", DynamicValue(), false, "F6"},
        EncodeCase{"OneEntryMap", DynamicMap{{"k", 1}}, false, "A1 61 6B 01"},
        EncodeCase{"IntegerKeyMap", DynamicMap{{7, "a"}}, false, "A1 07 61 61"},
        EncodeCase{"RepeatedStringWithReferences", DynamicList{"abc", "abc"}, true, "82 63 61 62 63 E1"},
        EncodeCase{"RepeatedStringWithoutReferences", DynamicList{"abc", "abc"}, false,
                   "82 63 61 62 63 63 61 62 63"},
        EncodeCase{"NonAsciiIsUtf8Text", DynamicValue(u"\u00e9"), false, "62 C3 A9"},
        EncodeCase{"AstralCharacterIsOneSequence", DynamicValue(u"\U0001F355"), false, "64 F0 9F 8D 95"},
        EncodeCase{"OneCharacterStringsAreNeverReferenced", DynamicList{"a", "a"}, true, "82 61 61 61 61"},
        EncodeCase{"CharacterHasNoCode", DynamicValue(u'x'), false, "F6"},
        EncodeCase{"VectorHasNoCode", DynamicValue(Vector2{1, 2}), false, "F6"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DecodeCase {
    const char* name;
    const char* bytes;
    DynamicValue value;
};

class CborDecodes : public testing::TestWithParam<DecodeCase> {};

TEST_P(CborDecodes, ToTheExpectedValue) {
    const auto& c = GetParam();
    const DynamicValue got = CBOR::Decode(Hex(c.bytes));
    EXPECT_EQ(got, c.value) << got.ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, CborDecodes,
    testing::Values(
        DecodeCase{"HalfOne", "F9 3C 00", 1.0f},
        DecodeCase{"HalfInfinity", "F9 7C 00", std::numeric_limits<float>::infinity()},
        DecodeCase{"HalfNaN", "F9 7E 00", std::numeric_limits<float>::quiet_NaN()},
        DecodeCase{"HalfSubnormal", "F9 00 01", std::ldexp(1.0f, -24)},
        DecodeCase{"HalfNegative", "F9 C0 00", -2.0f},
        DecodeCase{"FloatIsFloat32", "FA 3F C0 00 00", 1.5f},
        DecodeCase{"DoubleIsFloat64", "FB 3F B9 99 99 99 99 99 9A", 0.1},
        DecodeCase{"IndefiniteList", "9F 01 02 FF", DynamicList{1, 2}},
        DecodeCase{"EmptyIndefiniteList", "9F FF", DynamicList{}},
        DecodeCase{"IndefiniteMap", "BF 61 61 01 FF", DynamicMap{{"a", 1}}},
        DecodeCase{"IndefiniteTextInChunks", "7F 62 61 62 61 63 FF", DynamicValue("abc")},
        DecodeCase{"ByteStringReadAsText", "43 61 62 63", DynamicValue("abc")},
        DecodeCase{"IntegerKeysAreRead", "A1 01 02", DynamicMap{{1, 2}}},
        DecodeCase{"LaterEqualKeyReplaces", "A2 61 61 01 61 61 02", DynamicMap{{"a", 2}}},
        DecodeCase{"TagIsSkippedAndItsItemReturned", "C1 1A 00 00 00 00", 0},
        DecodeCase{"BigUnsignedIsInt64", "1B 00 00 00 01 00 00 00 00", std::int64_t{1} << 32},
        DecodeCase{"HugeUnsignedIsUInt64", "1B FF FF FF FF FF FF FF FF", std::numeric_limits<std::uint64_t>::max()},
        DecodeCase{"Int64Min", "3B 7F FF FF FF FF FF FF FF", std::numeric_limits<std::int64_t>::min()},
        DecodeCase{"Undefined", "F7", DynamicValue()},
        DecodeCase{"ReferenceInTwoByteForm", "82 62 61 62 F8 01", DynamicList{"ab", "ab"}},
        DecodeCase{"ThreeByteSurrogatesOfOldFiles", "66 ED A0 BC ED BD 95", DynamicValue(u"\U0001F355")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cbor, EmptyInputDecodesAsNull) { EXPECT_TRUE(CBOR::Decode({}).IsNull()); }

TEST(Cbor, IndefiniteListConsumesItsBreak) {
    // The break belongs to the inner list, the 03 to the outer one.
    EXPECT_EQ(CBOR::Decode(Hex("82 9F 01 FF 03")), (DynamicList{DynamicList{1}, 3}));
}

TEST(Cbor, RoundTripsEveryWrittenKind) {
    DynamicMap nested{{"id", 42}, {"name", "Margherita \u00e0 la \U0001F355"}, {"ok", false}};
    const DynamicValue value = DynamicList{
        DynamicValue(), true,
        std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min(),
        std::int64_t{-5'000'000'000},
        std::numeric_limits<std::int64_t>::max(),
        std::numeric_limits<std::uint64_t>::max(),
        0.25f, 3.141592653589793, std::numeric_limits<float>::infinity(),
        "", "ab", std::u16string(300, u'x'),
        DynamicMap{{"inner", nested}, {5, "five"}},
        DynamicList{nested, nested},
    };
    EXPECT_EQ(RoundTrip(value, true), value);
    EXPECT_EQ(RoundTrip(value, false), value);
}

TEST(Cbor, ExactDoublesReadBackAsFloats) {
    EXPECT_EQ(RoundTrip(DynamicList{1.5, 1e300, std::numeric_limits<double>::infinity()}),
              (DynamicList{1.5f, 1e300, std::numeric_limits<float>::infinity()}));
}

TEST(Cbor, SmallIntegerWidthsReadBackAs32BitIntegers) {
    const DynamicValue value = DynamicList{std::uint8_t{200}, std::int16_t{-300}, std::uint16_t{60000},
                                           std::uint32_t{4'000'000'000u}};
    EXPECT_EQ(RoundTrip(value),
              (DynamicList{200, -300, 60000, std::int64_t{4'000'000'000}}));
}

TEST(Cbor, RingKeepsTheLast256StringsAndEvictsOlderOnes) {
    DynamicList strings;
    for (int i = 0; i < 256; ++i) strings.push_back(Testing::Numbered("s", i));
    DynamicList withOldest = strings;
    withOldest.push_back("s0");  // distance 256: written as E0
    auto bytes = CBOR::Encode(withOldest, true);
    EXPECT_EQ(bytes.back(), 0xE0);
    EXPECT_EQ(CBOR::Decode(bytes), withOldest);

    DynamicList evicted = strings;
    evicted.push_back("s256");  // the 257th distinct string replaces s0
    evicted.push_back("s0");
    bytes = CBOR::Encode(evicted, true);
    EXPECT_EQ(ToHex({bytes.end() - 3, bytes.end()}), "62 73 30");  // s0 in full again
    EXPECT_EQ(CBOR::Decode(bytes), evicted);
}

TEST(Cbor, ReferencesOfTwentyAndMoreUseTheTwoByteForm) {
    DynamicList strings;
    for (int i = 0; i < 20; ++i) strings.push_back(Testing::Numbered("t", i));
    strings.push_back("t0");
    const auto bytes = CBOR::Encode(strings, true);
    EXPECT_EQ(ToHex({bytes.end() - 2, bytes.end()}), "F8 14");
    EXPECT_EQ(CBOR::Decode(bytes), strings);
}

TEST(Cbor, EveryTruncationOfAValidMessageRaises) {
    const DynamicValue value = DynamicMap{{"list", DynamicList{1, 500, -70000, "text", 2.5, 0.1}},
                                          {"nested", DynamicMap{{"x", std::int64_t{1} << 40}}}};
    const auto bytes = CBOR::Encode(value, true);
    for (std::size_t n = 1; n < bytes.size(); ++n) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(CBOR::Decode(cut), CborException) << "prefix of " << n << " bytes";
    }
}

struct BadInput {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

class CborRejects : public testing::TestWithParam<BadInput> {};

TEST_P(CborRejects, WithItsError) { EXPECT_THROW(CBOR::Decode(GetParam().bytes), CborException); }

std::vector<std::uint8_t> Repeated(std::uint8_t byte, std::size_t count, std::vector<std::uint8_t> tail = {0x01}) {
    std::vector<std::uint8_t> bytes(count + tail.size(), byte);
    std::copy(tail.begin(), tail.end(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, CborRejects,
    testing::Values(BadInput{"ReservedAdditionalInformation", Hex("1C")},
                    BadInput{"IndefiniteInteger", Hex("1F")},
                    BadInput{"ChunkOfAnotherType", Hex("7F 41 61 FF")},
                    BadInput{"NestedIndefiniteChunk", Hex("7F 7F FF FF")},
                    BadInput{"ReferenceBeforeAnyString", Hex("E1")},
                    BadInput{"ReferencePastTheStringsRead", Hex("82 62 61 62 E2")},
                    BadInput{"CountLargerThanInput", Hex("9B 00 00 00 01 00 00 00 00 01")},
                    BadInput{"StringLongerThanInput", Hex("7A 7F FF FF FF 61")},
                    BadInput{"MapCountLargerThanInput", Hex("BA 00 10 00 00 01 01")},
                    BadInput{"NullKey", Hex("A1 F6 01")},
                    BadInput{"NegativeBelow64Bits", Hex("3B FF FF FF FF FF FF FF FF")},
                    BadInput{"UnendedIndefiniteList", Hex("9F 01 02")},
                    BadInput{"DeepListNesting", Repeated(0x81, 100000)},
                    BadInput{"DeepTagNesting", Repeated(0xC1, 100000)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cbor, NestingUpToTheLimitIsRead) {
    DynamicValue value = 1;
    for (int i = 0; i < kMaxNestingDepth; ++i) value = DynamicList{value};
    EXPECT_EQ(RoundTrip(value), value);
}

TEST(Cbor, WritingNestingPastTheLimitRaises) {
    DynamicValue value = 1;
    for (int i = 0; i <= kMaxNestingDepth; ++i) value = DynamicList{value};
    EXPECT_THROW(CBOR::Encode(value, false), CborException);
}

}  // namespace
}  // namespace OstrelCore::Utils::Prefs::Serialization
