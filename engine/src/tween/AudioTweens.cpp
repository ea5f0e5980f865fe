/*
 * Fades an audio source's volume with a tween that reads and sets it through the source.
 */
#include "engine/tween/AudioTweens.h"

#include "TweenPlugins.h"
#include "TweenerCore.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"

namespace engine {

Tweener DOFade(AudioSource* source, float endValue, float duration) {
    if (!source) {
        Debug::LogError("DOFade: the audio source is null.");
        return {};
    }
    // The lambdas hold only a bare pointer, so the source's Life() is handed to the tween along
    // with them.
    return detail::MakeTweener(std::function<float()>([source] { return source->volume(); }),
                               std::function<void(float)>([source](float v) { source->SetVolume(v); }),
                               detail::LinearPlugin<float>{endValue}, duration, source->Life());
}

}  // namespace engine
