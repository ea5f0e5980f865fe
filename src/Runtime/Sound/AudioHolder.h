#pragma once
// One sound of the game as the sound designer authored it: its clips, how the
// next clip is chosen, the random ranges of volume and pitch, looping, start
// delay and mixer group. The playback strategy is made on the first request for
// a clip and keeps its position for as long as the holder lives (the holders
// live in the audio configuration asset, which the application keeps loaded).
//
// Copying a holder copies what was authored (clips included) and starts the copy
// with a fresh strategy; moving it keeps the strategy.
#include <memory>
#include <vector>

#include "Runtime/Sound/AudioClipInfo.h"
#include "Runtime/Sound/AudioGroup.h"
#include "Runtime/Sound/AudioPlaybackType.h"
#include "Runtime/Sound/PlaybackStrategies/PlaybackStrategyBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector2.h"

namespace PizzaGame::Sound {

class AudioHolder {
public:
    // What the editor sets; every member has the editor's default.
    struct Authoring {
        bool Loop = false;
        AudioGroup SoundGroup = AudioGroup::Voiceover;
        int Interval = 0;  // EveryNTime: tries skipped between two plays
        AudioPlaybackType PlaybackType = AudioPlaybackType::Sequential;
        bool Shuffled = false;          // EveryNTime: shuffle the clips
        bool IncludeFirstTime = true;   // EveryNTime: the very first try plays
        engine::Vector2 PitchRandomizationBounds{0.0f, 0.0f};   // (min, max); (0, 0) means 1
        engine::Vector2 VolumeRandomizationBounds{0.0f, 0.0f};  // (min, max); (0, 0) means 1
        std::vector<engine::AudioClipRef> AudioClips;
        float StartPlaybackDelay = 0.0f;  // seconds
    };

    AudioHolder();
    explicit AudioHolder(Authoring authoring);
    AudioHolder(const AudioHolder& other);
    AudioHolder& operator=(const AudioHolder& other);
    AudioHolder(AudioHolder&&) noexcept = default;
    AudioHolder& operator=(AudioHolder&&) noexcept = default;
    ~AudioHolder();

    bool Loop = false;
    AudioGroup SoundGroup = AudioGroup::Voiceover;

    // The clips in their current order (the shuffling strategies reorder them).
    const std::vector<engine::AudioClipRef>& AudioClips() const { return *_audioClips; }

    // The data of the next play: the clip (advancing the strategy), then a pitch
    // and then a volume drawn from their ranges. The holder must have clips.
    AudioClipInfo GetClipData();
    // The next clip by the playback strategy. Throws ArgumentOutOfRangeException on
    // the first call when the playback type is none of the three.
    engine::AudioClipRef GetClip();
    // 1 for the range (0, 0); otherwise a value drawn uniformly in [min, max] from
    // the engine's shared generator.
    static float GetRandomization(engine::Vector2 bounds);

private:
    void EnsureStrategy();

    int _interval = 0;
    AudioPlaybackType _playbackType = AudioPlaybackType::Sequential;
    bool _shuffled = false;
    bool _includeFirstTime = true;
    engine::Vector2 _pitchRandomizationBounds{0.0f, 0.0f};
    engine::Vector2 _volumeRandomizationBounds{0.0f, 0.0f};
    std::shared_ptr<AudioClipList> _audioClips;
    float _startPlaybackDelay = 0.0f;
    std::unique_ptr<PlaybackStrategyBase> _playbackStrategy;
};

}  // namespace PizzaGame::Sound
