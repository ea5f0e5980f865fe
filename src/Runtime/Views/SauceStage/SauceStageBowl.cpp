/*
 * Switches the bowl's pictures on and off, hands out its sauce portions and sends its heater in
 * and out. The placing of ingredients and outlines is left to PointsById. For the mix and sprinkle
 * pictures the objects' own active flags are the state, so ShownMixStage reads them back, while
 * the sauce portions are counted in _currentSauceStage, which only goes up. Hiding the heater is a
 * chain of awaited steps that ends early when the heater is gone.
 */
#include "Runtime/Views/SauceStage/SauceStageBowl.h"

#include "Runtime/Utils/PointsById.h"
#include "Runtime/Utils/TweenExtensions.h"
#include "engine/core/Exceptions.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::SauceStage {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool state) {
    if (object) object->SetActive(state);
}

}  // namespace

// Runs before a picture is touched, so a refused index leaves the bowl as it was. With 3 pictures
// 0 to 2 pass; an empty list refuses 0 too.
void SauceStageBowl::CheckIndex(int index, std::size_t count, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        throw engine::ArgumentOutOfRangeException("index " + std::to_string(index) + " of " + std::to_string(count) +
                                                  " " + what);
}

void SauceStageBowl::SetIngredientsPositions(const std::vector<engine::Ref<BaseIngredient>>& ingredients) {
    Utils::PointsById::PlaceOnPoints(_ingredientsPositionPoints, ingredients, transform());
}

void SauceStageBowl::InitializeIngredientsPosition(const std::vector<engine::Ref<BaseIngredient>>& ingredients) {
    Utils::PointsById::SetHomesOnPoints(_ingredientsPositionPoints, ingredients);
}

void SauceStageBowl::SetShadowsPositions(const std::vector<engine::Ref<SauceStageShadow>>& shadows) {
    Utils::PointsById::PlaceOnPoints(_shadowIngredients, shadows, transform());
}

void SauceStageBowl::SetActiveIngredient(const std::string& id) {
    if (_ingredientsRoot && !_ingredientsRoot->activeSelf()) _ingredientsRoot->SetActive(true);
    for (const auto& picture : _bowlIngredients) {
        if (picture && picture->Key() == id) {
            picture->Show();
            return;
        }
    }
}

void SauceStageBowl::ShowMixStageByIndex(int index) {
    CheckIndex(index, _mixStages.size(), "mix pictures");
    SetActive(_ingredientParent, false);
    // All pictures are cleared, not just the previous one, so stages can be shown in any order and
    // a picture left active by the template goes too.
    for (const auto& stage : _mixStages) SetActive(stage, false);
    SetActive(_mixStages[static_cast<std::size_t>(index)], true);
}

// With no mix pictures this asks for index -1, which CheckIndex refuses by throwing.
void SauceStageBowl::ShowMixFullStage() { ShowMixStageByIndex(MixStagesCount() - 1); }

// Only the parents are switched. The mix picture shown last keeps its own active flag, so
// ShownMixStage still names it afterwards.
void SauceStageBowl::EnableSauceFillOutStage() {
    SetActive(_sauceParent, true);
    SetActive(_mixParent, false);
    SetActive(_ingredientParent, false);
}

void SauceStageBowl::EnableCollider() {
    if (_bowCollider) _bowCollider->SetEnabled(true);
}

bool SauceStageBowl::TryGetSauce() {
    if (_currentSauceStage >= SauceStagesCount()) return false;
    // The counter is both the number of portions taken and the index of the next picture: with 3
    // pictures the calls hide 0, 1 and 2, and the fourth answers false. An unset picture still
    // counts as a portion.
    SetActive(_sauceStages[static_cast<std::size_t>(_currentSauceStage)], false);
    ++_currentSauceStage;
    return true;
}

void SauceStageBowl::ShowSprinklingStage(int index) {
    CheckIndex(index, _sprinklingStages.size(), "sprinkle pictures");
    SetActive(_sprinklingStages[static_cast<std::size_t>(index)], true);
}

engine::Task<> SauceStageBowl::EnableWarmerAsync(engine::CancellationToken token,
                                                 std::function<void()> soundPlayAction, bool isLiquid) {
    engine::Ref<BaseSauceStageWarmer> warmer = _warmerView;
    if (!warmer) co_return;
    co_await warmer->EnableWarmer(token, std::move(soundPlayAction), isLiquid);
}

engine::Task<> SauceStageBowl::HideWarmerAsync(engine::CancellationToken token,
                                               std::function<void()> soundDisableAction) {
    if (soundDisableAction) soundDisableAction();
    engine::Ref<BaseSauceStageWarmer> warmer = _warmerView;
    if (!warmer) co_return;
    engine::Ref<SauceStageBowl> self(this);
    co_await warmer->DisableWarmer(token);
    if (!warmer) co_return;
    // The two moves run one after the other: with a hide duration of 2 this one takes 0.5 and the
    // next 2, so 2.5 in all after the heater is off.
    engine::Tweener aside = engine::DOLocalMoveX(warmer->transform(), 1.0f, _hideWarmerAnimationDuration * 0.25f);
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(aside, token);
    if (!warmer || !self) co_return;
    // Without a hide point the target is where the heater already stands, so it stays there for
    // the full duration before it is deactivated.
    const engine::Vector3 away = _warmerHidePosition ? _warmerHidePosition->position() : warmer->transform()->position();
    engine::Tweener leave = engine::DOMove(warmer->transform(), away, _hideWarmerAnimationDuration);
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(leave, token);
    if (!warmer || !self) co_return;
    warmer->gameObject()->SetActive(false);
    SetActive(_maskableShadow, false);
}

void SauceStageBowl::SetParent(engine::Transform* parent) { transform()->SetParent(parent, true); }

// Should several pictures be active, the highest index wins.
int SauceStageBowl::ShownMixStage() const {
    int shown = -1;
    for (std::size_t i = 0; i < _mixStages.size(); ++i)
        if (_mixStages[i] && _mixStages[i]->activeSelf()) shown = static_cast<int>(i);
    return shown;
}

}  // namespace PizzaGame::Views::SauceStage
