#pragma once
// Plays only every (interval + 1)th try; the tries in between play a silent clip.
// With the first time included the very first try plays, then interval - 1
// silent tries, then a play, and from then on interval silent tries between two
// plays. Without it the first interval tries are silent. An interval of 0 plays
// every try. The clips that do play go in list order, optionally shuffled once at
// construction and again at the end of every pass.
#include "Runtime/Sound/PlaybackStrategies/PlaybackStrategyBase.h"
#include "engine/core/SystemRandom.h"

namespace PizzaGame::Sound {

class PlaybackStrategyEveryNTime final : public PlaybackStrategyBase {
public:
    PlaybackStrategyEveryNTime(std::shared_ptr<AudioClipList> audioClips, int interval, bool includeFirstTime,
                               bool shuffled);

    engine::AudioClipRef GetClip() override;

    // The silent clip of the skipped tries: "empty", one sample, one channel, 44100 Hz.
    const engine::AudioClipRef& EmptyClip() const { return _emptyClip; }

private:
    engine::AudioClipRef NextClip();

    int _index = 0;
    int _tryPlayCounter = 0;
    engine::AudioClipRef _emptyClip;
    engine::SystemRandom _random;
    int _interval;
    bool _includeFirstTime;
    bool _shuffled;
};

}  // namespace PizzaGame::Sound
