#pragma once
// The composition root of the services scene, the first scene the game opens and
// one that stays loaded for the whole run. It registers the shell's long-lived
// objects and starts the services manager, which loads the menu with this scope
// as the parent of the menu's scope.
//
// Registration order (the entry points start in it): the loading screen, the
// parental-zone template, the congratulations popup, ServicesManager,
// RateController, MenuLoadEventModel.
#include "Runtime/Menu/LoadingScreen.h"
#include "Runtime/Rate/PizzaRateBonusPopupViews.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Menu {

class ServicesScope : public engine::LifetimeScope {
public:
    // Scene data.
    engine::Ref<LoadingScreen> _loadingScreenView;  // the loading overlay of this scene
    engine::Prefab _parentalZoneView;               // template whose root carries a ParentZoneView
    engine::Ref<Rate::PizzaReviewRateUsBonusPopupView> _congratulationsPopup;

protected:
    void Configure(engine::ContainerBuilder& builder) override;
};

}  // namespace PizzaGame::Menu

ENGINE_TYPE(PizzaGame::Menu::ServicesScope, "PizzaGame.Menu", "ServicesScope");
