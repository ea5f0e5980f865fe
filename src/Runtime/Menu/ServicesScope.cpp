#include "Runtime/Menu/ServicesScope.h"

#include <memory>

#include "Runtime/Menu/MenuLoadEventModel.h"
#include "Runtime/Menu/ParentZoneView.h"
#include "Runtime/Menu/ServicesManager.h"
#include "Runtime/Rate/RateController.h"
#include "engine/di/ContainerBuilder.h"

namespace PizzaGame::Menu {

void ServicesScope::Configure(engine::ContainerBuilder& builder) {
    builder.RegisterInstance(_loadingScreenView.get());
    builder.RegisterInstance(std::make_shared<ParentZoneTemplate>(ParentZoneTemplate{_parentalZoneView}));
    // Held by handle, so that a services scene without one still starts.
    builder.RegisterInstance(std::make_shared<Rate::CongratulationsPopup>(Rate::CongratulationsPopup{_congratulationsPopup}));
    builder.RegisterEntryPoint<ServicesManager>().AsSelf();
    // After the services manager, so that it initializes second.
    builder.RegisterEntryPoint<Rate::RateController>().AsSelf();
    builder.Register<MenuLoadEventModel>(engine::Lifetime::Singleton);
}

}  // namespace PizzaGame::Menu
