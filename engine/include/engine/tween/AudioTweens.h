#pragma once
// Tween shortcut of an audio source's volume. The source is the tween's target:
// DOTween::Kill(source) finds it, and it is killed, without a write, once the
// source is destroyed.
#include "engine/tween/Tween.h"

namespace engine {

class AudioSource;

// Tweens the volume (which the source keeps within [0, 1]).
Tweener DOFade(AudioSource* source, float endValue, float duration);

}  // namespace engine
