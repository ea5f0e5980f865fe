#pragma once
// Picks the next clip of a sound holder. A strategy works on the holder's own
// clip list, not a copy: the shuffling strategies reorder it in place, so the
// holder's AudioClips order changes with them.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace PizzaGame::Sound {

using AudioClipList = std::vector<engine::AudioClipRef>;

class PlaybackStrategyBase {
public:
    explicit PlaybackStrategyBase(std::shared_ptr<AudioClipList> audioClips) : _audioClips(std::move(audioClips)) {}
    virtual ~PlaybackStrategyBase() = default;
    PlaybackStrategyBase(const PlaybackStrategyBase&) = delete;
    PlaybackStrategyBase& operator=(const PlaybackStrategyBase&) = delete;

    // The clip of the next play. The list must not be empty.
    virtual engine::AudioClipRef GetClip() = 0;

protected:
    AudioClipList& Clips() const { return *_audioClips; }
    int ClipCount() const { return static_cast<int>(_audioClips->size()); }

    std::shared_ptr<AudioClipList> _audioClips;
};

}  // namespace PizzaGame::Sound
