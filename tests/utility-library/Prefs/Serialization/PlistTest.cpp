/*
 * Checks the binary property list codec against exact bytes, without another implementation.
 * Writing tests encode a value and compare the object area that Objects cuts out of the file;
 * reading tests wrap handmade object bytes with File, which adds magic, offset table and trailer,
 * and decode the result. Damaged files start from the same helper, some with one trailer byte
 * overwritten, and must raise PlistException. The final fixture covers the Plist object itself,
 * whose getters look up keys in a dictionary fetched beforehand.
 */
#include "utility-library/Prefs/Serialization/Plist.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "utility-library/Prefs/Serialization/ExpectError.h"
#include "utility-library/Prefs/Serialization/HexBytes.h"
#include "utility-library/Prefs/Serialization/ValuePrinter.h"

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

using engine::DateTimeKind;
using Testing::Hex;
using Testing::ToHex;

// The object area of a written file: everything between the magic and the offset table.
std::string Objects(const std::vector<std::uint8_t>& file) {
    // The last eight bytes of the trailer hold the offset table's position, high byte first. The
    // object area runs from byte 8 up to that position.
    std::uint64_t tableAt = 0;
    for (std::size_t i = file.size() - 8; i < file.size(); ++i) tableAt = (tableAt << 8) | file[i];
    return ToHex({file.begin() + 8, file.begin() + static_cast<std::ptrdiff_t>(tableAt)});
}

