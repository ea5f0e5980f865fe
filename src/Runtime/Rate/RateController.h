#pragma once
// The game's rating glue, the second entry point of the services scope. From the
// first menu load on, every menu load (HandleMenuLoaded) may start the rate-us
// check, may show the congratulations popup (once a run's games reached the
// rules' minimum, until it has been seen on the device), gives every menu icon
// the current gift state and locks the icons while a bonus gift waits, and makes
// every icon tap count one game entered.
//
// A rate-us prompt is for the menu: each menu load starts a visit that an icon
// tap ends (the child leaves for a game), and a check still asking the network
// when its visit ends shows nothing; the ladder keeps its step for a later visit.
//
// Each icon keeps one gift component, refreshed in place on every menu load, and
// one game-entered listener; so the fifth return to the menu still counts one
// game per tap. An icon without a RateGiftProvider gets no gift (a content
// error, logged on every menu load) but still counts its games.
#include <memory>
#include <vector>

#include "Runtime/Menu/MenuLoadEventModel.h"
#include "Runtime/Menu/MenuModel.h"
#include "Runtime/Menu/MenuPizzaIconView.h"
#include "Runtime/Rate/PizzaRateBonusPopupViews.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Dependencies.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Ref.h"
#include "moreappsratebonus/Popups/RateBonusLockedGiftItem.h"

namespace PizzaGame::Rate {

class RateController : public engine::IInitializable, public engine::IDisposable {
public:
    using Dependencies =
        engine::TypeList<std::shared_ptr<Menu::MenuLoadEventModel>, std::shared_ptr<CongratulationsPopup>>;

    RateController(std::shared_ptr<Menu::MenuLoadEventModel> servicesModel,
                   std::shared_ptr<CongratulationsPopup> congratulationsPopup);

    void Initialize() override;
    void Dispose() override;

    void HandleMenuLoadedFirstTime();
    void HandleMenuLoaded();
    void TryShowStandardRateUs();
    void TryShowCongratulationsPopup();
    void AddGiftsToMenuIcons(Menu::MenuPizzaIconView& icon);
    void SubscribeMiniGameEntered(Menu::MenuPizzaIconView& icon);
    void HandleGiftButtonClicked(Menu::MenuPizzaIconView& iconView, MoreAppsRateBonus::RateBonusLockedGiftItem& giftItem);

private:
    struct IconWiring {
        engine::Ref<Menu::MenuPizzaIconView> icon;
        engine::EventHandle gameEntered;
        bool subscribed = false;
    };

    std::shared_ptr<Menu::MenuLoadEventModel> _servicesModel;
    engine::Ref<PizzaReviewRateUsBonusPopupView> _congratulationsPopup;
    engine::Ref<Menu::MenuModel> _menuModel;
    std::vector<IconWiring> _menuIcons;
    bool _iconsFound = false;
    // The menu shown now; cancelled when the child leaves it.
    engine::CancellationTokenSource _menuVisit;
};

}  // namespace PizzaGame::Rate

ENGINE_TYPE(PizzaGame::Rate::RateController, "PizzaGame.Rate", "RateController");
