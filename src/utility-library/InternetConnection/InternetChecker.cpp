/*
 * Answers whether the device is online and lets many callers share one wait for it. CheckAsync
 * makes the decision for both single checks and the polling loop. The address and the completion
 * source of a running wait live in a shared State, which the loop co-owns with the checker. The
 * default address and the content's own answer are process-wide settings kept in function-local
 * statics.
 */
#include "utility-library/InternetConnection/InternetChecker.h"

#include <optional>

#include "engine/async/AsyncOperationTask.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Application.h"

namespace OstrelCore::Utils::InternetConnection {

struct InternetChecker::State {
    std::string checkUrl;  // empty when the address is not usable
    // Holds a value exactly while a polling loop is running; AwaitConnectionAsync uses that to
    // choose between joining and starting.
    std::optional<engine::TaskCompletionSource<>> connectionTaskCompletionSource;
};

namespace {

// A function-local static is built on first use, so the setting exists even if another static
// initialiser asks for it.
std::string& DefaultUrlSetting() {
    static std::string url;
    return url;
}

std::function<bool()>& CheckAnswer() {
    static std::function<bool()> answer;
    return answer;
}

bool IsHttpUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::unique_ptr<engine::WebRequest> CreateWebRequest(const std::string& url) {
    auto request = engine::WebRequest::Get(url);
    request->SetTimeout(InternetChecker::TimeOut);
    return request;
}

bool HasConnection(const engine::WebRequest& request) {
    return request.result() == engine::WebRequest::Result::Success && request.responseCode() == 200;
}

bool Reachable() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

// The order decides precedence: an unreachable network gives false even when an answer is set, and
// a set answer is used even when the address is empty. The address is taken by value because the
// coroutine may outlive the checker it came from.
engine::Task<bool> CheckAsync(std::string url) {
    if (!Reachable()) co_return false;
    if (const std::function<bool()>& answer = CheckAnswer()) co_return answer();
    if (url.empty()) co_return false;
    // An exception from making or sending the request counts as offline, which keeps the polling
    // loop going instead of ending it.
    try {
        auto request = CreateWebRequest(url);
        co_await request->SendWebRequest();
        co_return HasConnection(*request);
    } catch (const std::exception&) {
        co_return false;
    }
}

engine::Task<> PollUntilOnlineAsync(std::shared_ptr<InternetChecker::State> state) {
    while (true) {
        if (co_await CheckAsync(state->checkUrl)) {
            // The source leaves the state before it is completed. A waiter that calls
            // AwaitConnectionAsync again as it resumes then finds the slot empty and starts a new
            // loop, rather than joining a finished one. Moving alone would leave the optional
            // engaged, hence the reset.
            auto source = std::move(*state->connectionTaskCompletionSource);
            state->connectionTaskCompletionSource.reset();
            source.TrySetResult();
            co_return;
        }
        co_await engine::Delay(InternetChecker::DelaySeconds);
    }
}

}  // namespace

const std::string& InternetChecker::DefaultUrl() { return DefaultUrlSetting(); }

void InternetChecker::SetDefaultUrl(std::string url) { DefaultUrlSetting() = std::move(url); }

void InternetChecker::SetCheckAnswer(std::function<bool()> answer) {
    // The static's initialiser runs once, so repeated calls register a single reset handler.
    static const bool resetRegistered = [] {
        engine::RuntimeReset::Register([] { CheckAnswer() = nullptr; });
        return true;
    }();
    (void)resetRegistered;
    CheckAnswer() = std::move(answer);
}

InternetChecker::InternetChecker() : InternetChecker(DefaultUrl()) {}

InternetChecker::InternetChecker(std::string checkUrl) : _state(std::make_shared<State>()) {
    // The address is moved only when accepted, so the warning can still print the refused one.
    if (IsHttpUrl(checkUrl))
        _state->checkUrl = std::move(checkUrl);
    else if (!CheckAnswer())
        engine::Debug::LogWarningFormat("[InternetChecker] The check address \"{0}\" is not an http or https address",
                                      checkUrl);
}

InternetChecker::~InternetChecker() = default;

bool InternetChecker::IsNetworkReachable() const { return Reachable(); }

bool InternetChecker::IsLocalAreaNetwork() const {
    return engine::Application::internetReachability() == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

engine::Task<bool> InternetChecker::CheckConnectionAsync() { return CheckAsync(_state->checkUrl); }

engine::Task<> InternetChecker::AwaitConnectionAsync() {
    if (_state->connectionTaskCompletionSource) return _state->connectionTaskCompletionSource->Task();
    _state->connectionTaskCompletionSource.emplace();
    // The task is taken before the loop starts. With an answer that returns true the loop has
    // nothing to wait for and may clear the source within the next call.
    engine::Task<> shared = _state->connectionTaskCompletionSource->Task();
    PollUntilOnlineAsync(_state).Forget();
    return shared;
}

const std::string& InternetChecker::CheckUrl() const { return _state->checkUrl; }

}  // namespace OstrelCore::Utils::InternetConnection
