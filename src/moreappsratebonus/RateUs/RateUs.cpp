/*
 * Decides when the player is asked for a rating and raises the event that opens the prompt. Each
 * awakening counts one run and each game entered raises a counter for this session and a stored
 * one; the rules compare these with the configuration. TryShowRateAsync runs a subclass's check,
 * which normally passes through AllowPromptAsync to IsConditionReachedAsync, and on success calls
 * ForceShowRate. The checks wait for the network, so they test for destruction or cancellation
 * before they go on.
 */
#include "moreappsratebonus/RateUs/RateUs.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"
#include "engine/core/Time.h"
#include "engine/device/ReviewManager.h"
#include "engine/math/Mathf.h"
#include "moreappsratebonus/RateUs/RatePrefs.h"

namespace MoreAppsRateBonus {

using OstrelCore::Utils::InternetConnection::InternetChecker;

namespace {

// Limits only the wait for the review request, not the launch that follows it.
constexpr float NativeRateTimeOutSeconds = 2.0f;

// Static, because Configuration keeps a plain pointer to it and the object must outlive every
// RateUs.
const RateConfiguration& DefaultConfiguration() {
    static const RateConfiguration configuration;
    return configuration;
}

}  // namespace

std::function<RateUs*()>& RateUs::ConcreteFactory() {
    static std::function<RateUs*()> factory;
    static const bool resetRegistered = (engine::RuntimeReset::Register([] { factory = nullptr; }), true);
    (void)resetRegistered;
    return factory;
}

RateUs* RateUs::Instance() {
    using Base = OstrelCore::Utils::Reusable::SceneSingleton<RateUs>;
    // The factory runs only when no instance exists and none was destroyed before, so shutdown
    // does not bring a new one to life. Its result is not used: the base class looks the instance
    // up itself.
    if (!IsDestroyed() && !FindExistingInstance()) {
        if (!ConcreteFactory()) {
            engine::Debug::LogWarning("[RateUs] No rate-us type is registered; the rating prompt is skipped");
            return nullptr;
        }
        ConcreteFactory()();
    }
    return Base::Instance();
}

void RateUs::OnAwakened() {
    _internetChecker = std::make_unique<InternetChecker>();
    // The configuration must be set before the hook below and before any rule runs, since the
    // rules read it without a null test.
    LoadRateConfiguration(_rateConfiguration.get());
    RatePrefs::RateSession(engine::Mathf::AddSaturating(RatePrefs::RateSession(), 1));
    OnAwakenedAfterMainRateUs();
}

void RateUs::OnEnable() {
    MiniGameEntered.Add(this, &RateUs::EnterGame);
    OnEnabled();
}

void RateUs::OnDisable() {
    MiniGameEntered.Remove(this, &RateUs::EnterGame);
    OnDisabled();
}

void RateUs::LoadRateConfiguration(const RateConfiguration* configuration) {
    Configuration = configuration ? configuration : &DefaultConfiguration();
}

// The first counter lives in memory and starts afresh with the instance; the second is stored and
// adds up over all runs.
void RateUs::EnterGame() {
    ++_gameEntersInSession;
    RatePrefs::GameEnterCount(engine::Mathf::AddSaturating(RatePrefs::GameEnterCount(), 1));
}

engine::Task<bool> RateUs::TryShowRateAsync(engine::CancellationToken wanted) {
    // One check at a time: a call made while another is waiting gets false at once and does not
    // queue.
    if (_isRateCheckRunning) co_return false;
    _isRateCheckRunning = true;
    // Kept in a member because CanShowRatePopUpAsync takes no token; IsConditionReachedAsync reads
    // it after its network wait.
    _checkWanted = wanted;
    const engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    bool due = false;
    // The exception is held back so the running flag can be cleared first. Left set, it would make
    // all later checks return false.
    std::exception_ptr error;
    try {
        due = co_await CanShowRatePopUpAsync();
    } catch (...) {
        error = std::current_exception();
    }
    // After destruction the members must not be touched, so this test comes before the clean-up.
    if (destroyed.IsCancellationRequested()) co_return false;
    _isRateCheckRunning = false;
    _checkWanted = {};
    if (error) std::rethrow_exception(error);
    if (due) ForceShowRate(false);
    co_return due;
}

void RateUs::ForceShowRate(bool mustShowCustomRate) {
    // StandartRateUs reads this and grants no further automatic prompt in the session; a forced
    // one still gets through.
    IsRateInSessionShown = true;
    if (!mustShowCustomRate && CanShowNativeRate()) engine::Debug::Log("Call show native rate");
    engine::Debug::Log("Call show custom rate");
    ShowCustomRatePopup.Invoke();
}

// Asking has an effect: a count of 0 returns true and stores 1, so the next call finds 1 and
// returns false.
bool RateUs::CanShowNativeRate() {
    const int count = RatePrefs::NativeRateShowCount();
    if (count > 0) return false;
    RatePrefs::NativeRateShowCount(engine::Mathf::AddSaturating(count, 1));
    return true;
}

bool RateUs::IsMinGameForSessionReached() const {
    return _gameEntersInSession >= Configuration->MinGameEnterForSession();
}

bool RateUs::IsMinGameForStarReached() const {
    return RatePrefs::GameEnterCount() >= Configuration->ForStarMinGameEnterAmount();
}

// Grants at most one prompt per call and stores its flag in the same step. Tests the prompts in
// order, but each stands alone: with run counts 2, 8 and 16, run 8 can grant the second prompt
// while the first is still held back.
engine::Task<bool> RateUs::IsConditionReachedAsync(std::function<bool()> firstPromptAllowed) {
    const engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    const bool online = co_await _internetChecker->CheckConnectionAsync();
    // Tested before any flag is written, so a check nobody wants any more does not use up a
    // prompt.
    if (!online || destroyed.IsCancellationRequested() || _checkWanted.IsCancellationRequested()) co_return false;
    if (!IsMinGameForSessionReached()) co_return false;
    const std::vector<int>& sessions = Configuration->ForPopupMinSession();
    if (sessions.size() < 3)
        throw engine::InvalidOperationException("The rating configuration needs three run counts for its prompts");
    const int session = RatePrefs::RateSession();
    // With the default values this needs run 2 or later and two games in total, on top of the one
    // game in this session tested above. The callback comes last and is asked only when the rest
    // holds.
    if (!RatePrefs::IsRateShownFirstTime() && RatePrefs::GameEnterCount() >= Configuration->ForPopupMinGameEnterAmount() &&
        session >= sessions[0] && firstPromptAllowed()) {
        RatePrefs::IsRateShownFirstTime(true);
        co_return true;
    }
    if (!RatePrefs::IsRateShownSecondTime() && session >= sessions[1]) {
        RatePrefs::IsRateShownSecondTime(true);
        co_return true;
    }
    if (!RatePrefs::IsRateShownThirdTime() && session >= sessions[2]) {
        RatePrefs::IsRateShownThirdTime(true);
        co_return true;
    }
    co_return false;
}

engine::Task<bool> RateUs::CanShowRateStarButtonAsync() {
    const engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    const bool online = co_await _internetChecker->CheckConnectionAsync();
    if (!online || destroyed.IsCancellationRequested()) co_return false;
    // With the defaults, run 2 and one game ever entered are enough; games of this session are not
    // needed. A star shown before skips the game count, but a discarded one never passes.
    co_return !RatePrefs::IsStarDiscarded() && RatePrefs::RateSession() >= Configuration->ForStarMinSession() &&
        (IsMinGameForStarReached() || RatePrefs::IsStarShown());
}

// Runs the store review in two steps, request then launch, checking once per frame. A request that
// stays silent throws, while a reported error gives false. True means the launch ended without an
// error, not that a review was written.
engine::Task<bool> RateUs::TryShowAndroidRateAsync() {
    engine::Debug::Log("[AndroidReview] Calling native rate");
    engine::ReviewManager manager;
    std::shared_ptr<engine::ReviewRequestOperation> request = manager.RequestReviewFlow();
    const float until = engine::Time::time + NativeRateTimeOutSeconds;
    while (!request->isDone() && engine::Time::time < until) co_await engine::Yield();
    if (!request->isDone()) throw engine::TimeoutException("Native android rate is not responding");
    engine::Debug::Log(std::string("[AndroidReview] ReviewRequest status: ") + engine::ToString(request->Error()));
    if (request->Error() != engine::ReviewErrorCode::NoError) {
        engine::Debug::LogWarningFormat("in-app review request error: {0}", engine::ToString(request->Error()));
        co_return false;
    }
    std::shared_ptr<engine::ReviewLaunchOperation> launch = manager.LaunchReviewFlow(request->GetResult());
    while (!launch->isDone()) co_await engine::Yield();
    engine::Debug::Log(std::string("[AndroidReview] ReviewLaunch status: ") + engine::ToString(launch->Error()));
    if (launch->Error() != engine::ReviewErrorCode::NoError) {
        engine::Debug::LogWarningFormat("in-app review launch error {0}", engine::ToString(launch->Error()));
        co_return false;
    }
    co_return true;
}

engine::Task<bool> RateUs::AllowPromptAsync(std::function<bool()> firstPromptAllowed) {
    const bool reached = co_await IsConditionReachedAsync(std::move(firstPromptAllowed));
    // Only a granted prompt moves the queue, so refused checks leave it alone.
    if (reached) RatePrefs::ShowQueue(engine::Mathf::AddSaturating(RatePrefs::ShowQueue(), -1));
    co_return reached;
}

// Not a coroutine itself: after a prompt in this session it returns a finished task and skips the
// network check. Its callback never holds the first prompt back.
engine::Task<bool> StandartRateUs::CanShowRatePopUpAsync() {
    if (IsRateInSessionShown) return engine::Task<bool>::FromResult(false);
    return AllowPromptAsync([] { return true; });
}

}  // namespace MoreAppsRateBonus
