/*
 * Fills the gameplay scene's container with two kinds of entries: configs and components the scene
 * already holds, and classes the container builds itself. The latter are singletons, so whatever
 * resolves a model or a hint service shares one instance and its state.
 */
#include "Runtime/Controllers/StartupLifetimeScope.h"

#include "Runtime/Controllers/StageManager.h"
#include "Runtime/HInt/HintModel.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Models/GameBackgroundModel.h"
#include "Runtime/Models/GameModel.h"
#include "Runtime/Utils/ItemDragController.h"
#include "hints/Runtime/HintsExtensions.h"
#include "tapzone/Runtime/TapZoneExtensions.h"

namespace PizzaGame::Controllers {

void StartupLifetimeScope::Configure(engine::ContainerBuilder& builder) {
    using engine::Lifetime;
    Hints::HintsExtensions::UseHints(builder, _hintsConfig, transform());
    // The config and the holder's camera are read while the container is still being built, so
    // both must be set before Configure runs.
    TapZone::TapZoneExtensions::UseTapZone(builder, *_tapZoneConfig, transform(), _mainCameraView->_camera.get());
    builder.RegisterInstance(_visualConfig.get());
    builder.RegisterInstance(_mainCameraView.get());
    builder.RegisterEntryPoint<StageManager>(Lifetime::Singleton);
    builder.Register<HInt::HintModel>(Lifetime::Singleton).AsSelf();
    builder.Register<HInt::ProxyPizzaHintService>(Lifetime::Singleton).AsSelf();
    builder.Register<Models::GameModel>(Lifetime::Singleton).AsSelf();
    builder.Register<Models::GameBackgroundModel>(Lifetime::Singleton).AsSelf();
    // AsImplementedInterfaces alone would leave the concrete type unresolvable; AsSelf adds it,
    // and both lead to one instance.
    builder.Register<Utils::ItemDragController>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
    builder.RegisterComponent(_hintPauseDisabler.get());
}

}  // namespace PizzaGame::Controllers
