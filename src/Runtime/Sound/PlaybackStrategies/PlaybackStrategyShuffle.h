#pragma once
// Every clip once per pass, in a shuffled order that is drawn anew for each pass.
// The list is shuffled once on construction; after a reshuffle the last clip of
// one pass can come first in the next.
#include "Runtime/Sound/PlaybackStrategies/PlaybackStrategyBase.h"
#include "engine/core/SystemRandom.h"

namespace PizzaGame::Sound {

class PlaybackStrategyShuffle final : public PlaybackStrategyBase {
public:
    explicit PlaybackStrategyShuffle(std::shared_ptr<AudioClipList> audioClips);

    engine::AudioClipRef GetClip() override;

private:
    engine::SystemRandom _random;
    int _index = 0;
};

}  // namespace PizzaGame::Sound
