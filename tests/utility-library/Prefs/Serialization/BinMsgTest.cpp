/*
 * Fixes the BinMsg message format and its link to engine types: exact bytes, string and object
 * numbering, record fields, size limits and the errors for damaged input. A message is a 6-byte
 * header, whose first byte reflects how many strings are numbered, followed by one value; Body
 * cuts the header off for comparisons and Message puts one before hand-written bytes. Records
 * travel as type names and field names, so their tests rely on the type descriptions and
 * converters registered ahead of the tests. Kinds that do not read back equal are checked by
 * encoding the decoded value again and comparing bytes.
 */
#include "utility-library/Prefs/Serialization/BinMsg.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/TypeRegistry.h"
#include "utility-library/Prefs/Serialization/ExpectError.h"
#include "utility-library/Prefs/Serialization/HexBytes.h"
#include "utility-library/Prefs/Serialization/RecordObject.h"
#include "utility-library/Prefs/Serialization/TypedArray.h"
#include "utility-library/Prefs/Serialization/ValuePrinter.h"

namespace BinMsgTestTypes {
enum class Size { Small, Large };
struct Topping {
    std::string name;
    std::int32_t grams = 0;
};
// Combines the field sorts that behave differently in a message: text, an enumeration that is
// written as null, a nested record held by pointer, and a number kept out of the message.
struct Pizza {
    std::string name;
    Size size = Size::Small;
    std::shared_ptr<Topping> topping;
    // Flagged NonSerialized in the type description: the writer skips it, and the reader ignores
    // it even when a message names it, so it keeps 0 after reading.
    std::int32_t cacheOnly = 0;
};
struct Unregistered {
    int x = 0;
};
// Can point to itself, which gives the cycle test its input.
struct Node {
    std::shared_ptr<Node> next;
};
}  // namespace BinMsgTestTypes

ENGINE_ENUM(BinMsgTestTypes::Size, "Tests", "Size", Small, Large)
ENGINE_RECORD(BinMsgTestTypes::Topping, "Tests", "Topping", name, grams)
ENGINE_TYPE_DESCRIBE(BinMsgTestTypes::Pizza) {
    // Written out by hand because cacheOnly needs a flag. The order of the Field calls is the
    // order in which the fields appear in the expected message bytes.
    type.Names("Tests", "Pizza")
        .Field("name", &BinMsgTestTypes::Pizza::name)
        .Field("size", &BinMsgTestTypes::Pizza::size)
        .Field("topping", &BinMsgTestTypes::Pizza::topping)
        .Field("cacheOnly", &BinMsgTestTypes::Pizza::cacheOnly, engine::FieldFlags::NonSerialized)
        .Creatable();
}
ENGINE_TYPE(BinMsgTestTypes::Unregistered, "Tests", "Unregistered")
ENGINE_RECORD(BinMsgTestTypes::Node, "Tests", "Node", next)

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

using namespace BinMsgTestTypes;
using Testing::Ascii;
using Testing::Concat;
using Testing::Hex;
using Testing::ToHex;

// The initialiser runs for its side effect, during static initialisation, so the converters are
// there before a test encodes or decodes a record. The types listed are those used as fields: Size
// and Topping in Pizza, and Node in itself. A new enumeration or record used as a field belongs
// here too.
const bool kConvertersAdded = [] {
    FieldConverters::AddEnum<Size>();
    FieldConverters::AddRecord<Topping>();
    FieldConverters::AddRecord<Node>();
    return true;
}();

// The message bytes after the 6-byte header.
std::string Body(const DynamicValue& value) {
    const auto bytes = BinMsg::Encode(value);
    return ToHex({bytes.begin() + 6, bytes.end()});
}

DynamicValue RoundTrip(const DynamicValue& value) { return BinMsg::Decode(BinMsg::Encode(value)); }

// The strings argument is the header's first byte, the count of numbered strings shifted right by
// 8; 0 leaves room for 256 of them. The other five bytes stay zero, as in the 55-byte message that
// the writer produces below.
std::vector<std::uint8_t> Message(const std::vector<std::uint8_t>& body, std::uint8_t strings = 0) {
    return Concat({{strings, 0, 0, 0, 0, 0}, body});
}

// The expected bytes leave out the header, unlike those of the BOR table. The unnamed namespace
// keeps this type apart from the struct of the same name in that test.
struct EncodeCase {
    const char* name;
    DynamicValue value;
    const char* body;
};

class BinMsgEncodes : public testing::TestWithParam<EncodeCase> {};

TEST_P(BinMsgEncodes, ToTheExpectedBytes) { EXPECT_EQ(Body(GetParam().value), GetParam().body); }

