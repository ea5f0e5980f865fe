/*
 * Plays one-shot clips: the random and default-volume calls both end in PlaySoundWithVolume, which
 * holds the index and source checks.
 */
#include "utility-library/Sounds/SoundsPlayer.h"

#include "engine/core/Random.h"

namespace OstrelCore::Utils::Sounds {

void SoundsPlayer::PlaySoundWithVolume(int index, float volume) {
    if (index < 0 || index >= static_cast<int>(_clips.size()) || !_source) return;
    _source->PlayOneShot(_clips[static_cast<std::size_t>(index)], volume);
}

void SoundsPlayer::PlaySound(int index) { PlaySoundWithVolume(index, _volume); }

void SoundsPlayer::PlayRandomSound() {
    // An empty list leaves no index to draw, so this is checked before Range.
    if (_clips.empty() || !_source) return;
    PlaySound(engine::Random::Range(0, static_cast<int>(_clips.size())));
}

}  // namespace OstrelCore::Utils::Sounds
