/*
 * Checks the JSON form of requests and replies against a manual clock, so that the time-based id
 * is predictable. Requests are built and serialized, while a reply with an error object is read
 * and written back unchanged.
 */
#include "utility-library/WebRequester/Datas/RequestData.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/RuntimeReset.h"
#include "engine/json/Json.h"
#include "utility-library/WebRequester/Datas/ResponseData.h"

namespace OstrelCore::Utils {
namespace {

class RequestDataTest : public ::testing::Test {
protected:
    void SetUp() override { clock.Install(); }
    void TearDown() override { engine::RuntimeReset::ResetAll(); }
    // Starts 41 seconds after the Unix epoch, which makes the first id 41.
    engine::ManualClock clock{engine::DateTime(1970, 1, 1, 0, 0, 41, engine::DateTimeKind::Utc)};
};

TEST_F(RequestDataTest, IdIsTheCurrentUnixSecondAtEveryRead) {
    RequestData request({});
    EXPECT_EQ(request.JsonRpc(), "2.0");
    clock.Advance(engine::TimeSpan::FromMilliseconds(900));
    EXPECT_EQ(request.Id(), 41);
    // The clock goes from 41.9 to 42.1 seconds. The id drops the fraction, so it was still 41
    // before this step, and the same request now reads 42.
    clock.Advance(engine::TimeSpan::FromMilliseconds(200));
    EXPECT_EQ(request.Id(), 42);
}

TEST_F(RequestDataTest, RequestsWriteTheirCapitalisedMembersInOrder) {
    RequestData request({{"lang", "en"}, {"count", 2}});
    // The parameters come out sorted by key, "count" before "lang", although they were given the
    // other way round.
    EXPECT_EQ(engine::Json::Serialize(request), R"({"JsonRpc":"2.0","Id":41,"Params":{"count":2,"lang":"en"}})");
}

TEST_F(RequestDataTest, AResponseWithAnErrorObjectBindsItsMembers) {
    auto reply = engine::Json::Deserialize<ResponseData<int>>(
        R"({"Id":3,"JsonRpc":"2.0","Result":0,"Error":{"Code":-32601,"Message":"Method not found","Data":"x"}})");
    ASSERT_NE(reply.Error, nullptr);
    EXPECT_EQ(reply.Error->Code, -32601);
    EXPECT_EQ(reply.Error->Message, "Method not found");
    EXPECT_EQ(reply.Error->Data, "x");
    EXPECT_EQ(engine::Json::Serialize(reply),
              R"({"Id":3,"JsonRpc":"2.0","Result":0,"Error":{"Code":-32601,"Message":"Method not found","Data":"x"}})");
}

}  // namespace
}  // namespace OstrelCore::Utils
