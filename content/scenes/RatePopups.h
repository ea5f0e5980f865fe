#pragma once
// The rating popups on their own canvas of the services scene, in front of the
// menu and the parents' area: the gift popup, the review popup (the game's
// congratulations popup), its connection-error popup and the rate-us gate, each
// saved hidden. Also the rate-us rules object and the rate-bonus downloader,
// which the scene holds before the popups wake.
#include "Runtime/Rate/PizzaRateBonusPopupViews.h"
#include "engine/scene/GameObject.h"

namespace Content::RatePopups {

// Builds them all; answers the congratulations popup.
PizzaGame::Rate::PizzaReviewRateUsBonusPopupView* Build();
// The gift of a menu icon: a picture in its top right corner (saved hidden) and
// a button over the whole icon (RateGiftProvider).
void AddGift(engine::GameObject& iconRoot, float iconSize);

// Settings of the deployment.
inline constexpr const char* AppleStoreUrl = "https://apps.pizza-kitchen.example/pizza-game";

}  // namespace Content::RatePopups
