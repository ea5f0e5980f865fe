#pragma once
// The sauce spoon, dragged between the bowl and the pizza. It takes the engine's
// drag callbacks itself and follows the finger (keeping the grab offset) in its
// own Update, where it also tests what its spoon part touches, first match wins:
//  - the pizza: a full spoon pours one portion there (pour sound, lay-out sound
//    unless it is playing, next sauce picture) and is empty again; an empty spoon
//    does nothing there, and the bowl is then not tested. A full pizza takes no
//    more: the spoon keeps its sauce and nothing sounds;
//  - else the bowl: an empty spoon takes a portion when the bowl has one (dip
//    sound, lay-out sound unless it is playing).
// The robot and ice-cream spoons differ only in those sounds.
//
// Each release reports SpoonDraggedStateChanged(true) and SpoonActionComplete with
// whether the pizza has reported PizzaFilled (from then on always true).
//
// Several fingers: the drag begins with the first finger and is released when the
// last lifts; the spoon follows the earliest finger still on it, taking that
// finger's grab offset when it takes over. After a hide it follows none, and the
// last lift still releases it.
#include <memory>

#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Sound/AudioHolder.h"
#include "Runtime/Sound/PizzaAudioConfig.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Utils/DragFingers.h"
#include "Runtime/Views/MainCameraHolder.h"
#include "Runtime/Views/SauceStage/SauceStageBowl.h"
#include "Runtime/Views/SauceStage/SauceStagePizza.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/IInjectable.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace PizzaGame::Views::SauceStage {

class SauceStageSpoon : public engine::MonoBehaviour,
                        public engine::IInjectable,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    // False when a drag begins, true when it ends.
    engine::Event<bool> SpoonDraggedStateChanged;
    // At every drag end: whether the pizza is full.
    engine::Event<bool> SpoonActionComplete;

    void Inject(engine::IObjectResolver& resolver) override;
    void Awake() override;
    void OnDisable() override;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Update() override;
    virtual void CheckCollision();

    // Shows the visible spoon and moves it (not the root) to `appearPosition`,
    // then enables the grip.
    engine::Task<> AppearAsync(engine::CancellationToken token, engine::Vector3 appearPosition, float duration);
    // Lets go of the finger, stops a running appear, disables the grip and moves
    // the root to world y _hideYPosition.
    engine::Task<> HideAsync(engine::CancellationToken token, float duration);
    void SetBowl(SauceStageBowl* bowl) { _bowl = bowl; }
    // Also listens for the pizza's PizzaFilled.
    void SetPizza(SauceStagePizza* pizza);
    // The pizza is full: stops listening and remembers it.
    void ChangeCompleteState();

    bool IsSpoonFilled() const { return _isSpoonFilled; }

    // Queries.
    bool IsComplete() const { return _isComplete; }
    bool IsFollowing() const { return _eventData != nullptr; }
    engine::Collider2D* Grip() const { return _collider.get(); }
    const engine::Ref<SauceStagePizza>& Pizza() const { return _pizza; }
    const engine::Ref<SauceStageBowl>& Bowl() const { return _bowl; }

    // Template data.
    std::string _filledAnimationKey;  // the animator's bool that shows the spoon full
    engine::Ref<engine::GameObject> _visualization;
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Ref<engine::Collider2D> _filledCollider;
    float _hideYPosition = 10.0f;
    engine::Ref<engine::Animator> _animator;  // its own unless set

protected:
    // The collision rule with the class's pour, dip and lay-out sounds.
    void CheckCollision(Sound::AudioHolder& pour, Sound::AudioHolder& dip, Sound::AudioHolder& layOut);

    engine::Ref<Sound::PizzaAudioConfig> _soundConfig;
    engine::Ref<Sound::PizzaAudioService> _soundService;

private:
    void SetFilled(bool filled);
    // Follows `finger`, keeping where it holds the spoon.
    void Follow(engine::PointerEventData& finger);

    engine::Ref<MainCameraHolder> _mainCamera;
    engine::Ref<Configs::VisualPizzaConfig> _visualConfig;
    std::shared_ptr<HInt::ProxyPizzaHintService> _hintServiceProxy;
    engine::Ref<SauceStageBowl> _bowl;
    engine::Ref<SauceStagePizza> _pizza;
    bool _isSpoonFilled = false;
    engine::Vector2 _offset;
    Utils::DragFingers _fingers;
    std::shared_ptr<engine::PointerEventData> _eventData;
    bool _isComplete = false;
    engine::Tween _appearTween;
};

// The robot pizza's spoon: the robot's lay-out voice.
class SauceStageRobotSpoon : public SauceStageSpoon {
public:
    void CheckCollision() override {
        SauceStageSpoon::CheckCollision(_soundConfig->SaucePouring, _soundConfig->SauceDipper,
                                        _soundConfig->SauceLayOutAnyActionRobot);
    }
};

// The ice cream's spoon: ice-cream pouring and dipping.
class SauceStageArcticSpoon : public SauceStageSpoon {
public:
    void CheckCollision() override {
        SauceStageSpoon::CheckCollision(_soundConfig->IceCreamPouring, _soundConfig->IceCreamDipper,
                                        _soundConfig->SauceLayOutAnyAction);
    }
};

}  // namespace PizzaGame::Views::SauceStage

ENGINE_TYPE(PizzaGame::Views::SauceStage::SauceStageSpoon, "PizzaGame.Views.SauceStage", "SauceStageSpoon");
ENGINE_TYPE(PizzaGame::Views::SauceStage::SauceStageRobotSpoon, "PizzaGame.Views.SauceStage", "SauceStageRobotSpoon");
ENGINE_TYPE(PizzaGame::Views::SauceStage::SauceStageArcticSpoon, "PizzaGame.Views.SauceStage",
            "SauceStageArcticSpoon");