// Signed 32-bit integers take the shortest form: 07 holds 0 to 255, 08 is 16 bits with a sign and
// 09 is 32, so 255 needs one data byte but -1 needs two. Unsigned ones have their own pair, 0A and
// 0B. ASCII strings start at 20 and others at 40, and the count is in UTF-16 units, not bytes: 43
// heads the four bytes of two plain letters and an accented one. Colour components are clamped to
// 0 to 1 and then cut, not rounded: 0.5 * 255 = 127.5 gives 7F.
INSTANTIATE_TEST_SUITE_P(
    Vectors, BinMsgEncodes,
    testing::Values(
        EncodeCase{"EmptyString", DynamicValue(""), "20"}, EncodeCase{"OneLetter", DynamicValue("a"), "21 61"},
        EncodeCase{"WideCharacterTurnsTheBase", DynamicValue(u"ab\u00e9"), "43 61 62 C3 A9"},
        EncodeCase{"SurrogateHalvesAreThreeBytesEach", DynamicValue(u"\U0001F355"), "42 ED A0 BC ED BD 95"},
        EncodeCase{"Int255", 255, "07 FF"}, EncodeCase{"Int256", 256, "08 00 01"},
        EncodeCase{"MinusOne", -1, "08 FF FF"}, EncodeCase{"Int32767", 32767, "08 FF 7F"},
        EncodeCase{"Int32768", 32768, "09 00 80 00 00"}, EncodeCase{"MinusInt32769", -32769, "09 FF 7F FF FF"},
        EncodeCase{"UInt32Small", std::uint32_t{65535}, "0A FF FF"},
        EncodeCase{"UInt32Large", std::uint32_t{65536}, "0B 00 00 01 00"},
        EncodeCase{"Int64", std::int64_t{-2}, "0C FE FF FF FF FF FF FF FF"},
        EncodeCase{"Character", DynamicValue(u'A'), "04 41 00"},
        EncodeCase{"Bools", DynamicList{true, false}, "82 01 02"},
        EncodeCase{"EnumerationIsNull", DynamicList{OpaqueValue{"Tests.Size", 1}}, "81 00"},
        EncodeCase{"RepeatedShortString", DynamicList{"ab", "ab"}, "82 22 61 62 1C 00"},
        EncodeCase{"StackBottomToTop",
                   [] {
                       // A goes in first and lies at the bottom, so the bytes run in push order
                       // and pushing the items as they are read rebuilds the same stack.
                       DynamicStack s;
                       s.Push("A");
                       s.Push("B");
                       s.Push("C");
                       return DynamicValue(s);
                   }(),
                   "63 28 21 41 21 42 21 43"},
        EncodeCase{"QueueFrontToBack",
                   [] {
                       // In the result, 62 is an array head with the count 2, and 27 stands where
                       // an array would have its element type and marks a queue.
                       DynamicQueue q;
                       q.Enqueue(1);
                       q.Enqueue(2);
                       return DynamicValue(q);
                   }(),
                   "62 27 07 01 07 02"},
        EncodeCase{"DateOneSecondAfter1980", engine::DateTime(1980, 1, 1, 0, 0, 1, engine::DateTimeKind::Utc),
                   "10 01 00 00 00"},
        EncodeCase{"DateBefore1980IsZero", engine::DateTime(1979, 12, 31, 23, 59, 59, engine::DateTimeKind::Utc),
                   "10 00 00 00 00"},
        EncodeCase{"DateAfter2116Saturates", engine::DateTime(2200, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc),
                   "10 FF FF FF FF"},
        EncodeCase{"ColourIsClampedToBytes", Color(1.0f, 0.5f, 1.1f, -0.2f), "14 FF 7F FF 00"},
        EncodeCase{"BoundsAreWrittenWithTheirSize",
                   [] {
                       Bounds b;
                       // Extents are half the size, so 1, 2, 3 must appear as 2, 4, 6 after the
                       // zero centre; 00 00 00 40 is 2.0f.
                       b.extents = Vector3(1, 2, 3);
                       return DynamicValue(b);
                   }(),
                   "17 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 40 00 00 80 40 00 00 C0 40"},
        EncodeCase{"TwoDimensionalIntArray",
                   [] {
                       TypedArray a(ElementType::Of(ValueKind::Int32), std::vector<std::int32_t>{2, 3});
                       // The flat index runs along the rows, so index 3 is row 1, column 0 and
                       // holds 300. The head reads 62 for the first length, 21 for two dimensions,
                       // 07 03 for the second length and 09 for the element type; the elements
                       // follow with a tag each.
                       for (int i = 0; i < 6; ++i) a.Set(static_cast<std::size_t>(i), i * 100);
                       return DynamicValue(a);
                   }(),
                   "62 21 07 03 09 07 00 07 64 07 C8 08 2C 01 08 90 01 08 F4 01"},
        EncodeCase{"DoubleArrayIsTagged", TypedArray::Of(ElementType::Of(ValueKind::Float64), {1.0, 2.0}),
                   "62 0F 0F 00 00 00 00 00 00 F0 3F 0F 00 00 00 00 00 00 00 40"},
        EncodeCase{"FloatArrayIsRaw", TypedArray::Floats({1.0f, 2.0f}), "62 0E 00 00 80 3F 00 00 00 40"},
        EncodeCase{"BoolArray", TypedArray::Booleans({true, false}), "62 01 01 02"},
        EncodeCase{"IntArray", TypedArray::Ints({-1, 300}), "62 09 08 FF FF 08 2C 01"},
        EncodeCase{"StringArrayWithNull", TypedArray::Strings({"x", DynamicValue(), "x"}), "63 30 21 78 00 1C 00"},
        EncodeCase{"ArrayOfIntArrays",
                   TypedArray::Of(ElementType::ArrayOf(ElementType::Of(ValueKind::Int32)), {TypedArray::Ints({7})}),
                   "61 38 09 61 09 07 07"}),
    [](const auto& info) { return std::string(info.param.name); });

