/*
 * Drives two popups opened by static events: one offers the gift, the other asks for a review.
 * Both attach their button listeners when the show has ended and remove them when a show or hide
 * starts, so clicks during the movement do nothing. The gift popup stores the answer and announces
 * it before hiding. The review popup waits for a connection check, then either forces the custom
 * prompt or opens the connection-error popup, and hides in both cases.
 */
#include "moreappsratebonus/Popups/RateBonusPopup.h"

#include "engine/core/RuntimeReset.h"
#include "engine/math/Mathf.h"
#include "moreappsratebonus/Data/RateBonusConstants.h"
#include "moreappsratebonus/Data/RateUsBonusVersion.h"
#include "moreappsratebonus/Popups/RateBonusLockedGiftItem.h"
#include "moreappsratebonus/RateUs/RatePrefs.h"

namespace MoreAppsRateBonus {

namespace Keys = RateBonusConstants;

engine::Event<bool>& RateBonusPopup::RateBonusPopupClosing() {
    static engine::Event<bool> event;
    // A static initialiser runs once, so the clearing of listeners is registered a single time
    // however often the event is fetched.
    static const bool resetRegistered = (engine::RuntimeReset::Register([] { event.Clear(); }), true);
    (void)resetRegistered;
    return event;
}

void RateBonusPopup::OnAwakened() {
    _prefsStorage.emplace(Keys::PrefsGroupName);
    // Show belongs to the base class, so the listener is added through a base pointer; the removal
    // in OnDestroyed must name the same pair.
    RateBonusLockedGiftItem::RateBonusPopupShow().Add(static_cast<BaseSimplePopup*>(this), &BaseSimplePopup::Show);
}

void RateBonusPopup::OnDestroyed() {
    RateBonusLockedGiftItem::RateBonusPopupShow().Remove(static_cast<BaseSimplePopup*>(this), &BaseSimplePopup::Show);
    RemoveButtonListeners();
}

// A show can be started again while the popup is already open. Without this removal OnShowEnd
// would add the listeners a second time and one click would answer twice.
void RateBonusPopup::OnShowStart() { RemoveButtonListeners(); }
void RateBonusPopup::OnHideStart() { RemoveButtonListeners(); }

void RateBonusPopup::OnShowEnd() {
    _closeButton->onClick.AddListener(this, &RateBonusPopup::Close);
    _acceptButton->onClick.AddListener(this, &RateBonusPopup::Accept);
}

void RateBonusPopup::RemoveButtonListeners() {
    if (_closeButton) _closeButton->onClick.RemoveListener(this, &RateBonusPopup::Close);
    if (_acceptButton) _acceptButton->onClick.RemoveListener(this, &RateBonusPopup::Accept);
}

void RateBonusPopup::Accept() { Answer(true); }
void RateBonusPopup::Close() { Answer(false); }

void RateBonusPopup::Answer(bool accepted) {
    // Saved before the event is raised, so a listener that reads the storage already finds the new
    // answer. Declining writes false as well.
    _prefsStorage->Save(Keys::PrefsAcceptPresentGiftKey, accepted);
    RateBonusPopupClosing().Invoke(accepted);
    Hide();
}

void ReviewRateUsBonusPopup::OnAwakened() {
    _internetChecker = std::make_unique<OstrelCore::Utils::InternetConnection::InternetChecker>();
    RateUsBonusVersion::ShowRateUsPopupEvent().Add(static_cast<BaseSimplePopup*>(this), &BaseSimplePopup::Show);
}

void ReviewRateUsBonusPopup::OnDestroyed() {
    RateUsBonusVersion::ShowRateUsPopupEvent().Remove(static_cast<BaseSimplePopup*>(this), &BaseSimplePopup::Show);
    RemoveButtonListeners();
}

void ReviewRateUsBonusPopup::OnShowStart() { RemoveButtonListeners(); }
void ReviewRateUsBonusPopup::OnHideStart() { RemoveButtonListeners(); }

void ReviewRateUsBonusPopup::OnShowEnd() {
    _closeButton->onClick.AddListener(static_cast<BaseSimplePopup*>(this), &BaseSimplePopup::Hide);
    _showRateButton->onClick.AddListener(this, &ReviewRateUsBonusPopup::RateClicked);
}

// Undoes the lock set in RateClicked once the panel is away.
void ReviewRateUsBonusPopup::OnHideEnd() { _showRateButton->interactable = true; }

void ReviewRateUsBonusPopup::RemoveButtonListeners() {
    if (_closeButton) _closeButton->onClick.RemoveListener(static_cast<BaseSimplePopup*>(this), &BaseSimplePopup::Hide);
    if (_showRateButton) _showRateButton->onClick.RemoveListener(this, &ReviewRateUsBonusPopup::RateClicked);
}

void ReviewRateUsBonusPopup::RateClicked() {
    // The check takes time and the listeners stay attached meanwhile, so the button is locked to
    // keep a second click from starting another check.
    _showRateButton->interactable = false;
    RateAsync().Forget();
}

engine::Task<> ReviewRateUsBonusPopup::RateAsync() {
    // Taken before the wait, because afterwards this component may be gone and its members must
    // not be touched.
    const engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    const bool online = co_await _internetChecker->CheckConnectionAsync();
    if (destroyed.IsCancellationRequested()) co_return;
    if (online) {
        RatePrefs::ShowQueue(engine::Mathf::AddSaturating(RatePrefs::ShowQueue(), -1));
        // A prompt opened from here uses up the first automatic one; the rules then go on with the
        // second and third.
        RatePrefs::IsRateShownFirstTime(true);
        if (RateUs* rateUs = RateUs::Instance()) rateUs->ForceShowRate(true);
    } else if (_connectionErrorPopup) {
        _connectionErrorPopup->Show();
    }
    Hide();
}

}  // namespace MoreAppsRateBonus
