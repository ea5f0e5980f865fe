/*
 * Shows a star button once the rate-us rules allow it and remembers that it was shown. A discard
 * is stored for good and stops later shows, while a click forces the custom prompt. The second
 * component here only reports a game entered to the same RateUs instance.
 */
#include "moreappsratebonus/RateUs/RateStar.h"

#include "engine/core/RuntimeReset.h"
#include "engine/scene/GameObject.h"
#include "moreappsratebonus/RateUs/RatePrefs.h"
#include "moreappsratebonus/RateUs/RateUs.h"

namespace MoreAppsRateBonus {

engine::Event<>& RateStar::DiscardStar() {
    static engine::Event<> event;
    static const bool resetRegistered = (engine::RuntimeReset::Register([] { event.Clear(); }), true);
    (void)resetRegistered;
    return event;
}

void RateStar::Start() {
    // The check waits for the network, and OnStarted does not wait for its answer.
    ShowWhenAllowedAsync().Forget();
    OnStarted();
}

engine::Task<> RateStar::ShowWhenAllowedAsync() {
    RateUs* rateUs = RateUs::Instance();
    if (!rateUs) co_return;
    const engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    const bool allowed = co_await rateUs->CanShowRateStarButtonAsync();
    // The star may be destroyed during the check, so the token is tested before the object is
    // touched.
    if (!allowed || destroyed.IsCancellationRequested()) co_return;
    Show();
    RatePrefs::IsStarShown(true);
}

void RateStar::OnEnable() { DiscardStar().Add(this, &RateStar::DiscardStarButton); }
void RateStar::OnDisable() { DiscardStar().Remove(this, &RateStar::DiscardStarButton); }

void RateStar::ShowRatePopup() {
    if (RateUs* rateUs = RateUs::Instance()) rateUs->ForceShowRate(true);
}

void RateStar::DiscardStarButton() {
    // With several stars listening, the first one to handle the event stores the flag, and the
    // others return here.
    if (RatePrefs::IsStarDiscarded()) return;
    RatePrefs::IsStarDiscarded(true);
    Hide();
}

void RateStar::Show() {
    if (!RatePrefs::IsStarDiscarded()) gameObject()->SetActive(true);
}

void RateStar::Hide() { gameObject()->SetActive(false); }

void RateIncrementEnterGame::Start() {
    if (RateUs* rateUs = RateUs::Instance()) rateUs->MiniGameEntered.Invoke();
}

}  // namespace MoreAppsRateBonus