// The size adds up as 6 for the header, 1 for the map tag, 1 + 9 for the key and 2 + 36 for the
// id. The id is longer than the 15 units a one-byte head can count, hence 30 24.
TEST(BinMsg, PreferencesWithADeviceIdIsThe55ByteMessage) {
    const std::string id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const auto bytes = BinMsg::Encode(DynamicMap{{"device-id", id}});
    EXPECT_EQ(ToHex(bytes), ToHex(Concat({Hex("00 00 00 00 00 00 C1 29"), Ascii("device-id"), Hex("30 24"), Ascii(id)})));
    EXPECT_EQ(bytes.size(), 55u);
    EXPECT_EQ(BinMsg::Decode(bytes), (DynamicValue(DynamicMap{{"device-id", id}})));
}

// The high bits of the count share the tag byte and the rest follows with the high byte first: 16
// is 30 10 and 2046 (hex 7FE) is 37 FE. The switch to three bytes comes at 2047, although 11 bits
// could still hold that number, and 262144 (hex 40000) is the first to need four.
TEST(BinMsg, CountedHeadsChangeWidthAtTheirBoundaries) {
    auto head = [](std::size_t n, std::size_t bytes) {
        // A byte prints as two digits and a space, so this keeps the wanted number of bytes
        // without the space after the last one.
        return Body(std::u16string(n, u'x')).substr(0, 3 * bytes - 1);
    };
    EXPECT_EQ(head(15, 1), "2F");
    EXPECT_EQ(head(16, 2), "30 10");
    EXPECT_EQ(head(2046, 2), "37 FE");
    EXPECT_EQ(head(2047, 3), "38 07 FF");
    EXPECT_EQ(head(262143, 3), "3B FF FF");
    EXPECT_EQ(head(262144, 4), "3C 04 00 00");
}

// The second copy is spelled out in full instead of becoming a reference. The reader has to leave
// such strings unnumbered as well, or the numbers of later strings would shift between the two
// sides.
TEST(BinMsg, StringsOf256UnitsAreNeverNumbered) {
    const std::u16string s(256, u'q');
    const auto bytes = BinMsg::Encode(DynamicList{s, s});
    EXPECT_EQ(bytes.size(), 6u + 1 + 2 * (2 + 256));  // a 2-byte head and the units, twice
    EXPECT_EQ(BinMsg::Decode(bytes), (DynamicValue(DynamicList{s, s})));
}

// Numbers up to 1023 fit in two bytes: the high bits are added to 1C and the low byte follows, so
// 1023 is 1F FF. 1024 needs 1B and a 16-bit number with the low byte first, 00 04.
TEST(BinMsg, StringNumbersFrom1024UseTheLongReference) {
    DynamicList strings;
    // Each string spells its own number, so the two items added after the loop show directly which
    // numbers are looked up.
    for (int i = 0; i <= 1024; ++i) strings.push_back(std::to_string(i));
    strings.push_back("1024");
    strings.push_back("1023");
    const auto bytes = BinMsg::Encode(strings);
    EXPECT_EQ(bytes[0], 4);  // 1025 numbered strings, shifted right 8
    EXPECT_EQ(ToHex({bytes.end() - 5, bytes.end()}), "1B 00 04 1F FF");
    EXPECT_EQ(BinMsg::Decode(bytes), DynamicValue(strings));
}

// Type and field names are numbered like other strings: 1C 00 is the first name written, and 1C 02
// is "name", which the topping shares with the pizza. The number after the type name counts the
// fields written, so the pizza has 3 although the struct has 4 members. An object gets its number
// once its fields are complete, which makes the inner topping 0 and the pizza 1. A change in the
// writing order would shift both numberings and so alter these bytes.
TEST(BinMsg, RecordObjectsAreWrittenOnceThenReferredToByNumber) {
    auto topping = std::make_shared<Topping>(Topping{"basil", 3});
    auto pizza = std::make_shared<Pizza>(Pizza{"margherita", Size::Large, topping, 99});
    const DynamicValue record = RecordObject::Of(pizza);
    const auto expected = Concat({
        Hex("83 19 29"), Ascii("PizzaGame"), Hex("2B"), Ascii("Tests.Pizza"), Hex("07 03"),  // cacheOnly is skipped
        Hex("24"), Ascii("name"), Hex("2A"), Ascii("margherita"),
        Hex("24"), Ascii("size"), Hex("00"),  // an enumeration has no code
        Hex("27"), Ascii("topping"),
        Hex("19 1C 00 2D"), Ascii("Tests.Topping"), Hex("07 02 1C 02 25"), Ascii("basil"), Hex("25"), Ascii("grams"),
        Hex("07 03"),
        Hex("18 07 01"),  // the pizza again: object 1, numbered after its topping
        Hex("18 07 00"),  // the topping again
    });
    EXPECT_EQ(Body(DynamicList{record, record, RecordObject::Of(topping)}), ToHex(expected));
}

