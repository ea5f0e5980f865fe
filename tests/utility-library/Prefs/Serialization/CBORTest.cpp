/*
 * Checks the CBOR encoder and decoder against fixed bytes, against each other and against damaged
 * input. The table tests hold messages as hex text, which Hex turns into bytes for the decoder,
 * while encoder output goes through ToHex to be compared as text. The second argument of Encode
 * switches string references on: a repeated string is then written as its distance back to the
 * earlier copy. Decode takes no such switch and resolves references wherever it meets them.
 * Further tests fix the limits that writer and reader must share, namely the reach of references
 * and the nesting depth.
 */
#include "utility-library/Prefs/Serialization/CBOR.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "utility-library/Prefs/Serialization/ExpectError.h"
#include "utility-library/Prefs/Serialization/HexBytes.h"
#include "utility-library/Prefs/Serialization/ValuePrinter.h"

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

using Testing::Hex;
using Testing::ToHex;

// References are on by default, so callers that pass one argument also exercise the reader's
// handling of repeated strings.
DynamicValue RoundTrip(const DynamicValue& value, bool references = true) {
    return CBOR::Decode(CBOR::Encode(value, references));
}

// One row of the writer's table. The name becomes part of the test's name, so it must be unique in
// its table and hold only letters, digits and underscores.
struct EncodeCase {
    const char* name;
    DynamicValue value;
    bool references;
    const char* bytes;
};

class CborEncodes : public testing::TestWithParam<EncodeCase> {};

TEST_P(CborEncodes, ToTheExpectedBytes) {
    const auto& c = GetParam();
    // The expected text goes through Hex and back, so both sides have the same layout and a
    // mismatch prints as readable hex.
    EXPECT_EQ(ToHex(CBOR::Encode(c.value, c.references)), ToHex(Hex(c.bytes)));
}

// 500 is 0x01F4, hence 19 01 F4, while -500 is stored as 499 and gives 39 01 F3. A double that a
// float holds exactly, such as 1.5, shrinks to five bytes, but 0.1 keeps all nine. In 82 63 61 62
// 63 E1 the last byte is simple value 1, meaning the string one place back. Kinds without a CBOR
// form, such as a character or a vector, are written as null (F6) instead of raising, so they do
// not survive a round trip.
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
    // The HalfNaN row needs DynamicValue's equality to take two NaNs as equal, which a plain float
    // comparison would not do. The printed value helps when a row fails on its kind rather than
    // its number.
    EXPECT_EQ(got, c.value) << got.ToString();
}

// These rows include forms the writer does not choose itself. Half floats widen to Float32, so F9
// 00 01 is the smallest subnormal, 2^-24. The chunks "ab" and "c" join into one string. In the
// surrogate row, ED A0 BC and ED BD 95 decode to the units D83C and DF55, which together are
// U+1F355; strict UTF-8 forbids that form, yet it must stay readable.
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
        DecodeCase{"ThreeByteSurrogatesOfOldFiles", "66 ED A0 BC ED BD 95", DynamicValue(u"\U0001F355")}),
    [](const auto& info) { return std::string(info.param.name); });

// No bytes at all count as null, not as truncated input. The truncation test below therefore
// starts with a prefix of one byte.
TEST(Cbor, EmptyInputDecodesAsNull) { EXPECT_TRUE(CBOR::Decode({}).IsNull()); }

// If the inner list left its FF unread, the outer two-item array would meet a break where its
// second item belongs and raise.
TEST(Cbor, IndefiniteListConsumesItsBreak) {
    // The break belongs to the inner list, the 03 to the outer one.
    EXPECT_EQ(CBOR::Decode(Hex("82 9F 01 FF 03")), (DynamicList{DynamicList{1}, 3}));
}

