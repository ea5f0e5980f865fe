#pragma once
// A sound player component. Playback is simulated: a playing source advances by
// the frame's unscaled time × pitch in the first phase of each frame (the frame
// after Play counts first); a non-looping source stops by itself in the first
// frame in which its clip's length has passed, and a delayed play waits its delay
// the same way before it starts. isPlaying is true from Play (also while a delay
// runs) until it stops.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipRef& clip() const { return clip_; }
    void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    AudioMixerGroup* outputAudioMixerGroup = nullptr;

    void Play();
    void PlayDelayed(float delaySeconds);
    // Plays a clip once over whatever plays; it does not change clip() or isPlaying.
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const { return playing_; }
    // Seconds into the current clip.
    float time() const { return time_; }

    void Awake() override;
    void OnDisable() override;

    // For the engine: advances every playing source by one frame.
    static void AdvanceAll(float unscaledDelta);

private:
    void Advance(float delta);
    void Record(AudioEventKind kind, const AudioClip* clip = nullptr) const;

    AudioClipRef clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    float delay_ = 0.0f;
    float time_ = 0.0f;
    int startedFrame_ = -1;
};

}  // namespace engine