TEST(BinMsg, RecordObjectsReadBackIntoTheirTypes) {
    auto topping = std::make_shared<Topping>(Topping{"basil", 3});
    auto pizza = std::make_shared<Pizza>(Pizza{"margherita", Size::Large, topping, 99});
    const DynamicValue record = RecordObject::Of(pizza);
    const DynamicValue read = RoundTrip(DynamicList{record, record});
    const auto& items = read.AsList();
    ASSERT_EQ(items.size(), 2u);
    // Stops the test when the record is missing or of another type, since the lines after the
    // check dereference the pointer.
    const auto first = items[0].AsRecord()->As<Pizza>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "margherita");
    EXPECT_EQ(first->size, Size::Small);  // written as null, so the new instance keeps its default
    EXPECT_EQ(first->cacheOnly, 0);
    ASSERT_NE(first->topping, nullptr);
    EXPECT_EQ(first->topping->name, "basil");
    EXPECT_EQ(first->topping->grams, 3);
    // Compares the instances, not their contents: two equal copies would pass a comparison by
    // value but would mean that the reference 18 had created a second object.
    EXPECT_EQ(items[1].AsRecord()->Instance(), items[0].AsRecord()->Instance()) << "one object, referred to twice";
}

// A node is numbered after its fields, so while next is being written there is no number that
// could refer back to it. Following the pointer would start the same node again without end, and
// the writer has to notice this and raise.
TEST(BinMsg, ARecordThatContainsItselfRaisesInsteadOfRecursing) {
    auto node = std::make_shared<Node>();
    node->next = node;
    EXPECT_THROW(BinMsg::Encode(RecordObject::Of(node)), BinMsgException);
    node->next.reset();  // break the cycle so that the test does not leak
}

// The hand-written bodies hold what the writer would not produce for these types. After an unknown
// field name the reader still has to consume the value 07 05, or it would take that value for the
// next field name. The null for name leaves the empty string in place, and grams, which comes
// last, proves that reading stayed in step.
TEST(BinMsg, UnknownNullAndNonSerialisedFieldsAreSkipped) {
    const auto bytes = Message(Concat({Hex("19 29"), Ascii("PizzaGame"), Hex("2D"), Ascii("Tests.Topping"), Hex("07 03"),
                                       Hex("24"), Ascii("gone"), Hex("07 05"),    // the type has no such field
                                       Hex("24"), Ascii("name"), Hex("00"),       // null keeps the default
                                       Hex("25"), Ascii("grams"), Hex("07 09")}));
    const auto topping = BinMsg::Decode(bytes).AsRecord()->As<Topping>();
    ASSERT_NE(topping, nullptr);
    EXPECT_EQ(topping->name, "");
    EXPECT_EQ(topping->grams, 9);

    // Announces a single field, cacheOnly with the value 5. The name exists in the type, so it is
    // the flag and not a failed lookup that keeps the value out.
    const auto pizza = BinMsg::Decode(Message(Concat({Hex("19 29"), Ascii("PizzaGame"), Hex("2B"), Ascii("Tests.Pizza"),
                                                      Hex("07 01 29"), Ascii("cacheOnly"), Hex("07 05")})))
                           .AsRecord()
                           ->As<Pizza>();
    ASSERT_NE(pizza, nullptr);
    EXPECT_EQ(pizza->cacheOnly, 0);
}

struct ReadCase {
    const char* name;
    std::vector<std::uint8_t> body;
    DynamicValue value;
};

class BinMsgReads : public testing::TestWithParam<ReadCase> {};

TEST_P(BinMsgReads, TheExpectedValue) {
    const DynamicValue got = BinMsg::Decode(Message(GetParam().body));
    EXPECT_EQ(got, GetParam().value);
}

// The tag 00 inside an int array yields 0 for that element and reading goes on, while a reserved
// tag or code turns the whole value into null. Byte arrays have no tag per element: after 62 03
// the next two bytes are data. Array lengths multiply to the element count, and 0x3FFFFFF *
// 0x7FFFFFFF * 0x7FFFFFFF needs more than 64 bits, so the reader must take the last length, 0,
// into account before it calls the array too large.
INSTANTIATE_TEST_SUITE_P(
    Vectors, BinMsgReads,
    testing::Values(
        ReadCase{"NullRoot", Hex("00"), DynamicValue()}, ReadCase{"Five", Hex("07 05"), 5},
        ReadCase{"MinusOne", Hex("08 FF FF"), -1},
        ReadCase{"MinusOneInAnIntArray", Hex("61 09 08 FF FF"), TypedArray::Ints({-1})},
        ReadCase{"OtherTagInAnIntArrayIsZero", Hex("62 09 00 07 04"), TypedArray::Ints({0, 4})},
        ReadCase{"ByteArrayThenAValue", Hex("82 62 03 01 02 07 09"), DynamicList{TypedArray::Bytes({1, 2}), 9}},
        ReadCase{"SurrogatePair", Hex("42 ED A0 BC ED BD 95"), DynamicValue(u"\U0001F355")},
        ReadCase{"ColourHalf", Hex("14 7F 7F 7F 7F"), Color(127 / 255.0f, 127 / 255.0f, 127 / 255.0f, 127 / 255.0f)},
        ReadCase{"UnknownSubByteIsNull", Hex("17 05"), DynamicValue()},
        ReadCase{"ReservedListTagIsNull", Hex("A0"), DynamicValue()},
        ReadCase{"ReservedElementCodeIsNull", Hex("63 24"), DynamicValue()},
        ReadCase{"AsciiByteAbove127IsQuestionMark", Hex("22 61 E9"), DynamicValue("a?")},
        ReadCase{"LaterEqualKeyReplaces", Hex("C2 21 61 07 01 1C 00 07 02"), DynamicMap{{"a", 2}}},
        ReadCase{"EmptyInnerDimensionAtTheEnd", Hex("62 21 07 00 00"),
                 TypedArray(ElementType::Any(), std::vector<std::int32_t>{2, 0})},
        ReadCase{"EmptyDimensionAfterHugeOnes", Hex("7F FF FF FF 23 09 FF FF FF 7F 09 FF FF FF 7F 07 00 00"),
                 TypedArray(ElementType::Any(), std::vector<std::int32_t>{0x3FFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0})},
        ReadCase{"ArrayByTypeDescriptor", Hex("62 0C 0C 01 00 00 00 00 00 00 00 0C 02 00 00 00 00 00 00 00"),
                 TypedArray::Of(ElementType::Of(ValueKind::Int64), {std::int64_t{1}, std::int64_t{2}})}),
    [](const auto& info) { return std::string(info.param.name); });

