#pragma once
// Clips in list order, cycling: A, B, C, A, ...
#include "Runtime/Sound/PlaybackStrategies/PlaybackStrategyBase.h"

namespace PizzaGame::Sound {

class PlaybackStrategySequence final : public PlaybackStrategyBase {
public:
    using PlaybackStrategyBase::PlaybackStrategyBase;

    engine::AudioClipRef GetClip() override {
        if (_index >= ClipCount()) _index = 0;
        return Clips()[static_cast<std::size_t>(_index++)];
    }

private:
    int _index = 0;
};

}  // namespace PizzaGame::Sound
