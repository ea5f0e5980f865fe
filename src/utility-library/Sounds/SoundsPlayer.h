#pragma once
// SoundsPlayer: plays short clips once on one audio source, on top of whatever
// the source plays, by index or at random. An index outside the clips, an empty
// clip list or a missing source plays nothing. The operations are the targets
// of editor bindings.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace OstrelCore::Utils::Sounds {

class SoundsPlayer : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::AudioSource> _source;
    std::vector<engine::AudioClipRef> _clips;
    float _volume = 1.0f;

    void PlaySoundWithVolume(int index, float volume);
    void PlaySound(int index);
    void PlayRandomSound();
};

}  // namespace OstrelCore::Utils::Sounds