// Six bytes are a header without a value. Such lengths count as empty, not as truncated, which is
// why the truncation test starts at 7.
TEST(BinMsg, ShortInputsAreNull) {
    for (std::size_t n : {0, 2, 3, 6}) EXPECT_TRUE(BinMsg::Decode(std::vector<std::uint8_t>(n, 0)).IsNull()) << n;
}

// Holds values that come back exactly. Colour components are 0 or 1 because they are stored as
// bytes, and dates and enumerations have tests of their own because they return changed. The map
// keys include a number and a Vector2, so keys are not limited to text.
TEST(BinMsg, RoundTripsEveryKind) {
    DynamicStack stack;
    stack.Push(1);
    stack.Push("two");
    DynamicQueue queue;
    queue.Enqueue(Vector2(1, 2));
    queue.Enqueue(DynamicValue());
    Bounds bounds;
    bounds.center = Vector3(1, 2, 3);
    // The message stores the size 1, 2, 4, and the reader has to halve it; these numbers double
    // and halve without rounding.
    bounds.extents = Vector3(0.5f, 1, 2);
    TypedArray cube(ElementType::Of(ValueKind::Int32), std::vector<std::int32_t>{2, 3, 4});
    // The 24 values run from 0 to 23000, so elements with one and with two data bytes are mixed
    // within one array.
    for (std::size_t i = 0; i < cube.Count(); ++i) cube.Set(i, static_cast<std::int32_t>(i * 1000));
    TypedArray strings2d(ElementType::Of(ValueKind::String), std::vector<std::int32_t>{2, 2});
    strings2d.Set(0, "a");
    // Index 3 is the last element of the 2 by 2 array. Indexes 1 and 2 stay null, so nulls and a
    // repeated string are both covered in an array of several dimensions.
    strings2d.Set(3, "a");
    const DynamicValue value = DynamicMap{
        {"scalars", DynamicList{true, false, std::uint8_t{200}, u'\u00e9', std::int16_t{-5}, std::uint16_t{50000},
                                std::numeric_limits<std::int32_t>::min(), std::uint32_t{70000},
                                std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max(),
                                1.5f, 0.1}},
        {"geometry", DynamicList{Vector2(1, 2), Vector3(1, 2, 3), Vector4(1, 2, 3, 4), Color32(1, 2, 3, 4),
                                 Rect(1, 2, 3, 4), Quaternion(0, 0, 0, 1), bounds, Color(0, 1, 1, 0)}},
        {"text", DynamicList{"", "ab", "ab", u"\u00e9\u00e9", u"\U0001F355", std::u16string(3000, u'p')}},
        {"arrays", DynamicList{TypedArray::Booleans({true, false}), TypedArray::Bytes({1, 2, 3}),
                               TypedArray::Ints({1, -1, 1 << 20}), TypedArray::Floats({0.5f}),
                               TypedArray::Vectors2({{1, 2}}), TypedArray::Vectors3({{1, 2, 3}}),
                               TypedArray::Vectors4({{1, 2, 3, 4}}), TypedArray::Colors({Color(0, 1, 0, 1)}),
                               TypedArray::Colors32({Color32(1, 2, 3, 4)}), TypedArray::Strings({"s", DynamicValue()}),
                               TypedArray::Of(ElementType::Any(), {1, "x", DynamicValue()}), cube, strings2d}},
        {"sequences", DynamicList{stack, queue}},
        {7, DynamicList{DynamicMap{{Vector2(1, 1), "vector key"}}}},
    };
    EXPECT_EQ(RoundTrip(value), value);
}

