#pragma once
// Plays the area's tap sound on every listed button's click. The list is
// collected from the children (FindButtonsInChildren, an authoring step: deeper
// buttons first, none of the dispatcher's own object); buttons that no longer
// exist are skipped.
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace PizzaGame::ParentalZone {

class ClickDispatcher : public engine::MonoBehaviour {
public:
    void FindButtonsInChildren();
    void FindInChildren(engine::GameObject& object);
    void PlayClickSound();

    const std::vector<engine::Ref<engine::Button>>& Buttons() const { return _buttons; }

    void OnEnable() override;
    void OnDisable() override;

    // Scene data.
    std::vector<engine::Ref<engine::Button>> _buttons;
};

}  // namespace PizzaGame::ParentalZone

ENGINE_TYPE(PizzaGame::ParentalZone::ClickDispatcher, "PizzaGame.ParentalZone", "ClickDispatcher");
