/*
 * Decides whether a touch pulls out a piece or scrolls the panel, and settles the result at the
 * release. OnPointerDown binds the pointer and clears the decision flags; Update reads that
 * pointer each frame, decides once and moves the piece; HandlePointerUp finishes the touch, be it
 * a lift, a call to SetDecorImmediately or an application pause. The hidden button picture tells
 * the release that the pull was sideways. Initialize must come first, as it supplies the camera
 * and the scale, and presses are ignored until EnableDrag.
 */
#include "Runtime/Views/FinalStage/DragItem.h"

#include <algorithm>
#include <cmath>

#include "Core/Runtime/Utils/Extensions/EnumerableExtensions.h"
#include "Runtime/Utils/RectExtensions.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace PizzaGame::Views::FinalStage {

namespace {

// Below this length the pull has no direction.
constexpr float DirectionEpsilon = 0.00001f;

}  // namespace

void DragItem::Initialize(engine::Camera* camera) {
    _camera = camera;
    // Saved up front because Bounce sets the live scale to zero and needs the full size to return
    // to.
    _defaultScale = _referenceImage->transform()->localScale();
    _sequence = engine::DOTween::Sequence();
}

bool DragItem::IsVisible(const engine::Camera& camera) const {
    return Extensions::RectExtensions::IsFullyVisibleFrom(*_referenceImage->rectTransform(), camera);
}

void DragItem::SetDecorImmediately() {
    // The local copy keeps the event data alive while HandlePointerUp clears the member.
    if (PointerData pointer = _touchEventData) HandlePointerUp(*pointer);
}

void DragItem::OnPointerDown(engine::PointerEventData& eventData) {
    if (_touchEventData || !_canDrag) return;
    _isCheckDragDirectionComplete = false;
    _needToDrag = false;
    _touchEventData = eventData.shared_from_this();
    _startMousePosition = eventData.position;
    BeginDrag.Invoke(this);
}

void DragItem::OnPointerUp(engine::PointerEventData& eventData) { HandlePointerUp(eventData); }

void DragItem::OnApplicationPause(bool) { SetDecorImmediately(); }

void DragItem::Update() {
    if (!_canDrag || !_touchEventData) return;
    // A new touch while the picture still bounces: the bounce ends at once, at
    // its full size (stopping it where it stood would leave the picture shrunk).
    _sequence.Kill(true);

    const PointerData pointer = _touchEventData;
    const engine::Vector2 screen = pointer->position;
    const engine::Vector3 world = _camera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0.0f));
    // A piece made further down begins to follow on the next frame; until then it stands where
    // CreateDragObject put it.
    if (_needToDrag && _objectToDrag) {
        _objectToDrag->gameObject()->SetActive(true);
        _objectToDrag->transform()->SetPosition(engine::Vector3(world.x, world.y, 0.0f));
    }
    if (_isCheckDragDirectionComplete) return;

    const engine::Vector2 offset = screen - _startMousePosition;
    // A pull of exactly the threshold still waits. With the default of 10, (6, 8) has length 10
    // and decides nothing, while (9, 6) has about 10.8 and, being wider than tall, pulls out a
    // piece.
    if (offset.magnitude() <= _distanceToCheckDrag) return;
    _isCheckDragDirectionComplete = true;
    // The zero case can arise only when _distanceToCheckDrag is set below the epsilon. It then
    // counts as vertical, since 0 < 0 is false.
    const engine::Vector2 direction =
        offset.magnitude() <= DirectionEpsilon ? engine::Vector2::zero : offset.normalized();
    if (std::fabs(direction.y) < std::fabs(direction.x)) {
        CreateDragObject(world.x, world.y);
        _needToDrag = true;
        _referenceImage->gameObject()->SetActive(false);
    } else {
        EndDrag.Invoke(this);
        ContinueScrolling.Invoke(pointer);
    }
}

void DragItem::HandlePointerUp(engine::PointerEventData& eventData) {
    // Fingers are told apart by the address of their event data, so the lift of an unbound finger
    // is ignored.
    if (!_touchEventData || &eventData != _touchEventData.get() || !_canDrag) return;
    const PointerData pointer = _touchEventData;
    ScrollingComplete.Invoke(pointer);
    EndDrag.Invoke(this);
    _touchEventData.reset();
    // Update hides the picture only for a sideways pull. If it is still showing, the touch was a
    // tap or a scroll and there is nothing to bounce or place.
    if (_referenceImage->gameObject()->activeSelf()) return;

    Bounce();
    // There is no piece when the chosen template held no Ingredient; the picture has come back all
    // the same.
    if (_objectToDrag) {
        Ingredient* piece = _objectToDrag.get();
        SetDecor.Invoke(piece);
        // Let go of the piece, or the next sideways pull would move the one already placed until a
        // new one was made.
        _objectToDrag = nullptr;
    }
}

void DragItem::Bounce() {
    engine::Transform* picture = _referenceImage->transform();
    // Update kills the previous sequence, and a killed one cannot be reused, so each bounce builds
    // its own.
    _sequence = engine::DOTween::Sequence();
    picture->SetLocalScale(engine::Vector3::zero);
    _referenceImage->gameObject()->SetActive(true);
    // The scale swings around the saved one by smaller and smaller amounts, 1.1, 0.9, 1.05 and
    // 0.95, and ends exactly on it after 0.55 seconds in all.
    _sequence.Append(engine::DOScale(picture, _defaultScale * 1.1f, 0.25f))
        .Append(engine::DOScale(picture, _defaultScale * 0.9f, 0.1f))
        .Append(engine::DOScale(picture, _defaultScale * 1.05f, 0.1f))
        .Append(engine::DOScale(picture, _defaultScale * 0.95f, 0.05f))
        .Append(engine::DOScale(picture, _defaultScale, 0.05f));
}

void DragItem::CreateDragObject(float x, float y) {
    const engine::Prefab chosen = Core::Utils::Extensions::EnumerableExtensions::GetRandomElement(_dragItemReference);
    engine::GameObject* object = engine::Instantiate(chosen);
    const float angle = engine::Random::Range(0.0f, 360.0f);
    object->transform()->SetPositionAndRotation(engine::Vector3(x, y, 0.0f),
                                                engine::Quaternion::Euler(0.0f, 0.0f, angle));
    Ingredient* piece = object->GetComponent<Ingredient>();
    if (!piece) {
        engine::Debug::LogErrorFormat("The decor template {0} of {1} holds no Ingredient", chosen.name(),
                                      gameObject()->name);
        engine::Object::Destroy(object);
        return;
    }
    piece->SetSpriteSortingOrder(DraggedPieceSortingOrder);
    _objectToDrag = piece;
}

void DragItem::AutoScaleReference() {
    engine::RectTransform* rect = _referenceImage->rectTransform();
    rect->SetLocalScale(engine::Vector3::one);
    _referenceImage->SetNativeSize();
    const engine::Vector2 size = rect->sizeDelta();
    const float larger = std::max(size.x, size.y);
    // Dividing both sides by the same number keeps the proportions: 200 by 100 is divided by 4 and
    // becomes 50 by 25. A smaller picture grows, 25 by 10 to 50 by 20, and an empty one is skipped
    // to avoid dividing by zero.
    if (larger > 0.0f) rect->SetSizeDelta(size / (larger / ReferenceSize));
}

}  // namespace PizzaGame::Views::FinalStage
