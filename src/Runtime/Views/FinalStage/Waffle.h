#pragma once
// The waffle of the ice-cream final stage: one picture per dough flavour, the
// sprites that the bite marks cut into, and the two shadows that change when the
// waffle is carried onto the plate.
#include <vector>

#include "Runtime/Configs/DoughIngredient.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::FinalStage {

class Waffle : public engine::MonoBehaviour {
public:
    static constexpr float SmallShadowAlpha = 0.38f;

    // Hides every flavour picture, then shows the one of `waffleType`; a flavour
    // without a picture raises IndexOutOfRangeException (all pictures hidden).
    void SelectWaffleType(Configs::DoughIngredient waffleType);
    // Every masked sprite is drawn only outside sprite masks (the bite marks).
    void ChangeInteractionOfMask();
    // Fades the small shadow in to alpha 0.38 over _duration.
    engine::Task<> EnableSmallWaffleShadowAsync(engine::CancellationToken token);
    // Fades the big shadow out to alpha 0 over _duration.
    engine::Task<> DisableBigWaffleShadowAsync(engine::CancellationToken token);

    // Scene data.
    std::vector<engine::Ref<engine::SpriteRenderer>> _spritesWithMaskInteraction;
    std::vector<engine::Ref<engine::GameObject>> _typesWaffles;  // by DoughIngredient
    engine::Ref<engine::SpriteRenderer> _smallShadow;
    engine::Ref<engine::SpriteRenderer> _bigShadow;
    float _duration = 0.25f;  // seconds of each shadow fade
};

}  // namespace PizzaGame::Views::FinalStage

ENGINE_TYPE(PizzaGame::Views::FinalStage::Waffle, "PizzaGame.Views.FinalStage", "Waffle");
