#pragma once
// The analytics settings asset: whether the events come from a sandbox build.
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Object.h"

namespace PizzaGame::Analytics {

class AnalyticsConfig : public engine::Object {
public:
    bool IsSandbox() const { return _isSandbox; }

    // Asset data.
    bool _isSandbox = true;
};

}  // namespace PizzaGame::Analytics

ENGINE_TYPE(PizzaGame::Analytics::AnalyticsConfig, "PizzaGame.Analytics", "AnalyticsConfig");
