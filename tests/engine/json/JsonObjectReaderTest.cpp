/*
 * Checks how JSON objects fill C++ records: which key binds to a field, what strict and lenient
 * decoding do with a value of the wrong type, and what null or an absent key leaves behind. One
 * record nests another as an optional, so a failure inside the inner record has to be reported by
 * its path from the outer one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace reply {

struct ErrorData {
    int Code = 0;
    std::string Message;
};
ENGINE_JSON_RECORD(ErrorData, Code, Message)

struct ResponseData {
    long long Id = 0;
    std::string JsonRpc;
    std::vector<int> Result;
    std::optional<ErrorData> Error;
};
ENGINE_JSON_RECORD(ResponseData, Id, JsonRpc, Result, Error)

class Counter {
public:
    int session() const { return _session; }

private:
    int _session = 0;
    ENGINE_JSON_RECORD_FRIEND(Counter, _session)
};

}  // namespace reply

namespace engine {
namespace {

using reply::ResponseData;

TEST(JsonObjectReader, MembersBindExactlyFirstThenIgnoringCase) {
    auto value = Json::Deserialize<ResponseData>(
        R"({"id":7,"jsonrpc":"2.0","result":[1,2],"ERROR":{"code":3,"Code":4,"message":"m"}})");
    EXPECT_EQ(value.Id, 7);
    EXPECT_EQ(value.JsonRpc, "2.0");
    EXPECT_EQ(value.Result, (std::vector<int>{1, 2}));
    ASSERT_TRUE(value.Error.has_value());
    EXPECT_EQ(value.Error->Code, 4);  // the exact name wins over an earlier case-insensitive match
    EXPECT_EQ(value.Error->Message, "m");
}

TEST(JsonObjectReader, StrictDecodeNamesTheMemberPathThatFailed) {
    try {
        Json::Deserialize<ResponseData>(R"({"Id":1,"Error":{"Code":"three"}})");
        // Reached only when nothing was thrown; without it a successful decode would pass
        // unnoticed.
        ADD_FAILURE() << "decoded";
    } catch (const SerializationException& error) {
        EXPECT_STREQ(error.what(), "JSON member 'Error.Code': type must be number, but is string");
    }
}

TEST(JsonObjectReader, LenientDecodeSkipsOnlyTheMembersItCannotConvert) {
    std::vector<std::string> skipped;
    auto lenient = JsonOptions::Lenient([&](const std::string& m) { skipped.push_back(m); });
    ResponseData value = Json::Deserialize<ResponseData>(
        R"({"Id":"x","jsonRpc":null,"Result":[1,"two"],"error":{"Code":{},"MESSAGE":"kept"}})", lenient);
    EXPECT_EQ(value.Id, 0);
    EXPECT_EQ(value.JsonRpc, "");
    EXPECT_TRUE(value.Result.empty());  // a list is one member: one bad element drops it whole
    ASSERT_TRUE(value.Error.has_value());
    EXPECT_EQ(value.Error->Code, 0);
    EXPECT_EQ(value.Error->Message, "kept");
    // Id is a string, JsonRpc is null, Result holds a string and Error.Code is an object: four
    // reports, while Message still arrives.
    EXPECT_EQ(skipped.size(), 4u);
    EXPECT_NE(skipped.back().find("JSON member 'Error.Code'"), std::string::npos) << skipped.back();
}

TEST(JsonObjectReader, NullEmptiesWhatCanBeNullAndMissingMembersKeepDefaults) {
    ResponseData value;
    value.Error = reply::ErrorData{1, "old"};
    value.JsonRpc = "kept";
    // from_json reads into a value that is already filled, so a member the text does not mention
    // shows its old content instead of a default.
    from_json(Json::Parse(R"({"Error":null})"), value);
    EXPECT_FALSE(value.Error.has_value());
    EXPECT_EQ(value.JsonRpc, "kept");
}

TEST(JsonObjectReader, FriendRecordWritesAndReadsPrivateFields) {
    auto counter = Json::Deserialize<reply::Counter>(R"({"_session":3})");
    EXPECT_EQ(counter.session(), 3);
    // The key is the field's own name, underscore included.
    EXPECT_EQ(Json::Serialize(counter), R"({"_session":3})");
}

}  // namespace
}  // namespace engine
