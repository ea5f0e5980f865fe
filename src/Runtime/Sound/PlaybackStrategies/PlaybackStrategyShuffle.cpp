/*
 * Walks the shared clip list by index and reshuffles it in place once a pass is used up.
 */
#include "Runtime/Sound/PlaybackStrategies/PlaybackStrategyShuffle.h"

#include "Runtime/Sound/AudioExtensions.h"

namespace PizzaGame::Sound {

PlaybackStrategyShuffle::PlaybackStrategyShuffle(std::shared_ptr<AudioClipList> audioClips)
    : PlaybackStrategyBase(std::move(audioClips)) {
    AudioExtensions::Shuffle(Clips(), _random);
}

engine::AudioClipRef PlaybackStrategyShuffle::GetClip() {
    // Checked before the read: with three clips, the fourth call reshuffles, not the third.
    if (_index >= ClipCount()) {
        _index = 0;
        AudioExtensions::Shuffle(Clips(), _random);
    }
    return Clips()[static_cast<std::size_t>(_index++)];
}

}  // namespace PizzaGame::Sound
