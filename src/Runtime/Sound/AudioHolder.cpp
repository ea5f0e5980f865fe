/*
 * Turns a sound's authored settings into the data of a single play: fixed settings are copied,
 * then the clip, pitch and volume are drawn. The strategy that picks clips is built on first use
 * and shares the holder's clip list, so an order it changes shows through AudioClips().
 */
#include "Runtime/Sound/AudioHolder.h"

#include "Runtime/Sound/PlaybackStrategies/PlaybackStrategyEveryNTime.h"
#include "Runtime/Sound/PlaybackStrategies/PlaybackStrategySequence.h"
#include "Runtime/Sound/PlaybackStrategies/PlaybackStrategyShuffle.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"

namespace PizzaGame::Sound {

// An empty list instead of a null pointer, because AudioClips() dereferences it unchecked.
AudioHolder::AudioHolder() : _audioClips(std::make_shared<AudioClipList>()) {}

AudioHolder::AudioHolder(Authoring authoring)
    : Loop(authoring.Loop),
      SoundGroup(authoring.SoundGroup),
      _interval(authoring.Interval),
      _playbackType(authoring.PlaybackType),
      _shuffled(authoring.Shuffled),
      _includeFirstTime(authoring.IncludeFirstTime),
      _pitchRandomizationBounds(authoring.PitchRandomizationBounds),
      _volumeRandomizationBounds(authoring.VolumeRandomizationBounds),
      _audioClips(std::make_shared<AudioClipList>(std::move(authoring.AudioClips))),
      _startPlaybackDelay(authoring.StartPlaybackDelay) {}

// The clip list is duplicated, not shared; otherwise a strategy shuffling one holder's clips would
// reorder the other's too.
AudioHolder::AudioHolder(const AudioHolder& other)
    : Loop(other.Loop),
      SoundGroup(other.SoundGroup),
      _interval(other._interval),
      _playbackType(other._playbackType),
      _shuffled(other._shuffled),
      _includeFirstTime(other._includeFirstTime),
      _pitchRandomizationBounds(other._pitchRandomizationBounds),
      _volumeRandomizationBounds(other._volumeRandomizationBounds),
      _audioClips(std::make_shared<AudioClipList>(*other._audioClips)),
      _startPlaybackDelay(other._startPlaybackDelay) {}

AudioHolder& AudioHolder::operator=(const AudioHolder& other) {
    // The temporary copy has no strategy, and moving it in drops the old one. Self-assignment is
    // skipped, which keeps the strategy's position.
    if (this != &other) *this = AudioHolder(other);
    return *this;
}

AudioHolder::~AudioHolder() = default;

AudioClipInfo AudioHolder::GetClipData() {
    AudioClipInfo info;
    info.SoundGroup = SoundGroup;
    info.Loop = Loop;
    info.StartDelay = _startPlaybackDelay;
    info.Clip = GetClip();
    info.Pitch = GetRandomization(_pitchRandomizationBounds);
    info.Volume = GetRandomization(_volumeRandomizationBounds);
    return info;
}

engine::AudioClipRef AudioHolder::GetClip() {
    EnsureStrategy();
    return _playbackStrategy->GetClip();
}

float AudioHolder::GetRandomization(engine::Vector2 bounds) {
    // The test is on the squared length, so bounds shorter than 0.00001 count as (0, 0). Bounds of
    // (0.9, 1.1) give 0.81 + 1.21 = 2.02 and are drawn from.
    if (bounds.sqrMagnitude() < 1e-10f) return 1.0f;
    return engine::Random::Range(bounds.x, bounds.y);
}

void AudioHolder::EnsureStrategy() {
    // The playback type, interval and flags are read only while no strategy exists. The strategy
    // shares ownership of the list, so moving the holder does not invalidate it.
    if (_playbackStrategy) return;
    switch (_playbackType) {
        case AudioPlaybackType::Sequential:
            _playbackStrategy = std::make_unique<PlaybackStrategySequence>(_audioClips);
            return;
        case AudioPlaybackType::Shuffled:
            _playbackStrategy = std::make_unique<PlaybackStrategyShuffle>(_audioClips);
            return;
        case AudioPlaybackType::EveryNTime:
            _playbackStrategy =
                std::make_unique<PlaybackStrategyEveryNTime>(_audioClips, _interval, _includeFirstTime, _shuffled);
            return;
    }
    // Reached only by a value outside the enumeration, such as one cast from a bad number.
    throw engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter '_playbackType')");
}

}  // namespace PizzaGame::Sound
