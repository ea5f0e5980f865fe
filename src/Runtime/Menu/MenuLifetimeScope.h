#pragma once
// The composition root of the menu scene "PizzaMenu". It is built while the
// services manager keeps the services scope queued as parent, so it is a child
// of the services scope; each gameplay scope is built as its child in turn and
// resolves from it the audio service and its config, the buttons and MenuModel.
//
// Registration order: the audio config (instance), the audio service (scene
// component, under its interfaces and itself), MenuPizzaConfig, MenuView,
// MenuModel, MenuCameraHolder, HomeButton, SkipButton and BackButton
// (instances), then MenuController, the entry point.
#include "Runtime/Menu/MenuCameraHolder.h"
#include "Runtime/Menu/MenuModel.h"
#include "Runtime/Menu/MenuPizzaConfig.h"
#include "Runtime/Menu/MenuView.h"
#include "Runtime/Sound/PizzaAudioConfig.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Views/BackButton.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/SkipButton.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Menu {

class MenuLifetimeScope : public engine::LifetimeScope {
public:
    // Scene data, in declaration order.
    engine::Ref<MenuModel> _pizzaMenuModel;
    engine::Ref<MenuCameraHolder> _menuCamera;
    engine::Ref<::Views::HomeButton> _homeButtonView;
    engine::Ref<Views::SkipButton> _skipButtonView;
    engine::Ref<::Views::BackButton> _backButtonView;
    engine::Ref<MenuPizzaConfig> _pizzaMenuConfig;
    engine::Ref<Sound::PizzaAudioConfig> _soundConfig;
    engine::Ref<Sound::PizzaAudioService> _soundService;
    engine::Ref<MenuView> _pizzaMenuView;

protected:
    void Configure(engine::ContainerBuilder& builder) override;
};

}  // namespace PizzaGame::Menu

ENGINE_TYPE(PizzaGame::Menu::MenuLifetimeScope, "PizzaGame.Menu", "MenuLifetimeScope");
