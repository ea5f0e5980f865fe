/*
 * Turns a finger drag into motion of the spoon, and the contacts of its bowl collider into dips
 * and pours. OnBeginDrag binds a pointer, Update moves the spoon after it and then tests the
 * contacts, and OnEndDrag either passes the follow to a remaining finger or ends the drag.
 * _isSpoonFilled carries the state from the plate to the iron. Inject must have run before a drag
 * can start, and SetWaffleMaker before a full iron can start the cooking and the exit.
 */
#include "Runtime/Views/DoughStage/WaffleIronSpoon.h"

#include "Runtime/Utils/FingerFollow.h"
#include "Runtime/Utils/TweenExtensions.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Time.h"
#include "engine/di/IObjectResolver.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::DoughStage {

using engine::Vector2;
using engine::Vector3;

void WaffleIronSpoon::Inject(engine::IObjectResolver& resolver) {
    _visualConfig = resolver.Resolve<Configs::VisualPizzaConfig>();
    _hintServiceProxy = resolver.Resolve<HInt::ProxyPizzaHintService>();
    _soundConfig = resolver.Resolve<Sound::PizzaAudioConfig>();
    _soundService = resolver.Resolve<Sound::PizzaAudioService>();
    _mainCamera = resolver.Resolve<MainCameraHolder>();
}

void WaffleIronSpoon::OnDisable() {
    if (_waffleIron) _waffleIron->WaffleMakerFilled.Remove(this, &WaffleIronSpoon::ChangeCompleteState);
}

void WaffleIronSpoon::OnDestroy() {
    if (_cts.IsDisposed()) return;
    // Cancels the waits of the cooking and the exit, which ChangeCompleteState starts with this
    // source's token.
    _cts.Cancel();
    _cts.Dispose();
}

void WaffleIronSpoon::OnBeginDrag(engine::PointerEventData& eventData) {
    // Not handed its services yet (it is still coming in): it cannot be taken.
    if (!_hintServiceProxy || !_fingers.Begin(eventData)) return;
    Follow(eventData);
    _hintServiceProxy->ItemDragStart();
    SpoonDraggedStateChanged.Invoke(false);
}

void WaffleIronSpoon::Follow(engine::PointerEventData& finger) {
    // Taken anew for each finger from where the spoon stands now, so that a change of finger does
    // not make it jump.
    _offset = Utils::FingerFollow::GrabOffset(*_mainCamera->Value(), finger.position, transform()->position());
    // Sharing ownership keeps the event data alive between callbacks. Update reads the position
    // from it every frame, which is why OnDrag can stay empty.
    _eventData = finger.shared_from_this();
}

void WaffleIronSpoon::OnEndDrag(engine::PointerEventData& eventData) {
    if (!_fingers.End(eventData, *this)) {
        // Other fingers are still down. If HideAsync has already dropped the pointer, the spoon
        // must not start to follow again, so nothing is handed over.
        if (_eventData && !_fingers.Empty()) Follow(*_fingers.First());
        return;
    }
    _hintServiceProxy->ItemDragComplete();
    _eventData.reset();
    SpoonDraggedStateChanged.Invoke(true);
}

void WaffleIronSpoon::Update() {
    if (!_eventData) return;
    transform()->SetPosition(Utils::FingerFollow::Step(*_mainCamera->Value(), _eventData->position, _offset,
                                                       transform()->position(), _visualConfig->DragSpeed));
    CheckCollision();
}

void WaffleIronSpoon::CheckCollision() {
    if (!_filledCollider) return;
    if (_waffleIron && _filledCollider->IsTouching(_waffleIron->Collider())) {
        if (!_isSpoonFilled || _waffleIron->IsFilled()) return;
        _soundService->Play(_soundConfig->SaucePouring);
        _soundService->PlayIfNotPlaying(_soundConfig->SauceLayOutAnyAction, false);
        // The filling pour raises WaffleMakerFilled in here; the spoon is empty either way.
        SetFilled(false);
        _waffleIron->FillInWithDough();
        return;
    }
    // TryGetSauce stands last so that the plate is asked only when an empty spoon touches it. Once
    // filled, the spoon fails the second test and does not dip again on the next frame.
    if (_doughPlate && !_isSpoonFilled && _filledCollider->IsTouching(_doughPlate->Collider()) &&
        _doughPlate->TryGetSauce()) {
        SetFilled(true);
        _soundService->Play(_soundConfig->SauceDipper);
        _soundService->PlayIfNotPlaying(_soundConfig->SauceLayOutAnyAction, false);
    }
}

void WaffleIronSpoon::SetFilled(bool filled) {
    if (_animator) _animator->SetBool(_filledAnimationKey, filled);
    _isSpoonFilled = filled;
}

void WaffleIronSpoon::SetWaffleMaker(WaffleIron* waffleIron) {
    // Removing the listener first stops a replaced iron from calling this spoon, and keeps the
    // same iron set twice from being listened to twice.
    if (_waffleIron) _waffleIron->WaffleMakerFilled.Remove(this, &WaffleIronSpoon::ChangeCompleteState);
    _waffleIron = waffleIron;
    if (_waffleIron) _waffleIron->WaffleMakerFilled.Add(this, &WaffleIronSpoon::ChangeCompleteState);
}

void WaffleIronSpoon::ChangeCompleteState() {
    _waffleIron->WaffleMakerFilled.Remove(this, &WaffleIronSpoon::ChangeCompleteState);
    // Neither task is awaited, so both run side by side. With the default pauses the spoon starts
    // to leave after 1 second and the iron's cooking trigger fires after 2.
    _waffleIron->StartCookingWaffleAsync(_cts.Token()).Forget();
    HideAsync(_cts.Token()).Forget();
}

engine::Task<> WaffleIronSpoon::AppearAsync(Configs::DoughIngredient doughType, engine::CancellationToken token) {
    // The caller's token governs only the slide-in; the later cooking and exit use this new
    // source.
    _cts = engine::CancellationTokenSource();
    const auto flavour = static_cast<std::size_t>(doughType);
    _visualization->SetActive(true);
    // at() throws for a flavour that has no picture instead of reading past the end.
    _typesDoughInFirstStage.at(flavour)->SetActive(true);
    _typesDoughInSecondStage.at(flavour)->SetActive(true);
    engine::Ref<WaffleIronSpoon> self(this);
    engine::Tweener move = engine::DOMove(_visualization->transform(), Vector3::zero, _animationDuration);
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(move, token);
    // A cancelled or destroyed spoon skips this, so its grip is left as it was.
    if (self && !token.IsCancellationRequested() && _collider) _collider->SetEnabled(true);
}

engine::Task<> WaffleIronSpoon::HideAsync(engine::CancellationToken token) {
    engine::Ref<WaffleIronSpoon> self(this);
    co_await engine::Delay(_pause, token);
    if (!self) co_return;
    // Without a pointer Update returns early; otherwise it would fight the tween below over the
    // spoon's position.
    _eventData.reset();
    if (_collider) _collider->SetEnabled(false);
    engine::Tweener move = engine::DOMoveY(transform(), _hideYPosition, _animationDuration);
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(move, token);
}

}  // namespace PizzaGame::Views::DoughStage
