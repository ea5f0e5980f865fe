#pragma once
// The freezer board of the ice cream's sauce stage: a shovel that slides under
// the bowl, carries it (on the pizza root) into the freezer and back, and leaves.
//
// The freezer trip and the shovel's way back tween local positions toward the
// target points' world positions: the board template keeps their parents at the
// world origin without rotation or scale, where the two agree.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Views::SauceStage {

class PizzaBoard : public engine::MonoBehaviour {
public:
    // The shovel to its point below the pizza (world).
    engine::Task<> MoveShovelToBowlAsync(engine::CancellationToken token, float duration);
    // Remembers the pizza root's local position, moves it linearly to the freezing
    // point, then switches the shovel's mask off.
    engine::Task<> MovePizzaInFreezerAsync(engine::CancellationToken token, float duration);
    // The pizza root linearly back to the remembered local position (the mask stays off).
    engine::Task<> ReturnPizzaFromFreezerAsync(engine::CancellationToken token, float duration);
    // The shovel to its hide point.
    engine::Task<> MoveShovelBackAsync(engine::CancellationToken token, float duration);

    engine::Transform* PizzaRootTransform() const { return _pizzaRootTransform.get(); }

    // Template data.
    engine::Ref<engine::Transform> _pizzaShovel;
    engine::Ref<engine::Transform> _shovelBelowPizzaPosition;
    engine::Ref<engine::SpriteMask> _shovelMask;
    engine::Ref<engine::Transform> _shovelHidePosition;
    engine::Ref<engine::Transform> _freezingPoint;
    engine::Ref<engine::Transform> _pizzaRootTransform;
    engine::Vector3 _defaultPizzaPosition;
};

}  // namespace PizzaGame::Views::SauceStage

ENGINE_TYPE(PizzaGame::Views::SauceStage::PizzaBoard, "PizzaGame.Views.SauceStage", "PizzaBoard");
