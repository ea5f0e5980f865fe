/*
 * Sends real HTTP requests to a loopback server and checks how replies and failures reach the
 * caller's task. A test registers its routes, starts the server, sends a request and steps frames
 * through DeliverUntil until the task completes. Await then returns the decoded value, while
 * AwaitFailure returns the WebRequestException. The connection-failure test leaves the server
 * unstarted and aims at a closed port.
 */
#include "utility-library/WebRequester/WebRequestSender.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/net/NetTestSupport.h"
#include "utility-library/WebRequester/Datas/ResponseData.h"
#include "utility-library/WebRequester/FramePump.h"

namespace WebRequesterTests {

// Its members mix letter case and include a nullable string, so one record covers name matching,
// defaults and null.
struct Bonus {
    bool isActive = false;
    int Stars = 0;
    std::shared_ptr<std::string> Note;
};
ENGINE_JSON_RECORD(Bonus, isActive, Stars, Note)

}  // namespace WebRequesterTests

namespace OstrelCore::Utils {
namespace {

using engine::testing::LoopbackServer;
using Testing::DeliverUntil;
using WebRequesterTests::Bonus;

class WebRequestSenderTest : public ::testing::Test {
protected:
    void Serve(const std::string& path, int status, const std::string& body) {
        // Status and body are captured by copy because the handler runs after Serve has returned.
        server.server().Get(path, [status, body](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
    }

    template <class T>
    T Await(engine::Task<T> task) {
        // The test thread itself steps the frames on which finished transfers are delivered, so it
        // cannot simply block on the task.
        DeliverUntil(driver, [&] { return task.IsCompleted(); });
        return task.Result();
    }
    template <class T>
    WebRequestException AwaitFailure(engine::Task<T> task) {
        DeliverUntil(driver, [&] { return task.IsCompleted(); });
        try {
            // Result rethrows the failure of the task. Another exception type is not caught here
            // and ends the test.
            task.Result();
        } catch (const WebRequestException& error) {
            return error;
        }
        ADD_FAILURE() << "the request did not fail with WebRequestException";
        // Only a placeholder to satisfy the return type, since the test has already been marked as
        // failed.
        return WebRequestException(engine::WebRequest::Result::Success, "", 0, "");
    }

    engine::testing::FrameDriver driver;
    LoopbackServer server;
};

TEST_F(WebRequestSenderTest, GetDecodesTheReplyAndBindsMembersIgnoringCase) {
    // "stars" and "note" are lower case here but bind to Stars and Note. A JSON null leaves both
    // shared pointers null.
    Serve("/rpc", 200, R"({"id":7,"jsonrpc":"2.0","result":{"isActive":true,"stars":3,"note":null},"error":null})");
    server.Start();
    auto sender = std::make_unique<WebRequestSender>();
    auto task = sender->GetRequest<std::shared_ptr<ResponseData<Bonus>>>(server.Url("/rpc"));
    sender.reset();  // the task does not need its sender
    auto reply = Await(task);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->Id, 7);
    EXPECT_EQ(reply->JsonRpc, "2.0");
    EXPECT_TRUE(reply->Result.isActive);
    EXPECT_EQ(reply->Result.Stars, 3);
    EXPECT_EQ(reply->Result.Note, nullptr);
    EXPECT_EQ(reply->Error, nullptr);
}

TEST_F(WebRequestSenderTest, RepliesDecodeLenientlyAndABodyThatIsNotJsonYieldsNull) {
    // A string cannot bind to the bool isActive. That member is skipped and the others are still
    // read.
    Serve("/mixed", 200, R"({"isActive":"yes","Stars":2,"Note":"hi"})");
    Serve("/page", 200, "<html>maintenance</html>");
    server.Start();
    WebRequestSender sender;
    auto bonus = Await(sender.GetRequest<std::shared_ptr<Bonus>>(server.Url("/mixed")));
    ASSERT_NE(bonus, nullptr);
    EXPECT_FALSE(bonus->isActive) << "the member of the wrong type keeps its default";
    EXPECT_EQ(bonus->Stars, 2);
    ASSERT_NE(bonus->Note, nullptr);
    EXPECT_EQ(*bonus->Note, "hi");
    // Status 200 makes the transfer a success, so an unreadable body gives a null pointer and not
    // an exception.
    EXPECT_EQ(Await(sender.GetRequest<std::shared_ptr<Bonus>>(server.Url("/page"))), nullptr);
}

TEST_F(WebRequestSenderTest, AnHttpErrorCarriesCopiesOfTheErrorTheStatusAndTheBody) {
    Serve("/gone", 404, R"({"error":"no such bonus"})");
    server.Start();
    WebRequestSender sender;
    auto error = AwaitFailure(sender.GetRequest<std::shared_ptr<Bonus>>(server.Url("/gone")));
    EXPECT_EQ(error.Result(), engine::WebRequest::Result::ProtocolError);
    EXPECT_EQ(error.ResponseCode(), 404);
    EXPECT_EQ(error.Error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(error.Text(), R"({"error":"no such bonus"})");
    // The message is the error line, a line break and then the body.
    EXPECT_STREQ(error.what(), "HTTP/1.1 404 Not Found\n{\"error\":\"no such bonus\"}");
}

TEST_F(WebRequestSenderTest, AFailedConnectionFailsTheTask) {
    WebRequestSender sender;
    // Nothing listens on this port, so no HTTP reply arrives and the response code stays 0.
    auto url = "http://127.0.0.1:" + std::to_string(engine::testing::ClosedPort()) + "/";
    auto error = AwaitFailure(sender.GetRequest<std::shared_ptr<Bonus>>(url));
    EXPECT_EQ(error.Result(), engine::WebRequest::Result::ConnectionError);
    EXPECT_EQ(error.ResponseCode(), 0);
    EXPECT_FALSE(error.Error().empty());
}

TEST_F(WebRequestSenderTest, PostSendsTheJsonBodyAsApplicationJson) {
    // The handler reports what it received through the fields of Bonus: isActive tells whether the
    // content type matched exactly, and Stars holds the body length in bytes. The 24-byte body
    // below comes back as {"isActive":true,"Stars":24}.
    server.server().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        bool json = request.get_header_value("Content-Type") == "application/json";
        response.set_content(std::string(R"({"isActive":)") + (json ? "true" : "false") + R"(,"Stars":)" +
                                 std::to_string(request.body.size()) + "}",
                             "application/json");
    });
    server.Start();
    WebRequestSender sender;
    const std::string body = R"({"Params":{"lang":"en"}})";
    auto reply = Await(sender.PostRequest<std::shared_ptr<Bonus>>(server.Url("/echo"), body));
    ASSERT_NE(reply, nullptr);
    EXPECT_TRUE(reply->isActive);
    EXPECT_EQ(reply->Stars, static_cast<int>(body.size()));
}

}  // namespace
}  // namespace OstrelCore::Utils
