#include "Runtime/Utils/DraggableItemView.h"

#include "engine/input/EventSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Utils {

void DraggableItemView::Awake() {
    CanBeDragged = true;
    engine::Vector3 scale = transform()->localScale();
    _initScale = engine::Vector2(scale.x, scale.y);
    _collider2D = GetComponent<engine::Collider2D>();
    _sortingGroup = GetComponent<engine::SortingGroup>();
    _initSorting = _sortingGroup ? _sortingGroup->sortingOrder : 0;
    _renderers.clear();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) _renderers.emplace_back(renderer);
}

// Whatever the focus change (lost or regained), a draggable item reports the end
// of a drag at a point off every screen and lets go of its fingers. Receivers tell
// a real drag from this by InDrag: for the item being dragged it ends the drag as
// a release would, and a drop ray through that point hits nothing, so the item is
// sent home. The engine still sends the ends of the real drags later; the fingers
// have left, so they end nothing.
void DraggableItemView::OnApplicationFocus(bool) {
    if (!CanBeDragged) return;
    auto pointer = std::make_shared<engine::PointerEventData>(engine::EventSystem::current());
    pointer->position = engine::Vector2(FocusLostDropCoordinate, FocusLostDropCoordinate);
    OnEndDragEvent.Invoke(pointer, this);
    _fingers.LeaveAll();
}

void DraggableItemView::OnDisable() {
    const PointerData finger = _fingers.First();
    if (_fingers.GoOut(*gameObject())) OnEndDragEvent.Invoke(finger, this);
}

void DraggableItemView::OnPointerDown(engine::PointerEventData& eventData) {
    if (_fingers.Dragging()) _fingers.Press(eventData);
}

// A finger that dragged leaves with its drag's end, which follows; one that only
// pressed leaves here.
void DraggableItemView::OnPointerUp(engine::PointerEventData& eventData) {
    if (eventData.dragging || !_fingers.Leave(eventData)) return;
    OnEndDragEvent.Invoke(eventData.shared_from_this(), this);
}

void DraggableItemView::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!CanBeDragged || !_fingers.Begin(eventData)) return;
    OnBeginDragEvent.Invoke(_fingers.First(), this);
}

void DraggableItemView::OnDrag(engine::PointerEventData& eventData) {
    if (!_fingers.Dragging() || !_fingers.IsFirst(eventData)) return;
    OnDragEvent.Invoke(_fingers.First(), this);
}

void DraggableItemView::OnEndDrag(engine::PointerEventData& eventData) {
    if (!_fingers.End(eventData, *this)) return;
    OnEndDragEvent.Invoke(eventData.shared_from_this(), this);
}

void DraggableItemView::SetPosition(float x, float y, float z) { transform()->SetPosition(engine::Vector3(x, y, z)); }

engine::Tweener DraggableItemView::MoveTo(float x, float y) {
    _moveTween.Kill();
    _moveTween = engine::DOMove(transform(), engine::Vector3(x, y, 0.0f), _moveTime);
    return _moveTween;
}

engine::Tweener DraggableItemView::MoveToInitPosition() { return MoveTo(_initPosition.x, _initPosition.y); }

void DraggableItemView::SetScale(float factor) {
    _scaleTween.Kill();
    _scaleTween = engine::DOScale(transform(), transform()->localScale() * factor, _scaleTime);
}

void DraggableItemView::ResetScale() {
    _scaleTween.Kill();
    _scaleTween = engine::DOScale(transform(), engine::Vector3(_initScale.x, _initScale.y, 0.0f), _scaleTime);
}

void DraggableItemView::SetSorting(int order) {
    if (_sortingGroup) _sortingGroup->sortingOrder = order;
}

void DraggableItemView::IncreaseSortings(int value) {
    for (const auto& handle : _renderers) {
        engine::Renderer* renderer = handle.get();
        if (!renderer) continue;
        auto* mask = dynamic_cast<engine::SpriteMask*>(renderer);
        if (mask && mask->isCustomRangeActive) {
            mask->frontSortingOrder += value;
            mask->backSortingOrder += value;
        } else {
            renderer->sortingOrder += value;
        }
    }
}

void DraggableItemView::DecreaseSortings(int value) {
    for (const auto& handle : _renderers) {
        engine::Renderer* renderer = handle.get();
        if (!renderer) continue;
        auto* mask = dynamic_cast<engine::SpriteMask*>(renderer);
        if (mask && mask->isCustomRangeActive) {
            mask->backSortingOrder -= value;
            mask->frontSortingOrder -= value;
        } else {
            renderer->sortingOrder -= value;
        }
    }
}

void DraggableItemView::SetActiveCollider(bool state) {
    if (_collider2D) _collider2D->SetEnabled(state);
}

}  // namespace PizzaGame::Utils