TEST(Cbor, RoundTripsEveryWrittenKind) {
    // This map appears three times in the value below, so its keys and name repeat and the run
    // with references really produces some.
    DynamicMap nested{{"id", 42}, {"name", "Margherita \u00e0 la \U0001F355"}, {"ok", false}};
    // The finite double here does not fit a float exactly. One that did would come back as
    // Float32, as the next test shows.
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

// The writer shortens a double when a float holds the same value, and the reader cannot tell that
// it was once a double. 1.5 and infinity therefore return as Float32, while 1e300 is out of a
// float's range and stays Float64.
TEST(Cbor, ExactDoublesReadBackAsFloats) {
    EXPECT_EQ(RoundTrip(DynamicList{1.5, 1e300, std::numeric_limits<double>::infinity()}),
              (DynamicList{1.5f, 1e300, std::numeric_limits<float>::infinity()}));
}

// The encoded form does not record the original integer type, so the reader chooses by size alone.
// 4'000'000'000 is above the Int32 maximum and returns as Int64, although it was written from an
// unsigned 32-bit value.
TEST(Cbor, SmallIntegerWidthsReadBackAs32BitIntegers) {
    const DynamicValue value = DynamicList{std::uint8_t{200}, std::int16_t{-300}, std::uint16_t{60000},
                                           std::uint32_t{4'000'000'000u}};
    EXPECT_EQ(RoundTrip(value),
              (DynamicList{200, -300, 60000, std::int64_t{4'000'000'000}}));
}

TEST(Cbor, RingKeepsTheLast256StringsAndEvictsOlderOnes) {
    DynamicList strings;
    // Fills the ring with exactly 256 different strings, s0 to s255, so that s0 is the oldest one
    // still in reach.
    for (int i = 0; i < 256; ++i) strings.push_back(Testing::Numbered("s", i));
    DynamicList withOldest = strings;
    withOldest.push_back("s0");  // distance 256: written as E0
    auto bytes = CBOR::Encode(withOldest, true);
    // Distance 256 does not fit in one byte and is written as 0, which no other distance uses.
    // Writer and reader must agree on this, or the oldest string would be lost.
    EXPECT_EQ(bytes.back(), 0xE0);
    EXPECT_EQ(CBOR::Decode(bytes), withOldest);

    // With s256 added, s0 would be 257 places back. The writer must have dropped it by then, since
    // a reference would make the reader pick another string.
    DynamicList evicted = strings;
    evicted.push_back("s256");  // the 257th distinct string replaces s0
    evicted.push_back("s0");
    bytes = CBOR::Encode(evicted, true);
    EXPECT_EQ(ToHex({bytes.end() - 3, bytes.end()}), "62 73 30");  // s0 in full again
    EXPECT_EQ(CBOR::Decode(bytes), evicted);
}

// Simple values 20 to 23 already mean false, true, null and undefined, so distance 20 cannot be
// the single byte F4. After t0 to t19, the second t0 is 20 back and becomes F8 14.
TEST(Cbor, ReferencesOfTwentyAndMoreUseTheTwoByteForm) {
    DynamicList strings;
    for (int i = 0; i < 20; ++i) strings.push_back(Testing::Numbered("t", i));
    strings.push_back("t0");
    const auto bytes = CBOR::Encode(strings, true);
    EXPECT_EQ(ToHex({bytes.end() - 2, bytes.end()}), "F8 14");
    EXPECT_EQ(CBOR::Decode(bytes), strings);
}

TEST(Cbor, EveryTruncationOfAValidMessageRaises) {
    // The message mixes short and long integers, text, both float sizes and nested containers, so
    // the cuts fall inside heads, payloads and between items. The writer states each count up
    // front, so a shorter prefix always lacks something that was promised.
    const DynamicValue value = DynamicMap{{"list", DynamicList{1, 500, -70000, "text", 2.5, 0.1}},
                                          {"nested", DynamicMap{{"x", std::int64_t{1} << 40}}}};
    const auto bytes = CBOR::Encode(value, true);
    for (std::size_t n = 1; n < bytes.size(); ++n) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(CBOR::Decode(cut), CborException) << "prefix of " << n << " bytes";
    }
}

// Holds bytes instead of hex text, because some rows are generated and far too long to spell out.
struct BadInput {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message = nullptr;  // checked where the error has a fixed text
};

// Serves two tables: damaged input, and RFC examples that this library refuses because it reads
// them differently.
class CborRejects : public testing::TestWithParam<BadInput> {};

TEST_P(CborRejects, WithItsError) {
    // GetParam is static, so the lambda can call it without capturing anything. Rows without a
    // fixed text pass a null message.
    Testing::ExpectError<CborException>([] { CBOR::Decode(GetParam().bytes); }, GetParam().message);
}

// Fills the whole vector with the byte and then overwrites its end with the tail. Repeated(0x81,
// 3) gives 81 81 81 01, three one-item lists around the number 1. The default tail completes the
// innermost item, so depth is the only thing wrong with such input.
std::vector<std::uint8_t> Repeated(std::uint8_t byte, std::size_t count, std::vector<std::uint8_t> tail = {0x01}) {
    std::vector<std::uint8_t> bytes(count + tail.size(), byte);
    std::copy(tail.begin(), tail.end(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
    return bytes;
}

// The oversized counts must fail cleanly although almost no data follows: 9B 00 00 00 01 00 00 00
// 00 promises 2^32 items and supplies one. In 82 62 61 62 E2 only "ab" has been read, so distance
// 2 points before the first string. 3B with eight FF bytes means -2^64, which no Int64 can hold.
// The long tag chain must raise as well, even though tags put no container in the result.
INSTANTIATE_TEST_SUITE_P(
    Damaged, CborRejects,
    testing::Values(BadInput{"ReservedAdditionalInformation", Hex("1C"),
                             "Malformed CBOR head: additional information 28."},
                    BadInput{"IndefiniteInteger", Hex("1F"), "Malformed CBOR head: additional information 31."},
                    BadInput{"Truncated", Hex("82 01 19 01"), "Unexpected end of input: the data is truncated or damaged."},
                    BadInput{"StrayBreak", Hex("FF"), "A break outside an indefinite-length item."},
                    BadInput{"ChunkOfAnotherType", Hex("7F 41 61 FF")},
                    BadInput{"NestedIndefiniteChunk", Hex("7F 7F FF FF")},
                    BadInput{"ReferenceBeforeAnyString", Hex("E1"),
                             "A string reference of distance 1 points past the strings read so far."},
                    BadInput{"ReferencePastTheStringsRead", Hex("82 62 61 62 E2")},
                    BadInput{"SmallDistanceInTheTwoByteForm", Hex("82 62 61 62 F8 01"),
                             "Malformed CBOR simple value: 1 in two bytes."},
                    BadInput{"CountLargerThanInput", Hex("9B 00 00 00 01 00 00 00 00 01")},
                    BadInput{"StringLongerThanInput", Hex("7A 7F FF FF FF 61")},
                    BadInput{"MapCountLargerThanInput", Hex("BA 00 10 00 00 01 01")},
                    BadInput{"NullKey", Hex("A1 F6 01"), "A map key is null."},
                    BadInput{"NegativeBelow64Bits", Hex("3B FF FF FF FF FF FF FF FF")},
                    BadInput{"UnendedIndefiniteList", Hex("9F 01 02")},
                    BadInput{"DeepListNesting", Repeated(0x81, 100000),
                             "Containers are nested more than 256 levels deep."},
                    BadInput{"DeepTagNesting", Repeated(0xC1, 100000)}),
    [](const auto& info) { return std::string(info.param.name); });

// Puts the number 1 inside exactly kMaxNestingDepth lists. Both writer and reader must accept that
// depth, since a stricter reader would refuse files the writer produces.
TEST(Cbor, NestingUpToTheLimitIsRead) {
    DynamicValue value = 1;
    for (int i = 0; i < kMaxNestingDepth; ++i) value = DynamicList{value};
    EXPECT_EQ(RoundTrip(value), value);
}

TEST(Cbor, WritingNestingPastTheLimitRaises) {
    DynamicValue value = 1;
    // The <= adds one list more than the test above, so the writer has to refuse the value itself
    // instead of producing bytes that cannot be read back.
    for (int i = 0; i <= kMaxNestingDepth; ++i) value = DynamicList{value};
    EXPECT_THROW(CBOR::Encode(value, false), CborException);
}

// ---- RFC 8949: the examples of its Appendix A and the malformed items of its Appendix F

DynamicList OneTo25() {
    DynamicList items;
    for (int i = 1; i <= 25; ++i) items.push_back(i);
    return items;
}

// Builds text from numeric units. The initializer list carries its own length, so the zero units
// of the bignum rows are kept, where a string built from a literal pointer would end at the first
// zero.
std::u16string Units(std::initializer_list<char16_t> units) { return std::u16string(units); }

// One example with the value this library reads from it. writtenAlike is false where the writer
// picks another form: it writes no half floats, tags, byte strings, undefined or indefinite
// lengths, and it shortens doubles that fit a float.
struct RfcExample {
    const char* name;
    const char* bytes;
    DynamicValue value;
    bool writtenAlike;  // the writer gives these very bytes back for the value read
};

class CborRfcExamples : public testing::TestWithParam<RfcExample> {};

TEST_P(CborRfcExamples, ReadAsTheLibraryReadsThem) {
    const auto& c = GetParam();
    const DynamicValue got = CBOR::Decode(Hex(c.bytes));
    EXPECT_EQ(got, c.value) << got.ToString();
    if (c.writtenAlike) {
        // Encodes the value that was read, not the expected one, so this covers the full way from
        // bytes to bytes. References stay off because the RFC's examples contain none.
        EXPECT_EQ(ToHex(CBOR::Encode(got, false)), ToHex(Hex(c.bytes)));
    }
}

// The double infinity, FB 7F F0 and six zero bytes, reads correctly but is written back as FA 7F
// 80 00 00, hence its false. In EncodedCbor the tag D8 18 is skipped and the five bytes inside are
// taken as text: 64 is the letter d, giving "dIETF", and the embedded item is not decoded.
// Indefinite arrays and maps give the same values as their definite forms, so only the flag
// differs between such rows.
INSTANTIATE_TEST_SUITE_P(
    AppendixA, CborRfcExamples,
    testing::Values(
        RfcExample{"Zero", "00", 0, true}, RfcExample{"One", "01", 1, true}, RfcExample{"Ten", "0A", 10, true},
        RfcExample{"TwentyThree", "17", 23, true}, RfcExample{"TwentyFour", "18 18", 24, true},
        RfcExample{"TwentyFive", "18 19", 25, true}, RfcExample{"Hundred", "18 64", 100, true},
        RfcExample{"Thousand", "19 03 E8", 1000, true}, RfcExample{"Million", "1A 00 0F 42 40", 1000000, true},
        RfcExample{"Trillion", "1B 00 00 00 E8 D4 A5 10 00", std::int64_t{1000000000000}, true},
        RfcExample{"UInt64Max", "1B FF FF FF FF FF FF FF FF", std::numeric_limits<std::uint64_t>::max(), true},
        RfcExample{"MinusOne", "20", -1, true}, RfcExample{"MinusTen", "29", -10, true},
        RfcExample{"MinusHundred", "38 63", -100, true}, RfcExample{"MinusThousand", "39 03 E7", -1000, true},
        RfcExample{"HalfZero", "F9 00 00", 0.0f, false}, RfcExample{"HalfMinusZero", "F9 80 00", -0.0f, false},
        RfcExample{"HalfOne", "F9 3C 00", 1.0f, false}, RfcExample{"DoubleOnePointOne", "FB 3F F1 99 99 99 99 99 9A", 1.1, true},
        RfcExample{"HalfOnePointFive", "F9 3E 00", 1.5f, false}, RfcExample{"HalfMax", "F9 7B FF", 65504.0f, false},
        RfcExample{"FloatHundredThousand", "FA 47 C3 50 00", 100000.0f, true},
        RfcExample{"FloatMax", "FA 7F 7F FF FF", std::numeric_limits<float>::max(), true},
        RfcExample{"DoubleE300", "FB 7E 37 E4 3C 88 00 75 9C", 1.0e300, true},
        RfcExample{"HalfSmallestSubnormal", "F9 00 01", 5.960464477539063e-8f, false},
        RfcExample{"HalfSmallestNormal", "F9 04 00", 0.00006103515625f, false},
        RfcExample{"HalfMinusFour", "F9 C4 00", -4.0f, false},
        RfcExample{"DoubleMinusFourPointOne", "FB C0 10 66 66 66 66 66 66", -4.1, true},
        RfcExample{"HalfInfinity", "F9 7C 00", std::numeric_limits<float>::infinity(), false},
        RfcExample{"HalfNaN", "F9 7E 00", std::numeric_limits<float>::quiet_NaN(), false},
        RfcExample{"HalfMinusInfinity", "F9 FC 00", -std::numeric_limits<float>::infinity(), false},
        RfcExample{"FloatInfinity", "FA 7F 80 00 00", std::numeric_limits<float>::infinity(), true},
        RfcExample{"FloatNaN", "FA 7F C0 00 00", std::numeric_limits<float>::quiet_NaN(), true},
        RfcExample{"FloatMinusInfinity", "FA FF 80 00 00", -std::numeric_limits<float>::infinity(), true},
        RfcExample{"DoubleInfinity", "FB 7F F0 00 00 00 00 00 00", std::numeric_limits<double>::infinity(), false},
        RfcExample{"DoubleNaN", "FB 7F F8 00 00 00 00 00 00", std::numeric_limits<double>::quiet_NaN(), false},
        RfcExample{"DoubleMinusInfinity", "FB FF F0 00 00 00 00 00 00", -std::numeric_limits<double>::infinity(), false},
        RfcExample{"False", "F4", false, true}, RfcExample{"True", "F5", true, true},
        RfcExample{"Null", "F6", DynamicValue(), true}, RfcExample{"UndefinedIsNull", "F7", DynamicValue(), false},
        // Tags are skipped and byte strings read as text, so a bignum is its bytes as units.
        RfcExample{"BignumIsItsBytes", "C2 49 01 00 00 00 00 00 00 00 00", Units({1, 0, 0, 0, 0, 0, 0, 0, 0}), false},
        RfcExample{"NegativeBignumIsItsBytes", "C3 49 01 00 00 00 00 00 00 00 00", Units({1, 0, 0, 0, 0, 0, 0, 0, 0}),
                   false},
        RfcExample{"DateText", "C0 74 32 30 31 33 2D 30 33 2D 32 31 54 32 30 3A 30 34 3A 30 30 5A",
                   DynamicValue("2013-03-21T20:04:00Z"), false},
        RfcExample{"EpochInteger", "C1 1A 51 4B 67 B0", 1363896240, false},
        RfcExample{"EpochDouble", "C1 FB 41 D4 52 D9 EC 20 00 00", 1363896240.5, false},
        RfcExample{"ExpectedBase16", "D7 44 01 02 03 04", Units({1, 2, 3, 4}), false},
        RfcExample{"EncodedCbor", "D8 18 45 64 49 45 54 46", DynamicValue("dIETF"), false},
        RfcExample{"Uri", "D8 20 76 68 74 74 70 3A 2F 2F 77 77 77 2E 65 78 61 6D 70 6C 65 2E 63 6F 6D",
                   DynamicValue("http://www.example.com"), false},
        RfcExample{"EmptyBytes", "40", DynamicValue(""), false},
        RfcExample{"FourBytes", "44 01 02 03 04", Units({1, 2, 3, 4}), false},
        RfcExample{"EmptyText", "60", DynamicValue(""), true}, RfcExample{"TextA", "61 61", DynamicValue("a"), true},
        RfcExample{"TextIetf", "64 49 45 54 46", DynamicValue("IETF"), true},
        RfcExample{"QuoteAndBackslash", "62 22 5C", DynamicValue("\"\\"), true},
        RfcExample{"UUmlaut", "62 C3 BC", DynamicValue(u"\u00fc"), true},
        RfcExample{"Water", "63 E6 B0 B4", DynamicValue(u"\u6c34"), true},
        RfcExample{"AstralCharacter", "64 F0 90 85 91", DynamicValue(u"\U00010151"), true},
        RfcExample{"EmptyArray", "80", DynamicList{}, true},
        RfcExample{"OneTwoThree", "83 01 02 03", DynamicList{1, 2, 3}, true},
        RfcExample{"NestedArrays", "83 01 82 02 03 82 04 05", DynamicList{1, DynamicList{2, 3}, DynamicList{4, 5}}, true},
        RfcExample{"TwentyFiveItems",
                   "98 19 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 18 18 19", OneTo25(),
                   true},
        RfcExample{"EmptyMap", "A0", DynamicMap{}, true},
        RfcExample{"IntegerMap", "A2 01 02 03 04", DynamicMap{{1, 2}, {3, 4}}, true},
        RfcExample{"MapWithArray", "A2 61 61 01 61 62 82 02 03", DynamicMap{{"a", 1}, {"b", DynamicList{2, 3}}}, true},
        RfcExample{"ArrayWithMap", "82 61 61 A1 61 62 61 63", DynamicList{"a", DynamicMap{{"b", "c"}}}, true},
        RfcExample{"FiveLetters", "A5 61 61 61 41 61 62 61 42 61 63 61 43 61 64 61 44 61 65 61 45",
                   DynamicMap{{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}, {"e", "E"}}, true},
        RfcExample{"IndefiniteBytes", "5F 42 01 02 43 03 04 05 FF", Units({1, 2, 3, 4, 5}), false},
        RfcExample{"IndefiniteText", "7F 65 73 74 72 65 61 64 6D 69 6E 67 FF", DynamicValue("streaming"), false},
        RfcExample{"IndefiniteEmptyArray", "9F FF", DynamicList{}, false},
        RfcExample{"IndefiniteOuterAndInner", "9F 01 82 02 03 9F 04 05 FF FF",
                   DynamicList{1, DynamicList{2, 3}, DynamicList{4, 5}}, false},
        RfcExample{"IndefiniteOuter", "9F 01 82 02 03 82 04 05 FF", DynamicList{1, DynamicList{2, 3}, DynamicList{4, 5}},
                   false},
        RfcExample{"IndefiniteLast", "83 01 82 02 03 9F 04 05 FF", DynamicList{1, DynamicList{2, 3}, DynamicList{4, 5}},
                   false},
        RfcExample{"IndefiniteMiddle", "83 01 9F 02 03 FF 82 04 05", DynamicList{1, DynamicList{2, 3}, DynamicList{4, 5}},
                   false},
        RfcExample{"IndefiniteTwentyFive",
                   "9F 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 18 18 19 FF", OneTo25(),
                   false},
        RfcExample{"IndefiniteMapWithIndefiniteArray", "BF 61 61 01 61 62 9F 02 03 FF FF",
                   DynamicMap{{"a", 1}, {"b", DynamicList{2, 3}}}, false},
        RfcExample{"ArrayWithIndefiniteMap", "82 61 61 BF 61 62 61 63 FF", DynamicList{"a", DynamicMap{{"b", "c"}}},
                   false},
        RfcExample{"IndefiniteMap", "BF 63 46 75 6E F5 63 41 6D 74 21 FF", DynamicMap{{"Fun", true}, {"Amt", -2}},
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// Appendix A examples that this library gives a meaning of its own: unassigned
// simple values are string references, and negative integers stop at -2^63.
INSTANTIATE_TEST_SUITE_P(
    AppendixAReadOtherwise, CborRejects,
    testing::Values(BadInput{"Simple16IsAReference", Hex("F0"),
                             "A string reference of distance 16 points past the strings read so far."},
                    BadInput{"Simple24IsAReference", Hex("F8 18")}, BadInput{"Simple255IsAReference", Hex("F8 FF")},
                    BadInput{"MinusTwoToThe64", Hex("3B FF FF FF FF FF FF FF FF")}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is the hex text itself. The rows have no names and are numbered by position, so
// the text is added to the failure message to show which one failed.
class CborNotWellFormed : public testing::TestWithParam<const char*> {};

TEST_P(CborNotWellFormed, Raises) { EXPECT_THROW(CBOR::Decode(Hex(GetParam())), CborException) << GetParam(); }

// The strings of length 2^64 - 1 are there because adding such a length to a read position wraps
// around and could look in range. A2 01 02 promises two pairs and holds one. In 9F 82 9F 81 9F 9F
// FF FF FF FF, the first three breaks close the inner lists and complete the first item of the 82
// array; the fourth then stands where its second item should be.
INSTANTIATE_TEST_SUITE_P(
    AppendixF, CborNotWellFormed,
    testing::Values(
        // The input ends inside a head.
        "18", "19", "1A", "1B", "19 01", "1A 01 02", "1B 01 02 03 04 05 06 07", "38", "58", "78", "98",
        "9A 01 FF 00", "B8", "D8", "F8", "F9 00", "FA 00 00", "FB 00 00 00",
        // Definite-length strings with short data.
        "41", "61", "5A FF FF FF FF 00", "5B FF FF FF FF FF FF FF FF 01 02 03", "7A FF FF FF FF 00",
        "7B 7F FF FF FF FF FF FF FF 01 02 03",
        // Definite-length arrays and maps with too few items.
        "81", "81 81 81 81 81 81 81 81 81", "82 00", "A1", "A2 01 02", "A1 00", "A2 00 00 00",
        // A tag without its content.
        "C0",
        // Indefinite-length items without their break.
        "5F 41 00", "7F 61 00", "9F", "9F 01 02", "BF", "BF 01 02 01 02", "81 9F", "9F 80 00",
        "9F 9F 9F 9F 9F FF FF FF FF", "9F 81 9F 81 9F 9F FF FF FF",
        // Reserved additional information.
        "1C", "1D", "1E", "3C", "3D", "3E", "5C", "5D", "5E", "7C", "7D", "7E", "9C", "9D", "9E", "BC", "BD", "BE",
        "DC", "DD", "DE", "FC", "FD", "FE",
        // Two-byte simple values below 20 (20 to 31 are the writer's references).
        "F8 00", "F8 01", "F8 13",
        // Chunks of indefinite-length strings of another type or of indefinite length.
        "5F 00 FF", "5F 21 FF", "5F 61 00 FF", "5F 80 FF", "5F A0 FF", "5F C0 00 FF", "5F E0 FF", "7F 41 00 FF",
        "5F 5F 41 00 FF FF", "7F 7F 61 00 FF FF",
        // A break outside an indefinite-length item, or in the value place of a map.
        "FF", "81 FF", "82 00 FF", "A1 FF", "A1 FF 00", "A1 00 FF", "A2 00 00 FF", "9F 81 FF",
        "9F 82 9F 81 9F 9F FF FF FF FF", "BF 00 FF", "BF 00 00 00 FF", "C0 FF",
        // Indefinite length on an integer or a tag.
        "1F", "3F", "DF"));

TEST(Cbor, TwoByteSimpleValuesFrom20AreTheWritersReferences) {
    // F8 18 and F8 1F are malformed in RFC 8949, but they are what the writer
    // gives for distances 24 and 31, so files holding them must keep reading.
    DynamicList strings;
    for (int i = 0; i < 31; ++i) strings.push_back(Testing::Numbered("r", i));
    // After r0 to r30, r7 lies 31 - 7 = 24 places back. Writing it as a reference does not add it
    // to the ring again, so r0 is still at distance 31 on the next line and not at 32. A reader
    // that stored referenced strings would resolve r0 wrongly.
    strings.push_back("r7");  // distance 24
    strings.push_back("r0");  // distance 31
    const auto bytes = CBOR::Encode(strings, true);
    EXPECT_EQ(ToHex({bytes.end() - 4, bytes.end()}), "F8 18 F8 1F");
    EXPECT_EQ(CBOR::Decode(bytes), strings);
}

}  // namespace
}  // namespace OstrelCore::Utils::Prefs::Serialization
