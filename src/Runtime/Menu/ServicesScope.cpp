#include "Runtime/Menu/ServicesScope.h"

#include <memory>

#include "Runtime/Menu/MenuLoadEventModel.h"
#include "Runtime/Menu/ParentZoneView.h"
#include "Runtime/Menu/ServicesManager.h"
#include "engine/di/ContainerBuilder.h"

namespace PizzaGame::Menu {

void ServicesScope::Configure(engine::ContainerBuilder& builder) {
    builder.RegisterInstance(_loadingScreenView.get());
    builder.RegisterInstance(std::make_shared<ParentZoneTemplate>(ParentZoneTemplate{_parentalZoneView}));
    // The rating wiring's congratulations popup registers here, as a scene component.
    builder.RegisterEntryPoint<ServicesManager>().AsSelf();
    // The rating wiring's entry point, RateController, registers here, after the
    // services manager, so that it initializes second.
    builder.Register<MenuLoadEventModel>(engine::Lifetime::Singleton);
}

}  // namespace PizzaGame::Menu
