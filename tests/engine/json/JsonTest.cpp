#include <gtest/gtest.h>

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
        EXPECT_EQ(reports, 1);
    }
}

TEST(Json, NestingBeyondTheLimitIsRefusedWhileParsing) {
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

TEST(Json, BlankTextReadsAsNullWhichOnlyNullableTypesAccept) {
    EXPECT_EQ(Json::Deserialize<std::shared_ptr<rates::Table>>("  \n"), nullptr);
    EXPECT_THROW(Json::Deserialize<bool>(""), SerializationException);
    EXPECT_EQ(Json::Deserialize<int>("", JsonOptions::Lenient()), 0);
}

TEST(Json, StringThatIsNotUtf8CannotBeWritten) {
    EXPECT_THROW(Json::Serialize(std::string("\xff\xfe")), SerializationException);
}

}  // namespace
}  // namespace engine
