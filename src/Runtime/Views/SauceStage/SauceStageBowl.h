#pragma once
// The sauce bowl: the waiting points of the ingredients and of their outlines,
// the pictures of the landed ingredients, the mix pictures shown one at a time
// while stirring, the sauce portions the spoon takes one by one, the sprinkle
// pictures of the ice cream, and the heater.
//
// Lookups of points by Index take the first match and require one ("Sequence
// contains no matching element" before anything moves). A picture index outside
// its list raises ArgumentOutOfRangeException and changes nothing.
#include <functional>
#include <string>
#include <vector>

#include "Runtime/Views/SauceStage/BaseBowlIngredient.h"
#include "Runtime/Views/SauceStage/BaseIngredient.h"
#include "Runtime/Views/SauceStage/BaseSauceStageWarmer.h"
#include "Runtime/Views/SauceStage/SauceStageShadow.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Views::SauceStage {

class SauceStageBowl : public engine::MonoBehaviour {
public:
    // A point of the bowl for the ingredient or outline whose Id is Index.
    struct BowlIngredient {
        engine::Ref<engine::GameObject> IngredientObject;
        std::string Index;
    };

    engine::Collider2D* BowCollider() const { return _bowCollider.get(); }
    int MixStagesCount() const { return static_cast<int>(_mixStages.size()); }
    int SprinklingStagesCount() const { return static_cast<int>(_sprinklingStages.size()); }
    int SauceStagesCount() const { return static_cast<int>(_sauceStages.size()); }

    // Each ingredient takes its waiting point's world position and rotation and
    // becomes a child of the bowl, keeping its world placement.
    void SetIngredientsPositions(const std::vector<engine::Ref<BaseIngredient>>& ingredients);
    // Each ingredient's home position (x, y) becomes its waiting point's world position.
    void InitializeIngredientsPosition(const std::vector<engine::Ref<BaseIngredient>>& ingredients);
    // Each outline takes its point's world position and rotation and becomes a child of the bowl.
    void SetShadowsPositions(const std::vector<engine::Ref<SauceStageShadow>>& shadows);
    // Activates the pictures' root when inactive, then shows the first picture
    // whose Key is `id` (none: nothing more).
    void SetActiveIngredient(const std::string& id);
    // Hides the ingredient pictures and every mix picture, then shows mix picture `index`.
    void ShowMixStageByIndex(int index);
    void ShowMixFullStage();
    // The sauce portions show instead of the mix and the ingredients.
    void EnableSauceFillOutStage();
    void EnableCollider();
    // Hands out one portion: hides the next sauce picture and answers true; false
    // (and nothing changes) when none is left.
    bool TryGetSauce();
    // Shows sprinkle picture `index`; the earlier ones stay.
    void ShowSprinklingStage(int index);
    // Awaits the heater's EnableWarmer; nothing (and no sound) without a heater.
    engine::Task<> EnableWarmerAsync(engine::CancellationToken token, std::function<void()> soundPlayAction,
                                     bool isLiquid);
    // Runs `soundDisableAction` first, always; then switches the heater off, moves
    // it out (local x to 1 over a quarter of the hide duration, then to its hide
    // point over the hide duration) and deactivates it and the maskable shadow.
    engine::Task<> HideWarmerAsync(engine::CancellationToken token, std::function<void()> soundDisableAction);
    // Makes the bowl a child of `parent`, keeping its world placement.
    void SetParent(engine::Transform* parent);

    // Queries.
    int CurrentSauceStage() const { return _currentSauceStage; }
    // The mix picture shown (-1 when none).
    int ShownMixStage() const;

    // Template data.
    std::vector<engine::Ref<engine::GameObject>> _mixStages;
    std::vector<engine::Ref<engine::GameObject>> _sauceStages;
    engine::Ref<engine::GameObject> _maskableShadow;
    engine::Ref<BaseSauceStageWarmer> _warmerView;
    engine::Ref<engine::Transform> _warmerHidePosition;
    engine::Ref<engine::GameObject> _ingredientsRoot;
    std::vector<engine::Ref<BaseBowlIngredient>> _bowlIngredients;
    std::vector<BowlIngredient> _shadowIngredients;
    std::vector<BowlIngredient> _ingredientsPositionPoints;
    engine::Ref<engine::Collider2D> _bowCollider;
    float _hideWarmerAnimationDuration = 0.0f;
    engine::Ref<engine::GameObject> _sauceParent;
    engine::Ref<engine::GameObject> _mixParent;
    engine::Ref<engine::GameObject> _ingredientParent;
    std::vector<engine::Ref<engine::GameObject>> _sprinklingStages;

private:
    static void CheckIndex(int index, std::size_t count, const char* what);

    int _currentSauceStage = 0;
};

}  // namespace PizzaGame::Views::SauceStage

ENGINE_TYPE(PizzaGame::Views::SauceStage::SauceStageBowl, "PizzaGame.Views.SauceStage", "SauceStageBowl");