// A file of the given object bytes, each object's offset in the table, and a trailer.
std::vector<std::uint8_t> File(const std::vector<std::vector<std::uint8_t>>& objects, std::uint8_t refBytes = 1,
                               std::int64_t top = -1) {
    std::vector<std::uint8_t> file = Testing::Ascii("bplist00");
    std::vector<std::uint8_t> offsets;
    for (const auto& object : objects) {
        // Taken before the object is appended, so it is the object's start. It is kept in one
        // byte, so every object must start below offset 256.
        offsets.push_back(static_cast<std::uint8_t>(file.size()));
        file.insert(file.end(), object.begin(), object.end());
    }
    const auto table = file.size();
    file.insert(file.end(), offsets.begin(), offsets.end());
    // Appends a 64-bit number with its high byte first, so 15 becomes seven zero bytes and 0F.
    auto put8 = [&](std::uint64_t v) {
        for (int i = 7; i >= 0; --i) file.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    // The trailer is 32 bytes: six zeros, the width of an offset, the width of a reference, then
    // three eight-byte numbers for object count, top object and table position.
    file.insert(file.end(), {0, 0, 0, 0, 0, 0, 1, refBytes});
    put8(objects.size());
    // A negative top selects the last object, which suits object lists that put children before
    // their container.
    put8(top < 0 ? objects.size() - 1 : static_cast<std::uint64_t>(top));
    put8(table);
    return file;
}

TEST(Plist, OneEntryMapIsTheFiftyByteFile) {
    // The key string starts at 08, the integer at 0A and the map at 0C, where D1 means one entry
    // with key object 0 and value object 1. The offset table follows at 0F, the map is top object
    // 2, and the sizes 8 + 2 + 2 + 3 + 3 + 32 add up to 50.
    const auto file = Plist::Encode(DynamicMap{{"a", 1}});
    EXPECT_EQ(ToHex(file), ToHex(Hex("62 70 6C 69 73 74 30 30  51 61  10 01  D1 00 01  08 0A 0C"
                                     "00 00 00 00 00 00 01 01  00 00 00 00 00 00 00 03"
                                     "00 00 00 00 00 00 00 02  00 00 00 00 00 00 00 0F")));
    EXPECT_EQ(Plist::Decode(file), (DynamicValue(DynamicMap{{"a", 1}})));
}

// The expected objects are written as ToHex prints them, upper-case pairs separated by single
// spaces, because the comparison is between strings.
struct ObjectCase {
    const char* name;
    DynamicValue value;
    const char* objects;
};

class PlistWrites : public testing::TestWithParam<ObjectCase> {};

TEST_P(PlistWrites, TheExpectedObjects) { EXPECT_EQ(Objects(Plist::Encode(GetParam().value)), GetParam().objects); }

// Children come before their container, which refers to them by index: after the null is dropped,
// the list holds objects 0 and 1, giving A2 00 01. The low digit of an integer marker is the power
// of two of its width, so 10 has one byte, 12 four and 13 eight. From fifteen characters on, the
// digit becomes F and an integer object with the length follows, as in 5F 10 0F. The date's 700 ms
// are dropped, leaving the double 1.0.
INSTANTIATE_TEST_SUITE_P(
    Vectors, PlistWrites,
    testing::Values(
        ObjectCase{"StringAsKeyAndValueIsWrittenOnce", DynamicMap{{"a", "a"}}, "51 61 D1 00 00"},
        ObjectCase{"NullItemsAreDropped", DynamicList{1, DynamicValue(), 2}, "10 01 10 02 A2 00 01"},
        ObjectCase{"NegativeIntegerIsEightByteSigned", -1, "13 FF FF FF FF FF FF FF FF"},
        ObjectCase{"LargeUnsignedIsFourBytes", std::uint32_t{4'000'000'000u}, "12 EE 6B 28 00"},
        ObjectCase{"Int64IsEightBytes", std::int64_t{1} << 40, "13 00 00 01 00 00 00 00 00"},
        ObjectCase{"NonAsciiIsUtf16", DynamicValue(u"\u00e9"), "61 00 E9"},
        ObjectCase{"FifteenAsciiCharactersUseACountObject", DynamicValue("abcdefghijklmno"),
                   "5F 10 0F 61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 6F"},
        ObjectCase{"FloatIsWidened", 1.5f, "23 3F F8 00 00 00 00 00 00"},
        ObjectCase{"DateIsFlooredSeconds",
                   engine::DateTime(2001, 1, 1, 0, 0, 1, 700, DateTimeKind::Utc), "33 3F F0 00 00 00 00 00 00"},
        ObjectCase{"BytesAreData", TypedArray::Bytes({1, 2, 3}), "43 01 02 03"},
        ObjectCase{"NullTop", DynamicValue(), "00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Plist, MapOfFifteenEntriesWithNullsKeepsTheLongCountForm) {
    DynamicMap map;
    map.Set("k", 1);
    // Adds fourteen null entries under the keys "na" to "nn", which makes fifteen with "k".
    for (char c = 'a'; c < 'a' + 14; ++c) map.Set(std::string{'n', c}, DynamicValue());
    const std::string objects = Objects(Plist::Encode(map));
    // The last five bytes print as 14 characters. DF is the long-count marker chosen for fifteen
    // entries, yet the count after it, 10 01, covers the single entry left once the nulls are
    // dropped.
    EXPECT_EQ(objects.substr(objects.size() - 14), "DF 10 01 00 01");
}

TEST(Plist, RoundTripsEveryWrittenKind) {
    // The Int64 items lie outside the 32-bit range because a small stored integer is read as
    // Int32. Single-precision floats are absent since they are widened on writing and would return
    // as doubles.
    const DynamicValue value = DynamicMap{
        {"bool", true},
        {"ints", DynamicList{0, 255, 256, 65535, 65536, std::numeric_limits<std::int32_t>::max(), -1,
                             std::numeric_limits<std::int32_t>::min(), std::int64_t{1} << 40,
                             std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max()}},
        {"real", 0.1},
        {"text", DynamicList{"", "plain", u"caf\u00e9 \U0001F355", std::u16string(400, u'z')}},
        {"data", TypedArray::Bytes(std::vector<std::uint8_t>(300, 7))},
        {"nested", DynamicMap{{"deeper", DynamicList{DynamicMap{{"plain", "plain"}}}}}},
    };
    EXPECT_EQ(Plist::Decode(Plist::Encode(value)), value);
}

TEST(Plist, ManyObjectsUseWiderReferences) {
    DynamicList items;
    // The distinct integers and their list make 70001 objects, more than the 65536 that two-byte
    // references can address. The reference width is the eighth trailer byte, 25 from the end.
    for (int i = 0; i < 70000; ++i) items.push_back(i);
    const auto file = Plist::Encode(items);
    EXPECT_EQ(file[file.size() - 25], 3);  // 3-byte references
    EXPECT_EQ(Plist::Decode(file), DynamicValue(items));
}

TEST(Plist, DatesReadBackAsTheSameInstant) {
    // Has no fraction of a second, because the writer would floor it away and the ticks would then
    // differ.
    const engine::DateTime date(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc);
    const DynamicValue read = Plist::Decode(Plist::Encode(date));
    EXPECT_EQ(read.As<engine::DateTime>().ToUniversalTime().Ticks(), date.Ticks());
    EXPECT_EQ(read.As<engine::DateTime>().Kind(), DateTimeKind::Local);
}

// Builds a date object by hand: marker 33, then the double's bits with the high byte first. Dates
// with fractions need this, since the encoder writes whole seconds.
std::vector<std::uint8_t> DateObject(double seconds) {
    std::uint64_t bits;
    std::memcpy(&bits, &seconds, 8);
    std::vector<std::uint8_t> object{0x33};
    for (int i = 7; i >= 0; --i) object.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    return object;
}

struct DateCase {
    const char* name;
    double seconds;             // since 2001-01-01 in universal time, as stored
    engine::DateTime expected;  // universal time
};

class PlistDates : public testing::TestWithParam<DateCase> {};

TEST_P(PlistDates, ReadToTheTick) {
    // Ticks are compared in universal time, so the result does not depend on the time zone of the
    // machine.
    const DynamicValue read = Plist::Decode(File({DateObject(GetParam().seconds)}));
    EXPECT_EQ(read.As<engine::DateTime>().ToUniversalTime().Ticks(), GetParam().expected.Ticks());
}

engine::DateTime Utc(int year, int month, int day, int hour, int minute, int second, std::int64_t ticks = 0) {
    // Builds the whole second first and then adds the remainder in ticks of 100 ns, so 5'000'000
    // means half a second later.
    return engine::DateTime(engine::DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc).Ticks() + ticks,
                            DateTimeKind::Utc);
}

// Seconds of a date since 2001 with a fraction that a double holds exactly there.
double SecondsOf(const engine::DateTime& whole, double fraction) {
    // The date must fall on a whole second, or the integer division would drop the rest. The
    // fraction always moves forward in time, even before 2001: -10 s with 0.5 gives -9.5.
    return static_cast<double>((whole.Ticks() - Utc(2001, 1, 1, 0, 0, 0).Ticks()) / 10'000'000) + fraction;
}

// Fractions round to the nearest tick: 0.123456789 s is 1,234,567.89 ticks and reads as 1,234,568.
// Negative values count back from 2001, so -1.7 lands on 23:59:58 plus 3,000,000 ticks. The early
// and late years check that large second counts stay within the date range.
INSTANTIATE_TEST_SUITE_P(
    Fractions, PlistDates,
    testing::Values(DateCase{"OneTickAfter", 1e-7, Utc(2001, 1, 1, 0, 0, 0, 1)},
                    DateCase{"OnePointSeven", 1.7, Utc(2001, 1, 1, 0, 0, 1, 7'000'000)},
                    DateCase{"RoundedToTheNearestTick", 0.123456789, Utc(2001, 1, 1, 0, 0, 0, 1'234'568)},
                    DateCase{"QuarterBefore", -0.25, Utc(2000, 12, 31, 23, 59, 59, 7'500'000)},
                    DateCase{"OnePointSevenBefore", -1.7, Utc(2000, 12, 31, 23, 59, 58, 3'000'000)},
                    DateCase{"Microseconds2010", SecondsOf(Utc(2010, 6, 1, 12, 0, 0), 0.000001),
                             Utc(2010, 6, 1, 12, 0, 0, 10)},
                    DateCase{"HalfSecond1900", SecondsOf(Utc(1900, 3, 1, 8, 0, 0), 0.5), Utc(1900, 3, 1, 8, 0, 0, 5'000'000)},
                    DateCase{"QuarterSecond2300", SecondsOf(Utc(2300, 7, 4, 0, 0, 0), 0.25),
                             Utc(2300, 7, 4, 0, 0, 0, 2'500'000)},
                    DateCase{"EarlyInYearOne", SecondsOf(Utc(1, 1, 2, 0, 0, 0), 0), Utc(1, 1, 2, 0, 0, 0)},
                    DateCase{"LateInYear9999", SecondsOf(Utc(9999, 12, 30, 23, 59, 59), 0.5),
                             Utc(9999, 12, 30, 23, 59, 59, 5'000'000)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Plist, UnsupportedKindsRaiseWithTheValuesText) {
    Testing::ExpectError<PlistException>([] { Plist::Encode(DynamicList{Vector2{1, 2}}); }, "Not found type for: (1, 2)");
    Testing::ExpectError<PlistException>([] { Plist::Encode(TypedArray::Floats({1.0f})); },
                                         "Not found type for: array of 1 32-bit float elements");
    // A DynamicMap accepts an integer key, but a property list dictionary does not, so the encoder
    // has to refuse it.
    Testing::ExpectError<PlistException>([] { Plist::Encode(DynamicMap{{1, "x"}}); },
                                         "A property list dictionary key must be a string, not a signed 32-bit integer.");
}

TEST(Plist, ShortInputDecodesAsNull) {
    // Thirty-two bytes is the size of the trailer alone, leaving no room for an object. Such input
    // gives null, unlike the damaged files further down, which raise.
    EXPECT_TRUE(Plist::Decode(std::vector<std::uint8_t>(32, 0)).IsNull());
    EXPECT_TRUE(Plist::Decode({}).IsNull());
}

// The objects are listed children first, because File makes the last one the top object.
struct ReadCase {
    const char* name;
    std::vector<std::vector<std::uint8_t>> objects;
    DynamicValue value;
};

class PlistReads : public testing::TestWithParam<ReadCase> {};

TEST_P(PlistReads, TheExpectedValue) { EXPECT_EQ(Plist::Decode(File(GetParam().objects)), GetParam().value); }

// Integers of one, two and four bytes are unsigned, while eight bytes are signed, so FF FF reads
// as 65535 and the eight-byte FF ... FE as -2. In the shared-strings case the top array refers to
// objects 0, 2, 0, 2, 1 and 1, and object 2 is a map using string 0 as both key and value. In the
// repeated-key case D3 announces three entries, with three key references before three value
// references, and all keys are the same object.
INSTANTIATE_TEST_SUITE_P(
    Vectors, PlistReads,
    testing::Values(ReadCase{"FourByteIntegerIsUnsigned", {Hex("12 FF FF FF FF")}, std::int64_t{4294967295}},
                    ReadCase{"TwoByteIntegerIsUnsigned", {Hex("11 FF FF")}, 65535},
                    ReadCase{"EightByteIntegerIsSigned", {Hex("13 FF FF FF FF FF FF FF FE")}, -2},
                    ReadCase{"SixteenByteUnsigned",
                             {Hex("14 00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF")},
                             std::numeric_limits<std::uint64_t>::max()},
                    ReadCase{"FourByteReal", {Hex("22 3F C0 00 00")}, 1.5},
                    ReadCase{"AsciiByteAbove127IsQuestionMark", {Hex("52 61 E9")}, DynamicValue("a?")},
                    ReadCase{"UidIsNull", {Hex("80 01")}, DynamicValue()},
                    ReadCase{"OtherDateWidthIsZeroDate", {Hex("32 00 00 00 00")}, engine::DateTime()},
                    ReadCase{"SharedValueReadTwice", {Hex("10 05"), Hex("A2 00 00")}, DynamicList{5, 5}},
                    // Strings met again are copied from what was read: each reference still gets its own
                    // equal value, as a key or a value, short or long.
                    ReadCase{"SharedStringsAsKeysAndValues",
                             {Hex("52 61 62"), Hex("5A 61 62 63 64 65 66 67 68 69 6A"), Hex("D1 00 00"),
                              Hex("A6 00 02 00 02 01 01")},
                             DynamicList{"ab", DynamicMap{{"ab", "ab"}}, "ab", DynamicMap{{"ab", "ab"}},
                                         "abcdefghij", "abcdefghij"}},
                    ReadCase{"KeyObjectRepeatedFoldsIntoOneEntry",
                             {Hex("51 6B"), Hex("10 01"), Hex("10 02"), Hex("D3 00 00 00 01 02 01")},
                             DynamicMap{{"k", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadFile {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message = nullptr;  // checked where the error has a fixed text
};

class PlistRejects : public testing::TestWithParam<BadFile> {};

TEST_P(PlistRejects, WithItsError) {
    // A null message leaves the text unchecked and requires just the exception type.
    Testing::ExpectError<PlistException>([] { Plist::Decode(GetParam().bytes); }, GetParam().message);
}

// Counts from the end, where 1 is the last byte: 26 is the offset width, 25 the reference width,
// 17 the low byte of the object count and 1 the low byte of the table position.
std::vector<std::uint8_t> WithTrailerByte(std::vector<std::uint8_t> file, std::size_t fromEnd, std::uint8_t b) {
    file[file.size() - fromEnd] = b;
    return file;
}

std::vector<std::uint8_t> Expanding() {
    // 40 arrays, each holding the next one twice: 2^40 leaves if expanded.
    std::vector<std::vector<std::uint8_t>> objects{Hex("10 01")};
    // Object i refers twice to object i - 1, so each step doubles the expanded size while adding
    // three bytes. The objects end at byte 130, within the one-byte offsets that File writes.
    for (int i = 1; i <= 40; ++i) {
        objects.push_back({0xA2, static_cast<std::uint8_t>(i - 1), static_cast<std::uint8_t>(i - 1)});
    }
    return File(objects);
}

// In the truncated string, 0x40 announces 64 characters. The file has 8 + 5 + 1 + 32 = 46 bytes
// and the text starts at byte 11, which leaves the 35 bytes in the message; table and trailer
// count towards them. In the dictionary cycle the top is array 1, which holds map 2, whose values
// lead back to array 1. The out-of-range date stores infinity.
INSTANTIATE_TEST_SUITE_P(
    Damaged, PlistRejects,
    testing::Values(
        BadFile{"ZeroOffsetWidth", WithTrailerByte(File({Hex("10 01")}), 26, 0)},
        BadFile{"NineByteReferences", WithTrailerByte(File({Hex("10 01")}), 25, 9)},
        BadFile{"TopObjectNotBelowCount", File({Hex("10 01")}, 1, 1)},
        BadFile{"OffsetTablePastTheEnd", WithTrailerByte(File({Hex("10 01")}), 1, 0xF0)},
        BadFile{"ObjectCountLargerThanTable", WithTrailerByte(File({Hex("10 01")}), 17, 0x7F)},
        BadFile{"ReferencePastTheTable", File({Hex("A1 05")})},
        BadFile{"ArrayContainingItself", File({Hex("A1 00")}), "The property list has a reference cycle."},
        BadFile{"TwoArraysInACycle", File({Hex("A1 01"), Hex("A1 00")})},
        BadFile{"DictionaryHoldingItselfAfterASharedKey", File({Hex("51 6B"), Hex("A2 02 02"), Hex("D2 00 00 01 01")}, 1, 1),
                "The property list has a reference cycle."},
        BadFile{"KeyThatIsNotAString", File({Hex("10 01"), Hex("D1 00 00")}), "A dictionary key is not a string."},
        BadFile{"TruncatedString", File({Hex("5F 10 40 61 62")}), "The input announces 64 items but holds only 35 more bytes."},
        BadFile{"CountLargerThanTheFile", File({Hex("AF 12 7F FF FF FF")})},
        BadFile{"TwoByteReal", File({Hex("21 3C 00")})},
        BadFile{"DateOutOfRange", File({Hex("33 7F F0 00 00 00 00 00 00")}), "A date outside the years 1 to 9999."},
        BadFile{"SharedArraysExpandingBeyondTheFile", Expanding(), "The property list expands far beyond its size."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Plist, DeepNestingRaises) {
    // 300 arrays, each holding the next; two-byte references and offsets.
    std::vector<std::vector<std::uint8_t>> wide{Hex("10 01")};
    // Object 0 is the integer and objects 1 to 299 are arrays pointing at the object before them.
    // Indexes above 255 need the high byte of the reference.
    for (int i = 1; i < 300; ++i) {
        wide.push_back({0xA1, static_cast<std::uint8_t>((i - 1) >> 8), static_cast<std::uint8_t>(i - 1)});
    }
    auto file = Testing::Ascii("bplist00");
    std::vector<std::uint16_t> offsets;
    for (const auto& o : wide) {
        // Objects end at 8 + 2 + 299 * 3 = 907, too far for the one-byte offsets of File, so the
        // file is assembled here.
        offsets.push_back(static_cast<std::uint16_t>(file.size()));
        file.insert(file.end(), o.begin(), o.end());
    }
    const auto table = file.size();
    for (auto o : offsets) file.insert(file.end(), {static_cast<std::uint8_t>(o >> 8), static_cast<std::uint8_t>(o)});
    // Both widths are 2, the object count is 0x012C = 300 and the top object is 0x012B = 299, the
    // outermost array. With these values consistent, it is the depth that has to raise.
    file.insert(file.end(), {0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 1, 0x2C, 0, 0, 0, 0, 0, 0, 1, 0x2B,
                             0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(table >> 8), static_cast<std::uint8_t>(table)});
    EXPECT_THROW(Plist::Decode(file), PlistException);
}

class PlistView : public testing::Test {
protected:
    void SetUp() override {
        file_ = Plist::Encode(DynamicMap{{"real", 2.9},
                                         {"negative", -2.9},
                                         {"int", 7},
                                         {"big", std::int64_t{1} << 40},
                                         {"nan", std::numeric_limits<double>::quiet_NaN()},
                                         {"inf", std::numeric_limits<double>::infinity()},
                                         {"huge", 1e12},
                                         {"flag", true},
                                         {"name", "pizza"},
                                         {"when", engine::DateTime(2010, 1, 1, 0, 0, 0, DateTimeKind::Utc)},
                                         {"blob", TypedArray::Bytes({9, 8})},
                                         {"list", DynamicList{1, 2}},
                                         {"child", DynamicMap{{"x", 1}}}});
        // The view has to exist before the dictionary can be fetched. Index -1 stands for the top
        // object, and the result is dereferenced at once because the encoded value is known to be
        // a map.
        view_ = std::make_unique<Plist>(file_);
        dict_ = *view_->GetDict(-1);
    }
    // Declared before view_ and therefore destroyed after it, so the bytes outlive the view made
    // from them.
    std::vector<std::uint8_t> file_;
    std::unique_ptr<Plist> view_;
    // Entries of the top dictionary, passed to every getter that looks up a key.
    std::vector<Plist::KeyValue> dict_;
};

TEST_F(PlistView, TypedGettersByKey) {
    EXPECT_EQ(view_->GetInt(u"real", dict_), 2);
    // Conversion to an integer cuts off towards zero: -2.9 gives -2, where flooring would give -3.
    EXPECT_EQ(view_->GetInt(u"negative", dict_), -2);
    EXPECT_EQ(view_->GetNumber(u"int", dict_), 7.0);
    EXPECT_EQ(view_->GetNumber(u"big", dict_), 1099511627776.0);
    EXPECT_TRUE(view_->GetBool(u"flag", dict_));
    EXPECT_EQ(view_->GetString(u"name", dict_), std::u16string(u"pizza"));
    EXPECT_EQ(view_->GetDate(u"when", dict_).ToUniversalTime().Year(), 2010);
    EXPECT_EQ(view_->GetData(u"blob", dict_), (std::vector<std::uint8_t>{9, 8}));
    EXPECT_EQ(view_->GetArray(u"list", dict_)->size(), 2u);
    EXPECT_EQ(view_->GetDict(u"child", dict_)->at(0).Key, u"x");
}

TEST_F(PlistView, GetIntOfUnrepresentableNumbersIsInt32Min) {
    // "big" is stored as an integer, 2^40, whose low 32 bits are all zero. Expecting the minimum
    // shows that it is neither truncated to 0 nor clamped to the maximum.
    for (const char16_t* key : {u"nan", u"inf", u"huge", u"big"}) {
        EXPECT_EQ(view_->GetInt(key, dict_), std::numeric_limits<std::int32_t>::min());
    }
}

TEST_F(PlistView, MissingKeysGiveDefaults) {
    // Numbers, booleans and dates fall back to their default, so a caller cannot tell a missing
    // key from a stored zero; strings and data return an empty optional instead.
    EXPECT_EQ(view_->GetInt(u"none", dict_), 0);
    EXPECT_EQ(view_->GetNumber(u"none", dict_), 0.0);
    EXPECT_FALSE(view_->GetBool(u"none", dict_));
    EXPECT_FALSE(view_->GetString(u"none", dict_).has_value());
    EXPECT_FALSE(view_->GetData(u"none", dict_).has_value());
    EXPECT_EQ(view_->GetDate(u"none", dict_), engine::DateTime());
}

TEST_F(PlistView, GettersOfAnotherTypeGiveNothing) {
    // The key exists here but its value has another type, and the outcome is the same as for a
    // missing key: an empty optional, or 0 from GetInt.
    EXPECT_FALSE(view_->GetDict(u"list", dict_).has_value());
    EXPECT_FALSE(view_->GetArray(u"child", dict_).has_value());
    EXPECT_FALSE(view_->GetData(u"name", dict_).has_value());
    EXPECT_EQ(view_->GetInt(u"name", dict_), 0);
    EXPECT_EQ(view_->GetHashtable(-1)->Count(), 13u);
}

}  // namespace
}  // namespace OstrelCore::Utils::Prefs::Serialization
