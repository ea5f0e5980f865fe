/*
 * Keeps the first component to wake; a later one returns before touching _instance, so the kept
 * reference is not overwritten while its component lives.
 */
#include "utility-library/ApplicationSoundFixer/AudioSessionSetter.h"

#include "engine/scene/GameObject.h"

namespace OstrelCore::Utils::ApplicationSoundFixer {

void AudioSessionSetter::Awake() {
    if (_instance) {
        engine::Object::Destroy(this);
        return;
    }
    _instance = gameObject()->GetComponent<AudioSessionSetter>();
    engine::Object::DontDestroyOnLoad(gameObject());
}

}  // namespace OstrelCore::Utils::ApplicationSoundFixer
