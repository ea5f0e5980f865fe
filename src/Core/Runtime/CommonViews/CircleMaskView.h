#pragma once
// A circular mask transition. At rest the mask is hidden: scaled to the target
// scale (8 × 8 by default), its collider off and its mask objects inactive.
// ShowAsync switches it on and shrinks it to nothing (1 s), then waits 0.25 s;
// HideAsync waits 0.1 s, grows it back (0.8 s) and switches it off. Both scale
// tweens ease in-out sine; a new one kills the one running.
//
// Cancelling the token given to ShowAsync or HideAsync, at any later time,
// resets the view to its rest state (the registration is never removed; it does
// nothing once the view is destroyed). Destroying the view cancels what it
// awaits. Durations are seconds of scaled game time.
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace Core::Runtime::CommonViews {

class CircleMaskView : public engine::MonoBehaviour {
public:
    // What the editor sets; the defaults are the view's.
    struct Settings {
        engine::Ref<engine::Transform> MaskTransform;
        std::vector<engine::Ref<engine::GameObject>> MaskObjects;
        engine::Ref<engine::Collider2D> Collider;
        engine::Vector2 TargetScale{8.0f, 8.0f};
        float ShowDuration = 1.0f;
        float HideDuration = 0.8f;
        float MaskOnDelay = 0.25f;
        float ShowSoundDelay = 0.3f;
        float HideMaskDelay = 0.1f;
        engine::AudioClipRef ShowSound;
        engine::AudioClipRef HideSound;
        engine::Ref<engine::AudioSource> AudioSource;
    };

    void Configure(Settings settings);

    // Switches the mask on and scales it to zero; with `playSound` the show sound
    // plays 0.3 s after the call (cancelled with the token).
    engine::Task<> ShowAsync(engine::CancellationToken token, bool playSound);
    // Scales the mask back to the target scale and switches it off; with
    // `playSound` the hide sound plays at once.
    engine::Task<> HideAsync(engine::CancellationToken token, bool playSound);
    // The rest state, at once: the tween killed where it stands, the target
    // scale, collider off, mask objects inactive.
    void ResetToDefault();

private:
    void SwitchMask(bool on);
    void RegisterReset(const engine::CancellationToken& token);
    engine::Vector3 RestScale() const { return {_targetScale.x, _targetScale.y, 0.0f}; }
    engine::Task<> PlayDoScaleAsync(engine::Vector3 scaleTo, float duration, engine::CancellationToken token);
    engine::Task<> PlayShowSoundAsync(engine::CancellationToken token);
    engine::Task<> ShowRunAsync(engine::CancellationToken token);
    engine::Task<> HideRunAsync(engine::CancellationToken token);

    engine::Ref<engine::Transform> _maskTransform;
    std::vector<engine::Ref<engine::GameObject>> _maskObjects;
    engine::Ref<engine::Collider2D> _collider;
    engine::Vector2 _targetScale{8.0f, 8.0f};
    float _showDuration = 1.0f;
    float _hideDuration = 0.8f;
    float _maskOnDelay = 0.25f;
    float _showSoundDelay = 0.3f;
    float _hideMaskDelay = 0.1f;
    engine::AudioClipRef _showSound;
    engine::AudioClipRef _hideSound;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Tween _tween;
};

}  // namespace Core::Runtime::CommonViews