// As the date is stored in seconds without its kind, the test expects Local and compares the
// instant after converting back to UTC.
TEST(BinMsg, DatesReadBackAsTheSameInstantInLocalTime) {
    const engine::DateTime date(2024, 7, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    const DynamicValue read = RoundTrip(date);
    EXPECT_EQ(read.As<engine::DateTime>().Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(read.As<engine::DateTime>().ToUniversalTime().Ticks(), date.Ticks());
}

// Each input lies one step past a limit: four dimensions, the 26-bit element count, whose largest
// value is 67108863, and the nesting depth.
TEST(BinMsg, WriterRefusesWhatItCannotWriteFaithfully) {
    TypedArray fiveDimensions(ElementType::Of(ValueKind::Int32), std::vector<std::int32_t>{1, 1, 1, 1, 1});
    EXPECT_THROW(BinMsg::Encode(fiveDimensions), BinMsgException);
    EXPECT_THROW(BinMsg::Encode(TypedArray::Bytes(std::vector<std::uint8_t>(std::size_t{1} << 26))), BinMsgException);
    DynamicValue deep = 1;
    // The <= makes the loop run kMaxNestingDepth + 1 times, one list more than the limit.
    for (int i = 0; i <= kMaxNestingDepth; ++i) deep = DynamicList{deep};
    EXPECT_THROW(BinMsg::Encode(deep), BinMsgException);
}

// Element types without a code of their own are identified by two names. They must match the names
// in the expected bytes and, for records, those the reader resolves to a registered type.
ElementType Enumeration() { return ElementType::Named(ValueKind::Opaque, u"PizzaGame", u"Tests.Size"); }
ElementType ToppingType() { return ElementType::Named(ValueKind::Record, u"PizzaGame", u"Tests.Topping"); }
DynamicValue Small() { return OpaqueValue{"Tests.Size", 0}; }
DynamicValue Large() { return OpaqueValue{"Tests.Size", 1}; }

// 1F announces the two names of the element type. The type survives the trip but the values do
// not: Large and Small both become 00, so the expected result is an array of nulls and not the
// array that was written.
TEST(BinMsg, EnumerationArraysReadBackWithTheirTypeAndNullElements) {
    const DynamicValue array = TypedArray::Of(Enumeration(), {Large(), Small()});
    const auto expected = Concat({Hex("62 1F 29"), Ascii("PizzaGame"), Hex("2A"), Ascii("Tests.Size"), Hex("00 00")});
    EXPECT_EQ(Body(array), ToHex(expected));
    EXPECT_EQ(RoundTrip(array), DynamicValue(TypedArray::Of(Enumeration(), {DynamicValue(), DynamicValue()})));

    TypedArray grid(Enumeration(), std::vector<std::int32_t>{2, 2});
    grid.Set(1, Large());
    // The grid was given one value, yet it must equal an untouched grid of the same type, because
    // that element too is written as null. The second item checks that the names also survive
    // inside the descriptor of an array of arrays.
    const DynamicValue read = RoundTrip(DynamicList{grid, TypedArray::Of(ElementType::ArrayOf(Enumeration()), {array})});
    EXPECT_EQ(read.AsList()[0], DynamicValue(TypedArray(Enumeration(), std::vector<std::int32_t>{2, 2})));
    EXPECT_EQ(read.AsList()[1].AsArray().Type(), ElementType::ArrayOf(Enumeration()));
}

// Goes through the flat element index, so one loop fills an array of whatever number of
// dimensions. The fill value has to suit the element type.
TypedArray Grid(ElementType type, std::vector<std::int32_t> lengths, const DynamicValue& fill) {
    TypedArray array(std::move(type), std::move(lengths));
    for (std::size_t i = 0; i < array.Count(); ++i) array.Set(i, fill);
    return array;
}

struct WrittenKind {
    const char* name;
    DynamicValue value;
};

class BinMsgRereads : public testing::TestWithParam<WrittenKind> {};

// What the reader makes of a message writes the same message again, also for
// the kinds that do not read back equal (enumerations, local dates, colours).
TEST_P(BinMsgRereads, WhatItWroteToTheSameBytes) {
    const auto once = BinMsg::Encode(GetParam().value);
    // The first encoding may lose detail, such as fractions of a second, but a second one must
    // lose nothing more. Comparing bytes also works for NaN, which is not equal to itself.
    EXPECT_EQ(ToHex(BinMsg::Encode(BinMsg::Decode(once))), ToHex(once));
}

// Adds what the equality round trip leaves out: dates, enumerations, records, NaN, half of a
// surrogate pair and colours between 0 and 1. For a component of 0.3 the first write cuts 76.5 to
// 76, and the value read back, 76 / 255, has to give 76 again and not slip to 75. The local date
// loses its 789 milliseconds on the first write.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, BinMsgRereads,
    testing::Values(
        WrittenKind{"Scalars", DynamicList{DynamicValue(), true, std::uint8_t{7}, u'\u00e9', std::int16_t{-3},
                                           std::uint16_t{9}, 300, std::uint32_t{70000}, std::int64_t{-9},
                                           std::uint64_t{9}, 0.3f, 0.1, std::numeric_limits<double>::quiet_NaN()}},
        WrittenKind{"Dates", DynamicList{engine::DateTime(2030, 2, 3, 4, 5, 6, engine::DateTimeKind::Utc),
                                         engine::DateTime(2030, 2, 3, 4, 5, 6, 789, engine::DateTimeKind::Local),
                                         engine::DateTime(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc)}},
        WrittenKind{"Geometry", DynamicList{Vector2(1, 2), Vector3(1, 2, 3), Vector4(1, 2, 3, 4), Color(0.3f, 0.5f, 1, 0),
                                            Color32(1, 2, 3, 4), Rect(1, 2, 3, 4), Quaternion(0, 0, 0, 1), Bounds()}},
        WrittenKind{"Text", DynamicList{"", "ab", "ab", u"\u00e9", u"\U0001F355", DynamicValue(std::u16string(1, u'\xd800')),
                                        std::u16string(256, u'z')}},
        WrittenKind{"EnumerationValue", DynamicList{Large()}},
        WrittenKind{"Containers", DynamicMap{{"list", DynamicList{1, DynamicList{}}}, {7, DynamicMap{{Vector2(1, 1), 2}}},
                                             {"queue", [] { DynamicQueue q; q.Enqueue("a"); return DynamicValue(q); }()},
                                             {"stack", [] { DynamicStack s; s.Push(1); s.Push(2); return DynamicValue(s); }()}}},
        WrittenKind{"RawArrays", DynamicList{TypedArray::Booleans({true}), TypedArray::Bytes({1}), TypedArray::Ints({-1}),
                                             TypedArray::Floats({0.5f}), TypedArray::Vectors2({{1, 2}}),
                                             TypedArray::Vectors3({{1, 2, 3}}), TypedArray::Vectors4({{1, 2, 3, 4}}),
                                             TypedArray::Colors({Color(0.3f, 0, 1, 1)}), TypedArray::Colors32({Color32()}),
                                             TypedArray::Strings({"s", DynamicValue()})}},
        WrittenKind{"ArraysByDescriptor",
                    DynamicList{TypedArray::Of(ElementType::Any(), {1, "x", DynamicValue()}),
                                TypedArray::Of(ElementType::Of(ValueKind::Char), {u'c'}),
                                TypedArray::Of(ElementType::Of(ValueKind::Int16), {std::int16_t{1}}),
                                TypedArray::Of(ElementType::Of(ValueKind::UInt16), {std::uint16_t{1}}),
                                TypedArray::Of(ElementType::Of(ValueKind::UInt32), {std::uint32_t{1}}),
                                TypedArray::Of(ElementType::Of(ValueKind::Int64), {std::int64_t{1}}),
                                TypedArray::Of(ElementType::Of(ValueKind::UInt64), {std::uint64_t{1}}),
                                TypedArray::Of(ElementType::Of(ValueKind::Float64), {0.1}),
                                TypedArray::Of(ElementType::Of(ValueKind::DateTime),
                                               {engine::DateTime(2000, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc)}),
                                TypedArray::Of(ElementType::Of(ValueKind::Rect), {Rect(1, 2, 3, 4)}),
                                TypedArray::Of(ElementType::Of(ValueKind::Quaternion), {Quaternion(0, 0, 0, 1)}),
                                TypedArray::Of(ElementType::Of(ValueKind::Bounds), {Bounds()}),
                                TypedArray::Of(ElementType::Of(ValueKind::Map), {DynamicMap{{"k", 1}}}),
                                TypedArray::Of(ElementType::Of(ValueKind::List), {DynamicValue(DynamicList{1})}),
                                TypedArray::Of(ElementType::Of(ValueKind::Queue), {DynamicQueue()}),
                                TypedArray::Of(ElementType::Of(ValueKind::Stack), {DynamicStack()}),
                                TypedArray::Of(ElementType::ArrayOf(ElementType::Of(ValueKind::Int32), 2),
                                               {Grid(ElementType::Of(ValueKind::Int32), {1, 2}, 5)})}},
        WrittenKind{"EnumerationArrays", DynamicList{TypedArray::Of(Enumeration(), {Large(), Small()}),
                                                     Grid(Enumeration(), {2, 1, 2}, Large()),
                                                     TypedArray::Of(ElementType::ArrayOf(Enumeration()),
                                                                    {TypedArray::Of(Enumeration(), {Small()})})}},
        WrittenKind{"MultiDimensionalArrays", DynamicList{Grid(ElementType::Of(ValueKind::Int32), {2, 3}, 70000),
                                                          Grid(ElementType::Of(ValueKind::String), {1, 2, 2}, "g"),
                                                          Grid(ElementType::Of(ValueKind::Float32), {1, 1, 1, 2}, 0.5f),
                                                          Grid(ElementType::Of(ValueKind::Color), {2, 1}, Color(0.3f, 0, 0, 1))}},
        WrittenKind{"Records",
                    [] {
                        auto topping = std::make_shared<Topping>(Topping{"basil", 3});
                        const DynamicValue pizza =
                            RecordObject::Of(std::make_shared<Pizza>(Pizza{"marinara", Size::Large, topping, 5}));
                        // The topping occurs in the pizza, in an array and twice in a grid. It is
                        // written in full once, inside the pizza, and the later places refer to it
                        // by number, with a null element among them.
                        return DynamicList{pizza, pizza, TypedArray::Of(ToppingType(), {RecordObject::Of(topping), DynamicValue()}),
                                           Grid(ToppingType(), {1, 2}, RecordObject::Of(topping))};
                    }()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BinMsg, EveryTruncationRaises) {
    auto topping = std::make_shared<Topping>(Topping{"olive", 1});
    const auto bytes = BinMsg::Encode(DynamicMap{{"list", DynamicList{300, "text", 2.5, TypedArray::Ints({1, 70000})}},
                                                 {"record", RecordObject::Of(topping)}});
    // Shorter inputs read as null, so 7 bytes is the first length at which a cut has to raise. The
    // map holds a record, so cuts inside type names, field names and field values are covered as
    // well.
    for (std::size_t n = 7; n < bytes.size(); ++n) {
        EXPECT_THROW(BinMsg::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n))),
                     BinMsgException)
            << n;
    }
}

