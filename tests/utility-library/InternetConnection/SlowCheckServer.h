#pragma once
// A connection-check address served on the loopback: every check gets status 200,
// and once slowed, each answer waits until the test releases it (or ends), so a
// check is still out while the test goes on. It is the content's check address
// from construction on (checkers made from then on ask it); AskIt also removes
// the desktop's own answer and makes the network reachable, so that a check goes
// out at all.
#include <atomic>

#include "../../engine/net/NetTestSupport.h"
#include "engine/scene/Application.h"
#include "utility-library/InternetConnection/InternetChecker.h"

namespace OstrelCore::Utils::Testing {

class SlowCheckServer {
public:
    SlowCheckServer() {
        server_.server().Get("/check", [this](const httplib::Request&, httplib::Response& response) {
            if (slow_) server_.StallUntilReleased();
            response.status = 200;
        });
        server_.Start();
        InternetConnection::InternetChecker::SetDefaultUrl(server_.Url("/check"));
    }
    ~SlowCheckServer() { InternetConnection::InternetChecker::SetDefaultUrl(""); }

    static void AskIt() {
        InternetConnection::InternetChecker::SetCheckAnswer(nullptr);
        engine::Application::SetReachabilityOverride(
            [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
    }
    void Slow() { slow_ = true; }
    void Release() { server_.Release(); }

private:
    engine::testing::LoopbackServer server_;
    std::atomic<bool> slow_{false};
};

}  // namespace OstrelCore::Utils::Testing
