#pragma once
// MusicPlayer: runs a playlist on one audio source, starting at a random track
// and going on in playlist order (wrapping), for games without a full audio
// service. A poll loop looks at the source every _waitStepDuration seconds (every
// frame for a step of 0 or less) and switches to the next track once the running
// one has ended; one loop is alive at a time. After a switch the loop waits a
// step before it looks, so a source that cannot play (no clip, disabled,
// inactive) tries the next track once per step instead of recursing at once. StopPlaying fades the music out and stops it; a later StartPlay or
// SwitchSong gives the source its volume back (and ends a fade still running).
// An empty playlist is an error at wake: the component stays disabled and
// nothing ever plays. The operations are the targets of editor bindings.
#include <memory>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace OstrelCore::Utils::Sounds {

class MusicPlayer : public engine::MonoBehaviour {
public:
    // Set in the scene.
    std::vector<engine::AudioClipRef> _musicClips;
    engine::Ref<engine::AudioSource> _musicPlayer;
    float _volume = 1.0f;
    float _waitStepDuration = 0.01f;
    float _fadeOutDuration = 1.5f;
    float _delayBeforeStartPlaying = 0.0f;

    // Plays the track at the current index, moves the index on, restarts the polling.
    void SwitchSong();
    // Restarts the polling; when nothing plays, the first poll switches at once.
    void StartPlay();
    // Fades the volume to 0, then stops the polling and the source.
    void StopPlaying();

    // The index of the track SwitchSong plays next.
    int CurrentClipIndex() const { return _currentClipIndex; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Switches once the source is not playing; with checkAtOnce false it waits a step before the first look.
    engine::Task<> TrackPlayRoutine(engine::CancellationToken token, bool checkAtOnce);
    engine::Task<> PollStep(engine::CancellationToken token) const;
    void PlayNextTrack();
    void RestartPolling(bool checkAtOnce);
    void StopPolling();
    // Undoes a fade-out before anything plays again.
    void RestoreVolume();

    int _currentClipIndex = 0;
    std::unique_ptr<engine::CancellationTokenSource> _trackPlayRoutine;
    engine::Tween _fadeTween;
    bool _fadedOut = false;
};

}  // namespace OstrelCore::Utils::Sounds
