#pragma once
// One topping button in a panel of the final stage. It serves one finger at a
// time: the finger that presses it is bound until it lifts, and the first pull
// farther than _distanceToCheckDrag screen pixels decides what the touch does:
//  - sideways (|vertical| < |horizontal|): a decor piece is made from one of the
//    button's templates and follows the finger; the button picture hides, and
//    at the release it bounces back and the piece goes to SetDecor;
//  - up or down (exact diagonals included): the touch belongs to the panel: the
//    button raises EndDrag and then ContinueScrolling with the bound pointer, so
//    that the panel's scroll view takes it over; the pointer stays bound to the
//    button, whose release then ends the scroll (ScrollingComplete).
// So a touch handed to the panel raises EndDrag twice: at the hand-over and at
// the release. Every release raises ScrollingComplete, then EndDrag.
//
// The button handles only the press and the release: the panel's scroll view is
// the drag receiver above it. The stage freezes (disables) the panels on
// BeginDrag, inside the press, so the event system finds no drag receiver for a
// topping touch and never starts a drag of its own on the panel.
//
// DisableDrag freezes the button: the per-frame step stops and presses and
// releases are ignored, so a bound finger stays bound until dragging is enabled
// again. Pausing or resuming the application releases a bound finger.
#include <memory>
#include <vector>

#include "Runtime/Views/FinalStage/Ingredient.h"
#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace PizzaGame::Views::FinalStage {

class DragItem : public engine::MonoBehaviour, public engine::IPointerUpHandler, public engine::IPointerDownHandler {
public:
    using PointerData = std::shared_ptr<engine::PointerEventData>;

    // Sorting order of a piece while it follows the finger.
    static constexpr int DraggedPieceSortingOrder = 100;
    // Larger side of a button picture after AutoScaleReference, in canvas units.
    static constexpr float ReferenceSize = 50.0f;

    // At every release, with the bound pointer.
    engine::Event<PointerData> ScrollingComplete;
    // An up-or-down pull hands the bound pointer to the panel.
    engine::Event<PointerData> ContinueScrolling;
    // A finger was bound.
    engine::Event<DragItem*> BeginDrag;
    // At the hand-over to the panel and at every release.
    engine::Event<DragItem*> EndDrag;
    // At a release after a sideways pull, with the piece pulled out.
    engine::Event<Ingredient*> SetDecor;

    // Keeps the camera (screen to world) and the picture's scale for the bounce.
    void Initialize(engine::Camera* camera);
    void EnableDrag() { _canDrag = true; }
    void DisableDrag() { _canDrag = false; }
    // All four corners of the picture's rectangle are on screen.
    bool IsVisible(const engine::Camera& camera) const;
    // The release handling for the bound finger (nothing without one, or while frozen).
    void SetDecorImmediately();
    // Makes the piece: a random template, placed at (x, y, 0), turned about z by a
    // random angle in [0, 360], its sprites at DraggedPieceSortingOrder.
    void CreateDragObject(float x, float y);
    // Authoring aid: the picture at scale 1 and its native size, then shrunk so
    // that its larger side is ReferenceSize units (nothing calls it).
    void AutoScaleReference();

    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    // The per-frame step while a finger is bound and dragging is allowed.
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Queries.
    bool CanDrag() const { return _canDrag; }
    const PointerData& BoundPointer() const { return _touchEventData; }
    const engine::Ref<Ingredient>& PulledPiece() const { return _objectToDrag; }
    bool DirectionDecided() const { return _isCheckDragDirectionComplete; }

    // Scene data.
    engine::Ref<engine::Image> _referenceImage;          // the button picture (a child object)
    std::vector<engine::Prefab> _dragItemReference;      // piece templates (each holds an Ingredient)
    float _distanceToCheckDrag = 10.0f;                  // screen pixels

private:
    void HandlePointerUp(engine::PointerEventData& eventData);
    void Bounce();

    engine::Sequence _sequence;
    engine::Vector3 _defaultScale = engine::Vector3::one;
    engine::Ref<Ingredient> _objectToDrag;
    engine::Vector2 _startMousePosition;
    engine::Ref<engine::Camera> _camera;
    PointerData _touchEventData;
    bool _isCheckDragDirectionComplete = false;
    bool _needToDrag = false;
    bool _canDrag = false;
};

}  // namespace PizzaGame::Views::FinalStage

ENGINE_TYPE(PizzaGame::Views::FinalStage::DragItem, "PizzaGame.Views.FinalStage", "DragItem");