std::vector<std::uint8_t> TooManyStrings() {
    // The two-byte list head follows the same scheme as long strings: the high part of 257, which
    // is 1, is added to 0x90 and the low byte 01 follows.
    std::vector<std::uint8_t> body{0x91, 0x01};  // a list of 257 distinct two-letter strings
    for (int i = 0; i < 257; ++i) {
        body.push_back(0x22);
        // Two base-26 digits keep the strings distinct up to 676 of them: 0 gives "aa" and 256
        // gives "jw", from 9 * 26 + 22. The 257th string is the first to exceed the room that a
        // header byte of 0 announces.
        body.push_back(static_cast<std::uint8_t>('a' + i / 26 % 26));
        body.push_back(static_cast<std::uint8_t>('a' + i % 26));
    }
    return body;
}

// Opens 100000 lists of one item around a single null. The reader has to stop at its depth limit,
// since unchecked recursion this deep could exhaust the stack before an exception is raised.
std::vector<std::uint8_t> DeepLists() {
    std::vector<std::uint8_t> body(100000, 0x81);
    body.push_back(0x00);
    return body;
}

struct BadInput {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message = nullptr;  // checked where the error has a fixed text
};

class BinMsgRejects : public testing::TestWithParam<BadInput> {};

TEST_P(BinMsgRejects, WithItsError) {
    Testing::ExpectError<BinMsgException>([] { BinMsg::Decode(GetParam().bytes); }, GetParam().message);
}

