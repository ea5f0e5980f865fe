/*
 * Exercises JSON text handling from both ends: writing values, parsing text, and the ordered
 * object type in between. The failure cases run the same bad text through strict decoding, which
 * throws, and lenient decoding, which reports and returns an empty value. The parsing cases pin
 * the nesting limit and what counts towards it, and the object cases compare lookup, order,
 * erasing and copying over several sizes.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "engine/json/Json.h"

namespace rates {
struct Table {
    std::map<std::string, double> rates;
};
ENGINE_JSON_RECORD(Table, rates)
}  // namespace rates

namespace engine {
namespace {

TEST(Json, SerializesCompactlyAndRoundTripsPlainValues) {
    rates::Table table{{{"USD", 1.0}, {"EUR", 1.08}}};
    std::string text = Json::Serialize(table);
    // The map sorts its keys, so EUR comes before USD whatever the initializer order, and 1.0
    // keeps its decimal point.
    EXPECT_EQ(text, R"({"rates":{"EUR":1.08,"USD":1.0}})");
    EXPECT_EQ(Json::Deserialize<rates::Table>(text).rates, table.rates);
    EXPECT_EQ(Json::Deserialize<bool>(Json::Serialize(true)), true);
    EXPECT_EQ(Json::Deserialize<std::string>(Json::Serialize(std::string("a\"b"))), "a\"b");
}

struct TextCase {
    const char* name;
    std::string text;
};

TEST(Json, TextThatCannotBeDecodedFailsStrictlyAndGivesTheEmptyValueLeniently) {
    const TextCase cases[] = {
        {"not JSON", "<html>Bad gateway</html>"},
        {"truncated", R"({"rates":{"EUR":)"},
        {"wrong shape", "[1,2]"},
        {"too deep", std::string(10000, '[') + std::string(10000, ']')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Json::Deserialize<std::shared_ptr<rates::Table>>(c.text), SerializationException);
        int reports = 0;
        auto lenient = JsonOptions::Lenient([&](const std::string&) { ++reports; });
        EXPECT_EQ(Json::Deserialize<std::shared_ptr<rates::Table>>(c.text, lenient), nullptr);
        // The text fails as a whole, so there is one report however much of it is wrong.
        EXPECT_EQ(reports, 1);
    }
}

TEST(Json, NestingBeyondTheLimitIsRefusedWhileParsing) {
    // Both texts are balanced, so depth is the one thing that can refuse them: 128 levels pass and
    // 129 do not.
    std::string deep = std::string(Json::MaxDepth + 1, '[') + std::string(Json::MaxDepth + 1, ']');
    std::string limit = std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']');
    EXPECT_NO_THROW(Json::Parse(limit));
    try {
        Json::Parse(deep);
        ADD_FAILURE() << "parsed";
    } catch (const SerializationException& error) {
        EXPECT_STREQ(error.what(), "JSON text is nested deeper than 128 levels");
    }
}

TEST(Json, BracketsInStringsDoNotCountAsNesting) {
    // The 200 brackets in the first string would exceed the limit if counted, and the escaped
    // quote after them must not end the string early.
    const std::string text = "{\"a\":\"" + std::string(200, '[') + "\\\"{\",\"b\":[\"]]]\"]}";
    EXPECT_EQ(Json::Parse(text)["b"][0], "]]]");
    // The string here is a single escaped quote. Counting has to resume after it: the outer
    // bracket plus 128 more make 129 levels.
    EXPECT_THROW(Json::Parse("[\"\\\"\"," + std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth + 1, ']')),
                 SerializationException);
}

// Objects keep their members in the order written, also past the size at which
// members are found through the table, through duplicates and erasing.
TEST(Json, ObjectsKeepTheirOrderAndFindEveryMemberAtAnySize) {
    for (int size : {3, 16, 17, 1000}) {
        SCOPED_TRACE(size);
        std::string text = "{";
        // Keys are written from the highest down, so written order differs from sorted order. For
        // size 3 the text is k2, k1, k0 and then k0 again, which makes three members.
        for (int i = size - 1; i >= 0; --i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        text += "\"k0\":-1}";  // a duplicate: the value changes, the place does not
        JsonValue json = Json::Parse(text);
        ASSERT_EQ(json.size(), static_cast<std::size_t>(size));
        EXPECT_EQ(json.begin().key(), "k" + std::to_string(size - 1));
        EXPECT_EQ(json["k0"], -1);
        EXPECT_EQ(std::prev(json.end()).key(), "k0");
        for (int i = 1; i < size; ++i) ASSERT_EQ(json.at("k" + std::to_string(i)), i) << i;
        EXPECT_FALSE(json.contains("k" + std::to_string(size)));

        EXPECT_EQ(json.erase("k1"), 1u);
        // This removes the first member, by iterator, so the place of every later member shifts
        // and lookups by key must still land on the right one.
        json.erase(json.find("k" + std::to_string(size - 1)));
        EXPECT_FALSE(json.contains("k1"));
        for (int i = 2; i < size - 1; ++i) ASSERT_EQ(json["k" + std::to_string(i)], i) << "after erasing: " << i;
        json["new"] = true;
        EXPECT_EQ(std::prev(json.end()).key(), "new");
        EXPECT_EQ(json.size(), static_cast<std::size_t>(size - 1));
        JsonValue copy = json;
        EXPECT_EQ(copy, json);
        EXPECT_EQ(copy["k0"], -1);
        EXPECT_EQ(Json::Parse(Json::Dump(json)), json);
    }
}

TEST(Json, BlankTextReadsAsNullWhichOnlyNullableTypesAccept) {
    // The same blank input has three outcomes: a pointer becomes null, a bool has no null and
    // throws, and a lenient int falls back to 0.
    EXPECT_EQ(Json::Deserialize<std::shared_ptr<rates::Table>>("  \n"), nullptr);
    EXPECT_THROW(Json::Deserialize<bool>(""), SerializationException);
    EXPECT_EQ(Json::Deserialize<int>("", JsonOptions::Lenient()), 0);
}

TEST(Json, StringThatIsNotUtf8CannotBeWritten) {
    EXPECT_THROW(Json::Serialize(std::string("\xff\xfe")), SerializationException);
}

}  // namespace
}  // namespace engine
