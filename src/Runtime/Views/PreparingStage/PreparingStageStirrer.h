#pragma once
// The stirrer of the preparation stage (a spoon or an electric mixer), dragged
// from side to side over the bowl. It is not a DraggableItemView: it follows its
// finger itself, only along x and within its drag bounds, tilts with its x, and
// measures the mixing progress.
//
// Fingers (DragFingers, counted from their press). Every finger pressed on the
// stirrer is listed in press order; only the
// first one stirs: its drag events add progress, and it is the finger followed.
// A second finger's drag does nothing while the first is down; when the first
// lifts, the second (now first) carries on without a new drag start, and the
// stirrer follows it from its next drag event (also when the first never dragged).
// The end of the drag (EndDrag) is reported when the last finger has left the
// stirrer, also when that finger itself never dragged.
//
// Progress: each drag event of the first finger adds
// _mixMultiplier × |Δx × 0.01|, Δx the finger's horizontal screen movement in
// pixels since its last drag event; the sum is kept within 0 and 1 and never falls.
//
// Follow, each frame while a finger is followed: target x = the finger's world x
// (through the main camera, depth 0) clamped to the drag bounds; the stirrer moves
// by clamp01(DragSpeed × deltaTime) of the way to it in x (y unchanged, z 0); its
// tilt is the interpolation between the two tilt angles (degrees about the view
// axis) at clamp01 of where the target lies between the tilt bounds (0 when the
// bounds are equal); it is moving while |target x − x| > 0.01.
//
// The hint facade hears one drag start and one drag end per stirring, whatever
// the fingers do, so its count of dragged objects always returns to where it was.
#include <functional>
#include <memory>
#include <vector>

#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Utils/DragFingers.h"
#include "Runtime/Utils/DragStateDeterminant.h"
#include "Runtime/Views/MainCameraHolder.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/IInjectable.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Views::PreparingStage {

class PreparingStageStirrer : public engine::MonoBehaviour,
                              public engine::IInjectable,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    using PointerData = std::shared_ptr<engine::PointerEventData>;

    // The new mixing progress, 0 to 1.
    engine::Event<float> MixValueChanged;
    // The last finger left the stirrer.
    engine::Event<> EndDrag;
    // The appear animation ended (raised only with additional sounds).
    engine::Event<> StirrerPrepared;

    // Takes the gameplay camera, the tuning asset and the hint facade.
    void Inject(engine::IObjectResolver& resolver) override;

    // Engine callbacks.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Update() override;

    // Enables the collider, plays the appear state, runs `action` when the stirrer
    // has additional sounds, waits the clip's length plus 0.1 s, then switches the
    // animator off (when it should), registers its hint and, with additional
    // sounds, raises StirrerPrepared. Started without awaiting.
    engine::Task<> PlayAppearAnimationAsync(std::function<void()> action, engine::CancellationToken token);
    // Enables hints and registers, under the hint point's object name, a drag along
    // the hint point, its position moved along x by 2 × each drag bound, and back.
    void AddHintAction();
    // Disables the collider, runs `action` when the stirrer has additional sounds,
    // then moves the stirrer up to world y 10 over 1 s.
    engine::Task<> HideAsync(std::function<void()> action, engine::CancellationToken token);
    // Stops following the finger (the stage ends): the fingers on it stir no more,
    // and a stirring under way ends for the hints now, without EndDrag.
    void StopDrag();

    Utils::DragStateDeterminant& DragStateDeterminator() { return _dragStateDeterminant; }

    // Queries.
    float MixValue() const { return _mixValue; }
    bool IsFollowing() const { return _eventData != nullptr; }

    // Template data.
    engine::AnimationClipRef _appearAnimation;  // its name is the appear state, its length the wait
    engine::Ref<engine::Collider2D> _collider2D;
    engine::Ref<engine::Animator> _animator;
    float _leftDragBound = 0.0f;  // world x range the stirrer may follow
    float _rightDragBound = 0.0f;
    float _leftRotationDragBound = 0.0f;  // world x range over which the tilt goes from left to right
    float _rightRotationDragBound = 0.0f;
    float _leftRotationBound = 0.0f;  // tilt in degrees at the left and right end
    float _rightRotationBound = 0.0f;
    float _mixMultiplier = 0.0f;         // progress per unit of sideways finger movement
    float _hintDurationPerMeter = 0.25f;  // hint hand: seconds per unit of path
    engine::Ref<engine::Transform> _hintPoint;  // start and end of the hint; its object name is the hint key
    bool _disablingAnimator = true;   // switch the animator off after the appear animation
    bool _additionalSounds = false;   // run the sound actions and raise StirrerPrepared (electric mixer)
    bool AudioRepeatPlayback = false;  // the stage loops the mixing sound while the stirrer moves

private:
    // Follows `eventData`; the hint facade hears the start of a stirring.
    void Follow(engine::PointerEventData& eventData);
    // The last finger has left: stops following and reports the end of the stirring.
    void EndStirring();
    void ReportEnd();

    Utils::DragStateDeterminant _dragStateDeterminant;
    float _mixValue = 0.0f;
    PointerData _eventData;
    Utils::DragFingers _fingers;
    engine::Ref<MainCameraHolder> _mainCamera;
    engine::Ref<Configs::VisualPizzaConfig> _visualConfig;
    std::shared_ptr<HInt::ProxyPizzaHintService> _hintServiceProxy;
};

}  // namespace PizzaGame::Views::PreparingStage

ENGINE_TYPE(PizzaGame::Views::PreparingStage::PreparingStageStirrer, "PizzaGame.Views.PreparingStage",
            "PreparingStageStirrer");
