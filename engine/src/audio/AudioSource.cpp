/*
 * Models playback as a position moving through time and writes each change to AudioLog. Every
 * source adds itself to one shared list, and the first one installs a frame hook through which
 * AdvanceAll moves the playing sources on by unscaled time. Play starts a clip from zero, and it
 * then ends through Advance, Stop or a restart.
 */
#include "engine/core/SpareList.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::vector<AudioSource*>& Sources() {
    // Never destroyed: see Application::Shutdown.
    static std::vector<AudioSource*>& sources = *new std::vector<AudioSource*>();
    return sources;
}

void InstallFrameHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    FrameHooks::Add(FramePhase::Deliver, [] { AudioSource::AdvanceAll(Time::unscaledDeltaTime); });
}

}  // namespace

AudioSource::AudioSource() {
    InstallFrameHook();
    Sources().push_back(this);
}

AudioSource::~AudioSource() { std::erase(Sources(), this); }

void AudioSource::SetVolume(float volume) {
    float clamped = std::clamp(volume, 0.0f, 1.0f);
    // Compared after clamping, so setting 1.5 on a source already at 1 records nothing.
    if (clamped == volume_) return;
    volume_ = clamped;
    if (playing_) Record(AudioEventKind::Volume);
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float delaySeconds) {
    if (!isActiveAndEnabled()) return;
    // A restart logs the end of the old playback before the new one begins.
    if (playing_) Record(AudioEventKind::Stop);
    // Without a clip the source is left stopped and no play event follows.
    playing_ = clip_ != nullptr;
    paused_ = false;
    delay_ = std::max(0.0f, delaySeconds);
    time_ = 0.0f;
    startedFrame_ = Time::frameCount;
    // Recorded at the call, even when a delay still has to run out.
    if (playing_) Record(AudioEventKind::Play);
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    // A one-shot is only logged: it leaves the playing state alone, so it gets no ended event.
    AudioEvent event{AudioEventKind::OneShot, gameObject()->name, clip->name(),
                     outputAudioMixerGroup ? outputAudioMixerGroup->name() : std::string(),
                     volume_ * volumeScale, Time::frameCount, Time::unscaledTime};
    AudioLog::Record(std::move(event));
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    // Recorded after the fields are reset, so a listener on the log sees the source already
    // stopped.
    Record(AudioEventKind::Stop);
}

// Pausing a stopped source leaves it unpaused.
void AudioSource::Pause() { paused_ = playing_; }
void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Awake() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float delta) {
    // The frame that started the playback is skipped, since its delta covers time before the
    // start.
    if (!playing_ || paused_ || startedFrame_ == Time::frameCount) return;
    if (delay_ > 0.0f) {
        // What is left of the frame after the delay goes to the clip: a delay of 0.3 with a delta
        // of 0.5 moves the position by 0.2 at pitch 1.
        float used = std::min(delay_, delta);
        delay_ -= used;
        delta -= used;
        if (delay_ > 0.0f) return;
    }
    time_ += delta * pitch_;
    float length = clip_ ? clip_->length() : 0.0f;
    if (time_ < length) return;
    // A zero length must not loop, because the subtraction below would never finish.
    if (loop && length > 0.0f) {
        while (time_ >= length) time_ -= length;
        return;
    }
    playing_ = false;
    time_ = 0.0f;
    Record(AudioEventKind::Ended);
}

void AudioSource::AdvanceAll(float unscaledDelta) {
    static std::vector<std::shared_ptr<ObjectLife>>& spare = *new std::vector<std::shared_ptr<ObjectLife>>();
    SpareList lives(spare);
    // Advance can run log listeners that create or destroy sources, so the shared list is copied
    // first. Each life record outlives its source, and its object is tested before use.
    for (AudioSource* source : Sources())
        if (source->playing_) lives->push_back(source->Life());
    for (auto& life : *lives)
        if (life->object) static_cast<AudioSource*>(static_cast<Component*>(life->object))->Advance(unscaledDelta);
}

void AudioSource::Record(AudioEventKind kind, const AudioClip* clip) const {
    const AudioClip* played = clip ? clip : clip_.get();
    AudioLog::Record(AudioEvent{kind, gameObject() ? gameObject()->name : std::string(),
                                played ? played->name() : std::string(),
                                outputAudioMixerGroup ? outputAudioMixerGroup->name() : std::string(), volume_,
                                Time::frameCount, Time::unscaledTime});
}

}  // namespace engine
