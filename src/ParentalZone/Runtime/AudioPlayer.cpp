/*
 * Keeps one static reference to the player that woke last and sends one-shot clips to the audio
 * source found on that player's object; a missing clip or source makes the call silent.
 */
#include "ParentalZone/Runtime/AudioPlayer.h"

#include "engine/scene/GameObject.h"

namespace PizzaGame::ParentalZone {
namespace {

engine::Ref<AudioPlayer>& LastAwake() {
    static engine::Ref<AudioPlayer> instance;
    return instance;
}

}  // namespace

AudioPlayer* AudioPlayer::Instance() { return LastAwake().get(); }

void AudioPlayer::Awake() {
    LastAwake() = this;
    _audioSource = GetComponent<engine::AudioSource>();
}

void AudioPlayer::PlayDefaultTap() {
    if (_tapSound) PlayOneShot(_tapSound);
}

void AudioPlayer::PlayOneShot(const engine::AudioClipRef& clip, float volume) {
    if (_audioSource && clip) _audioSource->PlayOneShot(clip, volume);
}

}  // namespace PizzaGame::ParentalZone
