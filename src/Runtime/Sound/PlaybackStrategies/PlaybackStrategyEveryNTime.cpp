/*
 * Counts the tries and hands out either a real clip or the silent one. GetClip decides which, and
 * NextClip moves through the list only on tries that play, so silent tries skip no clip.
 */
#include "Runtime/Sound/PlaybackStrategies/PlaybackStrategyEveryNTime.h"

#include "Runtime/Sound/AudioExtensions.h"

namespace PizzaGame::Sound {

PlaybackStrategyEveryNTime::PlaybackStrategyEveryNTime(std::shared_ptr<AudioClipList> audioClips, int interval,
                                                       bool includeFirstTime, bool shuffled)
    : PlaybackStrategyBase(std::move(audioClips)),
      _emptyClip(engine::AudioClip::Create("empty", 1, 1, 44100, false)),
      _interval(interval),
      _includeFirstTime(includeFirstTime),
      _shuffled(shuffled) {
    if (_shuffled) AudioExtensions::Shuffle(Clips(), _random);
}

engine::AudioClipRef PlaybackStrategyEveryNTime::GetClip() {
    // With interval 2, tries 1, 3 and 6 play. The flag must be cleared here because the counter
    // returns to 0 after later plays.
    if (_tryPlayCounter == 0 && _includeFirstTime) {
        _tryPlayCounter = 1;
        _includeFirstTime = false;
        return NextClip();
    }
    ++_tryPlayCounter;
    if (_interval >= _tryPlayCounter) return _emptyClip;
    _tryPlayCounter = 0;
    return NextClip();
}

engine::AudioClipRef PlaybackStrategyEveryNTime::NextClip() {
    if (_index < ClipCount()) return Clips()[static_cast<std::size_t>(_index++)];
    if (_shuffled) AudioExtensions::Shuffle(Clips(), _random);
    // Clip 0 is returned right now, so the next play continues at 1.
    _index = 1;
    return Clips()[0];
}

}  // namespace PizzaGame::Sound
