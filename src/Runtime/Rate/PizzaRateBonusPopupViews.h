#pragma once
// The game's two rate-bonus popups. Both keep their backdrop blocking touches
// while they slide out: the hide switches the blocking off as it starts, and two
// frame updates later they switch it on again until the hide has ended. The
// review popup serves as the congratulations popup: it records, for the run,
// that it started to show and, for the device, that it was seen.
#include "engine/core/TypeRegistry.h"
#include "moreappsratebonus/Popups/RateBonusPopup.h"

namespace PizzaGame::Rate {

class PizzaRateBonusPopupView : public MoreAppsRateBonus::RateBonusPopup {
protected:
    void OnShowStart() override;
    void OnHideStart() override;
    void OnHideEnd() override;
};

class PizzaReviewRateUsBonusPopupView : public MoreAppsRateBonus::ReviewRateUsBonusPopup {
public:
    // Set when the popup starts showing; lasts for the run.
    static bool IsShowCongratulationsPopup;

protected:
    void OnShowStart() override;
    void OnHideStart() override;
    void OnHideEnd() override;
};

// The services scene's congratulations popup, as the services scope registers it
// (none when the scene has none).
struct CongratulationsPopup {
    engine::Ref<PizzaReviewRateUsBonusPopupView> Value;
};

}  // namespace PizzaGame::Rate

ENGINE_TYPE(PizzaGame::Rate::PizzaRateBonusPopupView, "PizzaGame.Rate", "PizzaRateBonusPopupView");
ENGINE_TYPE(PizzaGame::Rate::PizzaReviewRateUsBonusPopupView, "PizzaGame.Rate", "PizzaReviewRateUsBonusPopupView");
ENGINE_TYPE(PizzaGame::Rate::CongratulationsPopup, "PizzaGame.Rate", "CongratulationsPopup");
