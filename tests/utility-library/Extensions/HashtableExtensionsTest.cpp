/*
 * Checks reading typed values out of a Hashtable with mixed contents, and building and converting
 * such tables. Sample supplies one entry for each kind of value, and the tests read the same
 * entries through different getters to show where a getter converts, falls back to the default or
 * throws.
 */
#include "utility-library/Extensions/HashtableExtensions.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/TypeRegistry.h"

namespace Game::Tests {
enum class Mood { Calm = 0, Happy = 1 };
}  // namespace Game::Tests

ENGINE_ENUM(Game::Tests::Mood, "Game.Tests", "Mood", Calm, Happy)

namespace OstrelCore::Utils::Extensions {
namespace {

using namespace HashtableExtensions;
using Prefs::Serialization::OpaqueValue;

Hashtable Sample() {
    Hashtable data;
    // The list is flat, with keys and values taking turns, so a new entry needs two Values.
    // Value() stores a null, which is a present key without a usable value.
    AddValues(data, {Value("float"), Value(2.9f), Value("negative"), Value(-2.9), Value("int"), Value(std::int32_t{7}),
                     Value("long"), Value(std::int64_t{1} << 40), Value("text"), Value("seven"), Value("null"),
                     Value(), Value("mood"), Value(OpaqueValue{"Game.Tests.Mood", 1}), Value("colour"),
                     Value(engine::Color32(10, 20, 30, 40))});
    return data;
}

TEST(HashtableExtensions, NumbersReadAcrossKindsTruncatingTowardZero) {
    const Hashtable data = Sample();
    // Truncation gives 2 for 2.9 and -2 for -2.9, where rounding down would give -3.
    EXPECT_EQ(GetInt(data, "float", 0), 2);
    EXPECT_EQ(GetInt(data, "negative", 0), -2);
    EXPECT_EQ(GetInt(data, "mood", 0), 1);
    EXPECT_EQ(GetInt(data, "missing", 5), 5);
    // A stored null counts as missing and yields the default.
    EXPECT_EQ(GetInt(data, "null", 5), 5);
    EXPECT_THROW(GetInt(data, "text", 0), engine::InvalidCastException);
    // 2^40 does not fit in 32 bits. Its low 32 bits are zero, so a plain narrowing would silently
    // return 0 instead of throwing.
    EXPECT_THROW(GetInt(data, "long", 0), engine::InvalidCastException);

    EXPECT_EQ(GetLong(data, "long", 0), std::int64_t{1} << 40);
    EXPECT_EQ(GetLong(data, "int", 0), 7);
    EXPECT_THROW(GetLong(data, "text", 0), engine::InvalidCastException);

    EXPECT_FLOAT_EQ(GetFloat(data, "int", 0), 7.0f);
    EXPECT_FLOAT_EQ(GetFloat(data, "negative", 0), -2.9f);
    // Unlike GetInt and GetLong, GetFloat answers text with the default and does not throw.
    EXPECT_FLOAT_EQ(GetFloat(data, "text", 1.5f), 1.5f);
}

TEST(HashtableExtensions, TypedReadsColoursAndTheDictionaryView) {
    Hashtable data = Sample();
    EXPECT_EQ(Get<std::string>(data, "text"), "seven");
    EXPECT_EQ(Get<std::string>(data, "missing"), "");
    // Without a default a wrong type throws; the same read with a default, on the next line,
    // returns that default.
    EXPECT_THROW(Get<std::int32_t>(data, "text"), engine::InvalidCastException);
    EXPECT_EQ(Get<std::int32_t>(data, "text", 3), 3);

    // The alpha argument replaces the stored 40: 0.5 * 255 = 127.5, cut to 127. The fallback
    // colour below gets its alpha replaced in the same way, from 4 to 255.
    EXPECT_EQ(GetColor32(data, "colour", {}, 0.5f), engine::Color32(10, 20, 30, 127));
    EXPECT_EQ(GetColor32(data, "text", engine::Color32(1, 2, 3, 4), 1.0f), engine::Color32(1, 2, 3, 255));

    EXPECT_THROW(AddValue(data, Value("int"), Value(1)), engine::ArgumentException);
    auto dictionary = ToDictionary(data);
    EXPECT_EQ(dictionary.size(), data.Count());
    EXPECT_EQ(dictionary.at("int"), Value(std::int32_t{7}));

    Hashtable clash;
    // The fifth value has no partner and is dropped, leaving two entries. The integer 1 and the
    // text "1" are distinct keys here but become the same string key in ToDictionary, which
    // therefore throws.
    AddValues(clash, {Value(std::int32_t{1}), Value("number"), Value("1"), Value("text"), Value("unpaired")});
    EXPECT_EQ(clash.Count(), 2u);
    EXPECT_THROW(ToDictionary(clash), engine::ArgumentException);
}

}  // namespace
}  // namespace OstrelCore::Utils::Extensions
