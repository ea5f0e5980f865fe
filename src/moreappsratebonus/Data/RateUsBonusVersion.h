#pragma once
// The game's rate-us rules: RateUs with the rate-bonus rules. While the bonus is
// active its first prompt is held back (the later ones come on their runs);
// CanOpenFreeItem says whether the pizzas are free (the gift was accepted, or no
// bonus is active); MiniGameEnteredInSession answers, while an instance is
// enabled, whether enough games were entered in this run.
#include <functional>

#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "moreappsratebonus/RateUs/RateUs.h"

namespace MoreAppsRateBonus {

class RateUsBonusVersion : public RateUs {
public:
    // Read from the stored flags at every call.
    static bool CanOpenFreeItem();
    // Holds the enabled instance's IsMinGameForSessionReached; empty otherwise
    // (callers read that as false).
    static std::function<bool()> MiniGameEnteredInSession;
    // Asks the review popup to show.
    static engine::Event<>& ShowRateUsPopupEvent();

    engine::Task<bool> CanShowRatePopUpAsync() override;

protected:
    void OnAwakened() override;
    void OnDestroyed() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowRateUsPopup();
    bool CanShowRateUsPopup() const;
    static bool BonusRateActive();

    bool _isRateUsPopupShownInSession = false;
};

}  // namespace MoreAppsRateBonus

ENGINE_TYPE(MoreAppsRateBonus::RateUsBonusVersion, "MoreAppsRateBonus", "RateUsBonusVersion");
