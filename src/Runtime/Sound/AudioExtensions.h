#pragma once
// Helpers for sound clip lists.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/SystemRandom.h"

namespace PizzaGame::Sound {

class AudioExtensions {
public:
    // Shuffles in place (Fisher-Yates from the back: for k from n down to 2 the
    // element at k-1 is swapped with one drawn uniformly from 0..k-1). Lists of
    // fewer than two clips are left alone and draw nothing.
    static void Shuffle(std::vector<engine::AudioClipRef>& clips, engine::SystemRandom& random);
};

}  // namespace PizzaGame::Sound
