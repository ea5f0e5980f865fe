/*
 * Hands the menu scene's serialized references to the container, from which MenuController
 * receives its constructor arguments. LoadingScreen, which the controller also takes, is not
 * registered here: it resolves from the parent services scope.
 */
#include "Runtime/Menu/MenuLifetimeScope.h"

#include "Runtime/Menu/MenuController.h"
#include "engine/di/ContainerBuilder.h"

namespace PizzaGame::Menu {

void MenuLifetimeScope::Configure(engine::ContainerBuilder& builder) {
    builder.RegisterInstance(_soundConfig.get());
    // AsSelf is needed because the controller asks for PizzaAudioService itself.
    builder.RegisterComponent(_soundService.get()).AsImplementedInterfaces().AsSelf();
    builder.RegisterInstance(_pizzaMenuConfig.get());
    builder.RegisterInstance(_pizzaMenuView.get());
    builder.RegisterInstance(_pizzaMenuModel.get());
    builder.RegisterInstance(_menuCamera.get());
    builder.RegisterInstance(_homeButtonView.get());
    builder.RegisterInstance(_skipButtonView.get());
    builder.RegisterInstance(_backButtonView.get());
    builder.RegisterEntryPoint<MenuController>().AsSelf();
}

}  // namespace PizzaGame::Menu
