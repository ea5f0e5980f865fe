/*
 * Puts a clip list into random order in place, drawing from the caller's generator, one draw per
 * step.
 */
#include "Runtime/Sound/AudioExtensions.h"

#include <utility>

namespace PizzaGame::Sound {

void AudioExtensions::Shuffle(std::vector<engine::AudioClipRef>& clips, engine::SystemRandom& random) {
    for (int k = static_cast<int>(clips.size()); k >= 2; --k) {
        int j = random.Next(k);
        std::swap(clips[static_cast<std::size_t>(k - 1)], clips[static_cast<std::size_t>(j)]);
    }
}

}  // namespace PizzaGame::Sound
