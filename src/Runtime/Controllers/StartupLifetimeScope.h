#pragma once
// The gameplay scene's composition root. When the menu loads the gameplay scene
// for a chosen pizza (it queues its own scope as the parent and the chosen
// PizzaGameConfig as an extra registration), this scope builds the container
// every gameplay object is resolved from and starts the stage manager.
//
// Registration order: the hint system (its view under this scope's transform),
// the tap zone (built and started at once, its view under this transform, seeing
// through the holder's camera), the visual config, the camera holder, the stage
// manager (entry point), HintModel, ProxyPizzaHintService, GameModel,
// GameBackgroundModel, ItemDragController (under all its interfaces: ticked,
// late-ticked and disposed with the scope) and the HintPauseSwitcher of the scene.
// The audio service and config, the menu model and the buttons come from the
// menu scope above. A reloaded scene builds a fresh container with fresh models.
//
// The fields are scene data and must all be set; none is checked.
#include <memory>

#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/HInt/HintPauseSwitcher.h"
#include "Runtime/Views/MainCameraHolder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/Ref.h"
#include "hints/Runtime/Config/HintsConfig.h"
#include "tapzone/Runtime/TapZoneConfig.h"

namespace PizzaGame::Controllers {

class StartupLifetimeScope : public engine::LifetimeScope {
public:
    // Scene data.
    engine::Ref<TapZone::TapZoneConfig> _tapZoneConfig;
    engine::Ref<HInt::HintPauseSwitcher> _hintPauseDisabler;
    engine::Ref<Views::MainCameraHolder> _mainCameraView;
    engine::Ref<Configs::VisualPizzaConfig> _visualConfig;
    std::shared_ptr<Hints::Config::HintsConfig> _hintsConfig;

protected:
    void Configure(engine::ContainerBuilder& builder) override;
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::StartupLifetimeScope, "PizzaGame.Controllers", "StartupLifetimeScope");
