/*
 * Decides whether a menu icon's gift picture is visible. The stored bonus flag at start and the
 * downloader's event later both lead to ApplyBonus, which weighs the flag against the stored
 * accepted and seen flags. The popup's closing event takes a shorter path and hides the picture at
 * once on acceptance.
 */
#include "moreappsratebonus/Popups/RateBonusLockedGiftItem.h"

#include <optional>

#include "engine/core/RuntimeReset.h"
#include "moreappsratebonus/Data/RateBonusConstants.h"
#include "moreappsratebonus/Data/RateBonusJsonDownloader.h"
#include "moreappsratebonus/Popups/RateBonusPopup.h"

namespace MoreAppsRateBonus {

namespace Keys = RateBonusConstants;

engine::Event<>& RateBonusLockedGiftItem::RateBonusPopupShow() {
    static engine::Event<> event;
    static const bool resetRegistered = (engine::RuntimeReset::Register([] { event.Clear(); }), true);
    (void)resetRegistered;
    return event;
}

void RateBonusLockedGiftItem::Awake() {
    _prefsStorage.emplace(Keys::PrefsGroupName);
    _bonusHandle = RateBonusJsonDownloader::RateBonusDataInitComplete().Add(this, &RateBonusLockedGiftItem::ApplyBonus);
    _closingHandle = RateBonusPopup::RateBonusPopupClosing().Add(this, &RateBonusLockedGiftItem::OnPopupClosing);
}

void RateBonusLockedGiftItem::Start() { Refresh(); }

void RateBonusLockedGiftItem::OnDestroy() {
    RateBonusJsonDownloader::RateBonusDataInitComplete().Remove(_bonusHandle);
    RateBonusPopup::RateBonusPopupClosing().Remove(_closingHandle);
}

void RateBonusLockedGiftItem::Refresh() {
    if (!_prefsStorage) return;  // not awake yet (an inactive icon): its start applies the state
    // An empty optional as the fallback tells "never stored" from a stored false: only the first
    // leaves the picture untouched.
    if (auto downloaded = _prefsStorage->Load(Keys::PrefsDownloadedJsonDataKey, std::optional<bool>()))
        ApplyBonus(*downloaded);
}

void RateBonusLockedGiftItem::ApplyBonus(bool active) {
    OstrelCore::Utils::Storage::PrefsStorage& storage = *_prefsStorage;
    // Acceptance outranks the other flags, so an accepted gift stays hidden even when the bonus is
    // active.
    if (storage.Load(Keys::PrefsAcceptPresentGiftKey, false)) {
        OnAnimationOfHide();
        return;
    }
    const bool seen = storage.Load(Keys::PrefsUserHaveSeenGiftKey, false);
    // For example, active false with seen true keeps the picture on, while false with false turns
    // it off.
    if (_mainGiftItem) _mainGiftItem->SetActive(active || seen);
    if (active) storage.Save(Keys::PrefsUserHaveSeenGiftKey, true);
}

void RateBonusLockedGiftItem::OnPopupClosing(bool accepted) {
    if (accepted) OnAnimationOfHide();
}

void RateBonusLockedGiftItem::OnAnimationOfHide() {
    if (_mainGiftItem) _mainGiftItem->SetActive(false);
}

}  // namespace MoreAppsRateBonus
