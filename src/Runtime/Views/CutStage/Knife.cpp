/*
 * Moves the knife to a cut point while its stroke plays, and switches its views and colliders.
 * Start must run first: it looks up the stroke's state and clip length for PlayCutAnimationAsync
 * and gathers the colliders that SetActiveAllColliders switches. Before that, the collider switch
 * has no list to work on.
 */
#include "Runtime/Views/CutStage/Knife.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Debug.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::CutStage {

using Utils::TweenExtensions::AwaitForCompleteWithKilling;

void Knife::Start() {
    _cutAnimationDuration = 0.0f;
    _hasCutState = false;
    const auto* controller = _animator ? _animator->runtimeAnimatorController().get() : nullptr;
    bool clipFound = false;
    if (controller) {
        for (const auto& clip : controller->animationClips())
            if (clip && clip->name() == CutStateName) {
                _cutAnimationDuration = clip->length();
                clipFound = true;
                break;
            }
        _hasCutState = _animator->HasState(0, engine::Animator::StringToHash(CutStateName));
    }
    // State and clip are looked up separately, and one can exist without the other: a state alone
    // plays with no added wait, while a clip alone still adds its length to the cut.
    if (!clipFound || !_hasCutState)
        engine::Debug::LogErrorFormat("The knife \"{0}\" has no animator state and clip \"{1}\": it cuts without its stroke",
                                      gameObject()->name, CutStateName);
    _allColliders.clear();
    // Every collider on the knife's active objects, enabled or not: the switch
    // turns them all on and off together.
    for (engine::Collider2D* collider : GetComponentsInChildren<engine::Collider2D>(false))
        _allColliders.emplace_back(collider);
}

engine::Task<> Knife::PlayCutAnimationAsync(engine::Vector2 point, engine::CancellationToken token) {
    if (_hasCutState) _animator->Play(CutStateName);
    engine::Sequence move = engine::DOTween::Sequence().Append(
        engine::DOMove(transform(), engine::Vector3(point.x, point.y, 0.0f), _moveDuration));
    // The stroke starts together with the move, but its full length is waited for after the move:
    // a 0.2 s move and a 0.5 s clip take about 0.7 s in all.
    co_await AwaitForCompleteWithKilling(move, token);
    co_await engine::Delay(_cutAnimationDuration, token);
}

engine::Task<> Knife::PlayHidingAnimationAsync(engine::CancellationToken token) {
    return AwaitForCompleteWithKilling(engine::DOMoveY(transform(), _hideYPosition, HideDuration), token);
}

void Knife::EnableSideView() {
    if (_sideView) _sideView->SetActive(true);
    if (_topView) _topView->SetActive(false);
}

void Knife::EnableTopView() {
    if (_sideView) _sideView->SetActive(false);
    if (_topView) _topView->SetActive(true);
}

void Knife::SetActiveAllColliders(bool state) {
    // Colliders destroyed since Start leave empty references, which are passed over.
    for (const auto& collider : _allColliders)
        if (collider) collider->SetEnabled(state);
}

}  // namespace PizzaGame::Views::CutStage
