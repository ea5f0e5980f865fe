#pragma once
// Whether the device is online: the platform's reachability flag first, then a
// GET of the check address with a 1 s time-out, online only on status 200.
//
// The check address is a setting of the content (SetDefaultUrl, at start-up),
// read when a checker is made; http and https addresses are accepted. Without a
// usable address a check answers false (and the checker logs a warning when it
// is made).
//
// AwaitConnectionAsync is one shared wait per checker: the first caller starts
// a loop that checks at once and then every 10 s of scaled game time until a
// check succeeds; every caller that arrives meanwhile awaits the same
// completion, and a caller after that starts a new loop. The loop holds its own
// state, so it finishes (and completes its waiters) even if the checker goes.
// Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"

namespace OstrelCore::Utils::InternetConnection {

class InternetChecker {
public:
    // The time-out of one check request, in seconds.
    static constexpr int TimeOut = 1;
    // Seconds between two checks of the shared wait.
    static constexpr float DelaySeconds = 10.0f;

    // The content's check address (empty until set).
    static const std::string& DefaultUrl();
    static void SetDefaultUrl(std::string url);
    // Where no check server can be asked (the headless desktop, tests), the
    // content answers the check itself: while an answer is set, a check on a
    // reachable network returns it without a request, and a checker without a
    // usable address is not warned about. Null removes it; so does the runtime reset.
    static void SetCheckAnswer(std::function<bool()> answer);

    InternetChecker();
    // A checker of another address (the library's downloaders and tests).
    explicit InternetChecker(std::string checkUrl);
    ~InternetChecker();

    // Reachable through carrier data or a local area network; sends nothing.
    bool IsNetworkReachable() const;
    // Reachable through a local area network.
    bool IsLocalAreaNetwork() const;
    // Online or not; never fails. False at once, without a request, when the
    // network is not reachable. Nothing is cached: every call asks again.
    engine::Task<bool> CheckConnectionAsync();
    // Completes once the device is online; never fails, never times out.
    engine::Task<> AwaitConnectionAsync();

    const std::string& CheckUrl() const;

    // The address and the shared wait, kept apart so that a running wait outlives its checker.
    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace OstrelCore::Utils::InternetConnection
