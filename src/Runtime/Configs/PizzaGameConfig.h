#pragma once
// One pizza of the menu: its stages in play order, its menu icon, its backdrop
// and its kind. An editor-authored asset; the menu registers the chosen one as
// an instance of the gameplay scope. No defaults.
#include <vector>

#include "Runtime/Configs/PizzaKind.h"
#include "Runtime/Controllers/BaseStage.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Configs {

class PizzaGameConfig : public engine::Object {
public:
    std::vector<engine::Ref<Controllers::BaseStage>> Stages;  // in play order
    engine::Prefab MenuIcon;        // holds a MenuPizzaIconView
    engine::Prefab BackgroundView;  // holds a Background; created by the first stage
    PizzaKind PizzaType = PizzaKind::Classic;
};

}  // namespace PizzaGame::Configs

ENGINE_TYPE(PizzaGame::Configs::PizzaGameConfig, "PizzaGame.Configs", "PizzaGameConfig");
