#pragma once
// Everything one playback of a sound holder needs, drawn when the play is asked for.
#include "Runtime/Sound/AudioGroup.h"
#include "engine/audio/AudioClip.h"

namespace PizzaGame::Sound {

struct AudioClipInfo {
    AudioGroup SoundGroup = AudioGroup::Voiceover;
    bool Loop = false;
    float StartDelay = 0.0f;  // seconds between the request and the start of the sound
    float Volume = 1.0f;
    float Pitch = 1.0f;
    engine::AudioClipRef Clip;
};

}  // namespace PizzaGame::Sound
