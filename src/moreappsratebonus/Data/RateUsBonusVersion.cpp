/*
 * Ties the rating popup to the bonus flags. A ShowRateUsPopupRequest leads to ShowRateUsPopup,
 * which checks the session and stored state and then raises ShowRateUsPopupEvent for its
 * listeners. The static queries read the stored flags directly, so they need no instance.
 */
#include "moreappsratebonus/Data/RateUsBonusVersion.h"

#include "engine/core/RuntimeReset.h"
#include "moreappsratebonus/Data/RateBonusConstants.h"
#include "moreappsratebonus/RateUs/RatePrefs.h"
#include "utility-library/Storage/PrefsStorage.h"

namespace MoreAppsRateBonus {

using OstrelCore::Utils::Storage::PrefsStorage;
namespace Keys = RateBonusConstants;

// Can be empty, so test it before calling. There is one slot: the last component enabled fills it,
// and any OnDisabled empties it.
std::function<bool()> RateUsBonusVersion::MiniGameEnteredInSession;

namespace {

// The flag when stored, else nothing.
std::optional<bool> StoredFlag(PrefsStorage& storage, const char* key) {
    return storage.Load(key, std::optional<bool>());
}

[[maybe_unused]] const bool resetRegistered = (engine::RuntimeReset::Register([] {
                                                   RateUsBonusVersion::MiniGameEnteredInSession = nullptr;
                                                   RateUsBonusVersion::ShowRateUsPopupEvent().Clear();
                                               }),
                                               true);

}  // namespace

engine::Event<>& RateUsBonusVersion::ShowRateUsPopupEvent() {
    static engine::Event<> event;
    return event;
}

// An accepted gift frees the item whatever the bonus flag says; otherwise it is free only while
// the bonus is off. With nothing stored the result is true.
bool RateUsBonusVersion::CanOpenFreeItem() {
    PrefsStorage storage(Keys::PrefsGroupName);
    if (StoredFlag(storage, Keys::PrefsAcceptPresentGiftKey).value_or(false)) return true;
    return !StoredFlag(storage, Keys::PrefsDownloadedJsonDataKey).value_or(false);
}

bool RateUsBonusVersion::BonusRateActive() {
    PrefsStorage storage(Keys::PrefsGroupName);
    return StoredFlag(storage, Keys::PrefsDownloadedJsonDataKey).value_or(false);
}

void RateUsBonusVersion::OnAwakened() {
    RateUs::OnAwakened();
    ShowRateUsPopupRequest.Add(this, &RateUsBonusVersion::ShowRateUsPopup);
}

void RateUsBonusVersion::OnDestroyed() {
    RateUs::OnDestroyed();
    // The handler is bound to this object, so leaving it registered would let a later request call
    // a destroyed component.
    ShowRateUsPopupRequest.Remove(this, &RateUsBonusVersion::ShowRateUsPopup);
}

void RateUsBonusVersion::OnEnabled() {
    MiniGameEnteredInSession = [this] { return IsMinGameForSessionReached(); };
}

void RateUsBonusVersion::OnDisabled() { MiniGameEnteredInSession = nullptr; }

void RateUsBonusVersion::ShowRateUsPopup() {
    if (!CanShowRateUsPopup()) return;
    ShowRateUsPopupEvent().Invoke();
    // CanShowRatePopUpAsync reads this session mark, while CanShowRateUsPopup reads the one set
    // through RatePrefs below and refuses the next request.
    _isRateUsPopupShownInSession = true;
    RatePrefs::IsRateUsPopupShown(true);
}

bool RateUsBonusVersion::CanShowRateUsPopup() const {
    if (IsRateInSessionShown || RatePrefs::IsRateUsPopupShown()) return false;
    return GameEntersInSession() > 0;
}

engine::Task<bool> RateUsBonusVersion::CanShowRatePopUpAsync() {
    if (_isRateUsPopupShownInSession || IsRateInSessionShown) return engine::Task<bool>::FromResult(false);
    // The check captures nothing, so it does not depend on this component still being alive when
    // it is called.
    return AllowPromptAsync([] { return !BonusRateActive(); });
}

}  // namespace MoreAppsRateBonus
