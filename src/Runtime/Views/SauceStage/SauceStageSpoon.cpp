/*
 * Carries sauce from the bowl to the pizza under the player's finger. The drag callbacks only
 * choose which finger to follow and raise the events; Update does the moving and then the touch
 * test, so sauce is taken and poured only while a finger is followed. _isSpoonFilled alternates
 * between the two touches, and the pizza's PizzaFilled event sets _isComplete, which each release
 * passes on. SetBowl and SetPizza have to be called before there is anything to dip into or pour
 * onto.
 */
#include "Runtime/Views/SauceStage/SauceStageSpoon.h"

#include "Runtime/Utils/FingerFollow.h"
#include "Runtime/Utils/TweenExtensions.h"
#include "engine/core/Time.h"
#include "engine/di/IObjectResolver.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::SauceStage {

using engine::Vector2;
using engine::Vector3;

void SauceStageSpoon::Inject(engine::IObjectResolver& resolver) {
    _mainCamera = resolver.Resolve<MainCameraHolder>();
    _visualConfig = resolver.Resolve<Configs::VisualPizzaConfig>();
    _hintServiceProxy = resolver.Resolve<HInt::ProxyPizzaHintService>();
    _soundConfig = resolver.Resolve<Sound::PizzaAudioConfig>();
    _soundService = resolver.Resolve<Sound::PizzaAudioService>();
}

void SauceStageSpoon::Awake() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
}

void SauceStageSpoon::OnDisable() {
    if (_pizza) _pizza->PizzaFilled.Remove(this, &SauceStageSpoon::ChangeCompleteState);
}

void SauceStageSpoon::OnBeginDrag(engine::PointerEventData& eventData) {
    // Not handed its services yet (it is still coming in): it cannot be taken.
    if (!_hintServiceProxy || !_fingers.Begin(eventData)) return;
    Follow(eventData);
    _hintServiceProxy->ItemDragStart();
    SpoonDraggedStateChanged.Invoke(false);
}

// The offset is measured from where the spoon is now, so it does not jump when a drag begins or
// another finger takes over.
void SauceStageSpoon::Follow(engine::PointerEventData& finger) {
    _offset = Utils::FingerFollow::GrabOffset(*_mainCamera->Value(), finger.position, transform()->position());
    // Holding the event data shared keeps it alive between callbacks. Update reads the finger's
    // position from it, which is why OnDrag can stay empty.
    _eventData = finger.shared_from_this();
}

void SauceStageSpoon::OnEndDrag(engine::PointerEventData& eventData) {
    if (!_fingers.End(eventData, *this)) {
        // Another finger is taken up only if one was being followed: after HideAsync _eventData is
        // empty, and the fingers left must not pull the spoon back.
        if (_eventData && !_fingers.Empty()) Follow(*_fingers.First());
        return;
    }
    _hintServiceProxy->ItemDragComplete();
    SpoonDraggedStateChanged.Invoke(true);
    SpoonActionComplete.Invoke(_isComplete);
    // Dropped last, so IsFollowing is still true for the listeners of both events.
    _eventData.reset();
}

void SauceStageSpoon::Update() {
    if (!_eventData) return;
    transform()->SetPosition(Utils::FingerFollow::Step(*_mainCamera->Value(), _eventData->position, _offset,
                                                       transform()->position(), _visualConfig->DragSpeed));
    CheckCollision();
}

void SauceStageSpoon::CheckCollision() {
    CheckCollision(_soundConfig->SaucePouring, _soundConfig->SauceDipper, _soundConfig->SauceLayOutAnyAction);
}

void SauceStageSpoon::CheckCollision(Sound::AudioHolder& pour, Sound::AudioHolder& dip, Sound::AudioHolder& layOut) {
    if (!_filledCollider) return;
    if (_pizza && _filledCollider->IsTouching(_pizza->PizzaCollider())) {
        // Once a portion is poured the spoon is empty, so the following frames of the same touch
        // stop here and one touch pours just once.
        if (!_isSpoonFilled || _pizza->IsFilled()) return;
        _soundService->Play(pour);
        _soundService->PlayIfNotPlaying(layOut, false);
        // The last portion raises PizzaFilled inside this call, so _isComplete is already set when
        // the drag ends.
        _pizza->FillInWithSauce();
        SetFilled(false);
        return;
    }
    // TryGetSauce comes last because it uses up a portion: tested earlier, it would empty the bowl
    // while the spoon is full or elsewhere.
    if (_bowl && !_isSpoonFilled && _filledCollider->IsTouching(_bowl->BowCollider()) && _bowl->TryGetSauce()) {
        SetFilled(true);
        _soundService->Play(dip);
        _soundService->PlayIfNotPlaying(layOut, false);
    }
}

void SauceStageSpoon::SetFilled(bool filled) {
    if (_animator) _animator->SetBool(_filledAnimationKey, filled);
    _isSpoonFilled = filled;
}

void SauceStageSpoon::SetPizza(SauceStagePizza* pizza) {
    // The old listener goes first, so setting the same pizza twice does not register twice. Null
    // is accepted and just stops the listening.
    if (_pizza) _pizza->PizzaFilled.Remove(this, &SauceStageSpoon::ChangeCompleteState);
    _pizza = pizza;
    if (_pizza) _pizza->PizzaFilled.Add(this, &SauceStageSpoon::ChangeCompleteState);
}

void SauceStageSpoon::ChangeCompleteState() {
    if (_pizza) _pizza->PizzaFilled.Remove(this, &SauceStageSpoon::ChangeCompleteState);
    _isComplete = true;
}

engine::Task<> SauceStageSpoon::AppearAsync(engine::CancellationToken token, Vector3 appearPosition, float duration) {
    engine::Ref<SauceStageSpoon> self(this);
    _visualization->SetActive(true);
    // The grip comes on only when the spoon arrives: a hide that kills the move keeps it off.
    engine::Tweener move = engine::DOMove(_visualization->transform(), appearPosition, duration).OnComplete([self] {
        if (self && self->_collider) self->_collider->SetEnabled(true);
    });
    // Kept so that HideAsync can stop a move still under way.
    _appearTween = move;
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(move, token);
}

engine::Task<> SauceStageSpoon::HideAsync(engine::CancellationToken token, float duration) {
    _appearTween.Kill();
    // Without this Update would go on pulling the spoon to the finger against the move below.
    _eventData.reset();
    if (_collider) _collider->SetEnabled(false);
    engine::Tweener move = engine::DOMoveY(transform(), _hideYPosition, duration);
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(move, token);
}

}  // namespace PizzaGame::Views::SauceStage