// With nothing numbered yet, even reference 0 is out of range, and 08 FF FF stands for object -1.
// Element types are strict: a 32-bit 1 in a 64-bit array is refused, not widened, and the text "x"
// does not fit the integer field grams. 9F FF FF FF announces 67108863 items with one byte left.
// The huge dimensions raise here because none of them is 0, unlike those in the read table. In the
// truncated list the second integer has tag 09, which needs four bytes, and finds one.
INSTANTIATE_TEST_SUITE_P(
    Damaged, BinMsgRejects,
    testing::Values(
        BadInput{"MoreStringsThanAnnounced", Message(TooManyStrings()),
                 "The message numbers more strings than its header announces (256)."},
        BadInput{"StringReferenceBeforeAnyString", Message(Hex("1C 00"))},
        BadInput{"StringReferencePastTheTable", Message(Hex("1B FF FF"))},
        BadInput{"ObjectReferenceBeforeAnyObject", Message(Hex("18 07 00"))},
        BadInput{"NegativeObjectReference", Message(Hex("18 08 FF FF"))},
        BadInput{"UnknownRecordType", Message(Concat({Hex("19 21 41 22 41 42 07 00")})),
                 "The record type AB of A cannot be resolved."},
        BadInput{"RegisteredButNotCreatableType",
                 Message(Concat({Hex("19 29"), Ascii("PizzaGame"), Hex("32"), Ascii("Tests.Unregistered"), Hex("07 00")}))},
        BadInput{"FieldValueOfTheWrongType",
                 Message(Concat({Hex("19 29"), Ascii("PizzaGame"), Hex("2D"), Ascii("Tests.Topping"), Hex("07 01 25"),
                                 Ascii("grams"), Hex("21 78")}))},
        BadInput{"TypeDescriptorWithoutAType", Message(Hex("61 02 00")), "The type descriptor 2 names no type."},
        BadInput{"NullMapKey", Message(Hex("C1 00 07 01")), "A map key is null."},
        BadInput{"NonStringInAStringArray", Message(Hex("61 30 07 01"))},
        BadInput{"ValueOfTheWrongTypeInATypedArray", Message(Hex("61 0C 07 01")),
                 "A signed 32-bit integer cannot be stored in an array of signed 64-bit integer elements."},
        BadInput{"ListCountLargerThanTheInput", Message(Hex("9F FF FF FF 00"))},
        BadInput{"DimensionsLargerThanTheInput", Message(Hex("7F FF FF FF 23 09 7F FF FF 7F 09 7F FF FF 7F 00"))},
        BadInput{"NegativeDimension", Message(Hex("61 21 08 FF FF 09 07 01"))},
        BadInput{"DeepNesting", Message(DeepLists()), "Containers are nested more than 256 levels deep."},
        BadInput{"Truncated", Message(Hex("82 07 01 09 01")), "Unexpected end of input: the data is truncated or damaged."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace OstrelCore::Utils::Prefs::Serialization
