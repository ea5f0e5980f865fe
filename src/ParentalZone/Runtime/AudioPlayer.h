#pragma once
// The tap sound of the parents' area: the last player that woke is Instance,
// and plays clips once on the audio source of its own object, overlapping what
// that source plays.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::ParentalZone {

class AudioPlayer : public engine::MonoBehaviour {
public:
    static AudioPlayer* Instance();

    void PlayDefaultTap();
    void PlayOneShot(const engine::AudioClipRef& clip, float volume = 1.0f);

    void Awake() override;

    // Scene data.
    engine::AudioClipRef _tapSound;

private:
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace PizzaGame::ParentalZone

ENGINE_TYPE(PizzaGame::ParentalZone::AudioPlayer, "PizzaGame.ParentalZone", "AudioPlayer");
