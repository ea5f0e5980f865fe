/*
 * Creates the objects of the stage from their templates and moves them between points set in the
 * scene. Each step is a task that builds its tweens and waits for them, leaving the order of the
 * steps to the caller. All of them need Initialize first, since they use the created objects
 * without testing for them. Where a step goes on after a wait, it keeps its own references and
 * tests them again.
 */
#include "Runtime/Views/SauceStage/SauceStageView.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/async/WhenAll.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::SauceStage {

using Utils::TweenExtensions::AwaitForCompleteWithKilling;

// Adds the pizza and the spoon, then leaves the rest to the overload below. After a call to that
// overload alone there is neither, so the steps that move the pizza or show the spoon need this
// one.
void SauceStageView::Initialize(const engine::Prefab& pizzaTemplate, const Configs::PizzaVisualBundleSauceStage& bundle) {
    _currentPizza = engine::Instantiate<SauceStagePizza>(pizzaTemplate, _pizzaStartPoint->position(),
                                                         engine::Quaternion::identity, transform());
    // The spoon finds the pizza by touch, and a disabled collider touches nothing.
    if (_currentPizza && _currentPizza->PizzaCollider()) _currentPizza->PizzaCollider()->SetEnabled(true);
    _spoon = engine::Instantiate<SauceStageSpoon>(bundle.SpoonView, _spoonStartPosition->position(),
                                                  engine::Quaternion::identity, transform());
    Initialize(bundle);
}

void SauceStageView::Initialize(const Configs::PizzaVisualBundleSauceStage& bundle) {
    // The grater starts from the spoon's start point and ShowGraterAsync brings it to the spoon's
    // show point, so the two would overlap if both were out.
    _grater = engine::Instantiate<SauceCheeseGrater>(bundle.GraterView, _spoonStartPosition->position(),
                                                     engine::Quaternion::identity, transform());
    _bowl = engine::Instantiate<SauceStageBowl>(bundle.BowlView, _bowlStartPoint->position(),
                                                engine::Quaternion::identity, transform());
}

engine::Task<> SauceStageView::ShowStage(engine::CancellationToken token, float duration) {
    engine::Tweener move = engine::DOMove(_bowl->transform(), _bowlShowPosition->position(), duration);
    co_await AwaitForCompleteWithKilling(move, token);
}

void SauceStageView::SetShadowsPositions(const std::vector<engine::Ref<SauceStageShadow>>& shadows) {
    _bowl->SetShadowsPositions(shadows);
}

engine::Task<> SauceStageView::MoveBowlToSecondStatePosition(engine::CancellationToken token, float duration) {
    engine::Tweener move = engine::DOMove(_bowl->transform(), _bowlSecondSpawnPosition->position(), duration);
    co_await AwaitForCompleteWithKilling(move, token);
}

engine::Task<> SauceStageView::HideWarmerAsync(engine::CancellationToken token,
                                               std::function<void()> soundDisableAction) {
    engine::Ref<SauceStageBowl> bowl = _bowl;
    co_await bowl->HideWarmerAsync(token, std::move(soundDisableAction));
}

engine::Task<> SauceStageView::ChangeToFillSaucePizzaAsync(engine::CancellationToken token, float duration) {
    engine::Transform* bowl = _bowl->transform();
    engine::Transform* pizza = _currentPizza->transform();
    // Join runs the turn alongside the scaling, so with a duration of 1 the sequence takes 1, not
    // 2.
    engine::Sequence turn = engine::DOTween::Sequence()
                                .Append(engine::DOScale(bowl, _bowlSecondSpawnPosition->localScale(), duration))
                                .Join(engine::DORotate(bowl, _bowlSecondSpawnPosition->eulerAngles(), duration,
                                                       engine::RotateMode::Fast));
    engine::Tweener move = engine::DOMove(pizza, _pizzaPosition->position(), duration);
    // A zero duration gives the pizza its new size at once, while its move and the bowl's change
    // take the full time.
    engine::Tweener scale = engine::DOScale(pizza, _pizzaPosition->localScale(), 0.0f);
    // The step is over when all three have finished, not with the instant scaling.
    co_await engine::WhenAll(AwaitForCompleteWithKilling(turn, token), AwaitForCompleteWithKilling(move, token),
                             AwaitForCompleteWithKilling(scale, token));
}

engine::Task<> SauceStageView::ShowSpoonAsync(engine::CancellationToken token, float duration) {
    engine::Ref<SauceStageSpoon> spoon = _spoon;
    co_await spoon->AppearAsync(token, _spoonShowPosition->position(), duration);
}

engine::Task<> SauceStageView::HideBowlAsync(engine::CancellationToken token, float duration) {
    engine::Ref<SauceStageView> self(this);
    engine::Ref<SauceStageBowl> bowl = _bowl;
    // The two moves share the duration: of 2 seconds this one takes 0.5 and the next 1.5. The
    // heater's hide differs, adding its quarter on top.
    engine::Tweener aside = engine::DOMoveX(bowl->transform(), 1.0f, duration * 0.25f);
    // The empty token means that cancelling does not cut the sideways move short; the caller's
    // token counts only for the move that follows.
    co_await AwaitForCompleteWithKilling(aside, engine::CancellationToken());
    // The view is tested as well as the bowl because the next move reads the view's hide point.
    if (!self || !bowl) co_return;
    engine::Tweener leave = engine::DOMove(bowl->transform(), _bowlHidePoint->position(), duration * 0.75f);
    co_await AwaitForCompleteWithKilling(leave, token);
}

engine::Task<> SauceStageView::ShowGraterAsync(engine::CancellationToken token, float duration) {
    engine::Ref<SauceCheeseGrater> grater = _grater;
    co_await grater->AppearAsync(token, _spoonShowPosition->position(), duration);
    // AppearAsync leaves the grater disabled, so it accepts drags only from here, once it has
    // arrived. It may have been destroyed during the wait, hence the test.
    if (grater) grater->EnableGrater();
}

engine::Task<> SauceStageView::MovePizzaToCheeseStagePositionAsync(engine::CancellationToken token, float duration) {
    engine::Tweener move = engine::DOMove(_currentPizza->transform(), _pizzaCheeseStagePoint->position(), duration);
    co_await AwaitForCompleteWithKilling(move, token);
}

engine::Task<> SauceStageView::MovePizzaToFinalStagePositionAsync(engine::CancellationToken token, float duration) {
    engine::Transform* pizza = _currentPizza->transform();
    engine::Tweener move = engine::DOMove(pizza, _pizzaFinalStagePoint->position(), duration);
    // Unlike in ChangeToFillSaucePizzaAsync, the size changes over the same duration as the move,
    // so both end together.
    engine::Tweener scale = engine::DOScale(pizza, _pizzaFinalStagePoint->localScale(), duration);
    co_await engine::WhenAll(AwaitForCompleteWithKilling(move, token), AwaitForCompleteWithKilling(scale, token));
}

// The length comes from the view's own _scaleDuration, where the other steps take theirs from the
// caller. Only the size changes; the bowl stays where it is.
engine::Task<> ArcticSauceStageView::ScaleBowlToSecondState(engine::Vector3 scale, engine::CancellationToken token) {
    engine::Tweener grow = engine::DOScale(_bowl->transform(), scale, _scaleDuration);
    co_await AwaitForCompleteWithKilling(grow, token);
}

}  // namespace PizzaGame::Views::SauceStage
