#pragma once
// HintView: the pointing hand, one per container scope, made from
// HintsConfig::HintTemplate. Hint actions drive it through the operations below:
// play a named clip and wait its length, fade the material's alpha, move along a
// path of world points, carry a copy of a shadow object, change its draw order.
//
// Every asynchronous operation combines the caller's token with the view's destroy
// token, so destroying the hand cancels whatever it is doing. At most one tween
// sequence (a fade or a move) drives the hand: each new fade or move kills the one
// before it and takes over from where it stopped.
//
// BeginMove is raised when a move starts and StopMove when it ends. StopMove is
// also raised whenever the token given to MoveByPointsAsync is cancelled later
// (the registration is kept on purpose: the hint queue cancels each step's token
// when the step completes, and the hints controller relies on that second signal).
// That late StopMove is dropped once the view is gone.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/IInjectable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "hints/Runtime/Config/HintsConfig.h"

namespace Hints::Views {

class HintView : public engine::MonoBehaviour, public engine::IDisposable, public engine::IInjectable {
public:
    // Authored on the template. Each clip's name is also the name of the animator
    // state that plays it.
    void SetAnimations(engine::AnimationClipRef idle, engine::AnimationClipRef tap,
                       engine::AnimationClipRef dragStart, engine::AnimationClipRef dragEnd);
    // May stay unset: the clip steps then complete at once.
    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    // The material whose main colour's alpha is faded.
    void SetHintMaterial(engine::MaterialRef material) { _hintMaterial = std::move(material); }
    // May stay unset: SetSorting then does nothing.
    void SetSortingGroup(engine::SortingGroup* sortingGroup) { _sortingGroup = sortingGroup; }

    // Method injection: takes the config, the material's colour as the default
    // colour and the destroy token.
    void Inject(engine::IObjectResolver& resolver) override;
    void Construct(std::shared_ptr<Config::HintsConfig> config);

    // Seconds; a value of 0 or below is stored as 0.
    float FadeInTime() const { return _fadeInTime; }
    void SetFadeInTime(float seconds) { _fadeInTime = seconds > 0.0f ? seconds : 0.0f; }
    float FadeOutTime() const { return _fadeOutTime; }
    void SetFadeOutTime(float seconds) { _fadeOutTime = seconds > 0.0f ? seconds : 0.0f; }

    engine::Event<> BeginMove;
    engine::Event<> StopMove;

    // Plays the idle clip, then fades the alpha to 1 over FadeInTime.
    engine::Task<> FadeInAsync(engine::CancellationToken token);
    // Fades the alpha to 0 over FadeOutTime.
    engine::Task<> FadeOutAsync(engine::CancellationToken token);
    engine::Task<> PlayTapAnimationAsync(engine::CancellationToken token);
    engine::Task<> PlayDragStartAnimationAsync(engine::CancellationToken token);
    engine::Task<> PlayDragEndAnimationAsync(engine::CancellationToken token);
    // Moves the hand through `points` (world positions) over `time` seconds, at
    // least HintsConfig::MinMoveTime, at constant speed along the path; `easeType`
    // reshapes the time of the whole move.
    engine::Task<> MoveByPointsAsync(float time, engine::CancellationToken token, engine::Ease easeType,
                                     engine::PathType pathType, std::vector<engine::Vector3> points);

    // Kills the running fade or move and makes the hand transparent at once.
    void SetInvisible();
    // Carries an active copy of `shadowObject` as a child of the hand, in place of
    // the one it carried. The shadow must come from a template.
    void SetShadow(engine::GameObject* shadowObject);
    // Destroys the carried copy if it is still alive.
    void RemoveShadow();
    engine::GameObject* CurrentShadow() const { return _shadowObject.get(); }
    void SetSorting(int sortingOrder);
    void SetSortingGroupActive(bool value);

    // Kills the running sequence and gives the material back the colour it had
    // when Construct ran. The container calls it when the scope ends.
    void Dispose() override;

    const engine::MaterialRef& HintMaterial() const { return _hintMaterial; }

private:
    engine::Task<> FadeAsync(float to, float duration, engine::CancellationToken token);
    engine::Task<> PlayClipAsync(std::string stateName, engine::CancellationToken token);
    static std::string NameOf(const engine::AnimationClipRef& clip) { return clip ? clip->name() : std::string(); }

    engine::AnimationClipRef _idleAnimation;
    engine::AnimationClipRef _tapAnimation;
    engine::AnimationClipRef _dragStartAnimation;
    engine::AnimationClipRef _dragEndAnimation;
    engine::Ref<engine::Animator> _animator;
    engine::MaterialRef _hintMaterial;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    std::shared_ptr<Config::HintsConfig> _config;
    engine::Color _defaultColor;
    float _fadeInTime = 0.5f;
    float _fadeOutTime = 0.5f;
    engine::Sequence _sequence;
    engine::Ref<engine::GameObject> _shadowObject;
    engine::CancellationToken _destroyToken;
};

}  // namespace Hints::Views

ENGINE_TYPE(Hints::Views::HintView, "Hints.Views", "HintView");
