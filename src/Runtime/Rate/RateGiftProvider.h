#pragma once
// Next to every menu icon's MenuPizzaIconView: the button over the icon used
// while the icon is locked, and the picture of the gift.
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace PizzaGame::Rate {

class RateGiftProvider : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> GiftButton;
    engine::Ref<engine::GameObject> GiftItem;
};

}  // namespace PizzaGame::Rate

ENGINE_TYPE(PizzaGame::Rate::RateGiftProvider, "PizzaGame.Rate", "RateGiftProvider");
