#include "utility-library/Sounds/MusicPlayer.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/tween/AudioTweens.h"
#include "utility-library/Extensions/ExtensionMethods.h"

namespace OstrelCore::Utils::Sounds {

void MusicPlayer::Awake() {
    if (_musicClips.empty()) {
        engine::Debug::LogError("Add sound tracks please!!!");
        SetEnabled(false);
    }
    _currentClipIndex = _musicClips.empty() ? 0 : engine::Random::Range(0, static_cast<int>(_musicClips.size()));
    _musicPlayer->playOnAwake = false;
    _musicPlayer->loop = false;
    _musicPlayer->SetVolume(_volume);
}

void MusicPlayer::Start() {
    Extensions::ExtensionMethods::Timeout(*this, _delayBeforeStartPlaying, [this] { SwitchSong(); });
}

// The fade's completion refers to this component; the source may outlive it.
void MusicPlayer::OnDestroy() { _fadeTween.Kill(); }

void MusicPlayer::SwitchSong() {
    RestoreVolume();
    PlayNextTrack();
}

void MusicPlayer::PlayNextTrack() {
    if (_musicClips.empty()) return;
    if (_currentClipIndex >= static_cast<int>(_musicClips.size())) _currentClipIndex = 0;
    _musicPlayer->SetClip(_musicClips[static_cast<std::size_t>(_currentClipIndex)]);
    _musicPlayer->Play();
    ++_currentClipIndex;
    // A source that cannot play (no clip, disabled, inactive) is not playing even
    // now: the poll waits a step before it looks, or it would switch again at once.
    RestartPolling(/*checkAtOnce=*/false);
}

void MusicPlayer::StartPlay() {
    if (_musicClips.empty()) return;
    RestoreVolume();
    RestartPolling(/*checkAtOnce=*/true);
}

void MusicPlayer::StopPlaying() {
    _fadeTween.Kill();
    _fadedOut = true;
    _fadeTween = engine::DOFade(_musicPlayer.get(), 0.0f, _fadeOutDuration).OnComplete([this] {
        StopPolling();
        _musicPlayer->Stop();
    });
}

void MusicPlayer::RestoreVolume() {
    if (!_fadedOut) return;
    _fadeTween.Kill();
    _fadedOut = false;
    _musicPlayer->SetVolume(_volume);
}

void MusicPlayer::StopPolling() {
    if (!_trackPlayRoutine) return;
    // The loop may be the caller (its poll switched the track): it ends on its own.
    auto routine = std::move(_trackPlayRoutine);
    routine->Cancel();
}

void MusicPlayer::RestartPolling(bool checkAtOnce) {
    StopPolling();
    _trackPlayRoutine = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy()));
    TrackPlayRoutine(_trackPlayRoutine->Token(), checkAtOnce).Forget();
}

// A step that is not positive would finish at once: the poll then waits a frame.
engine::Task<> MusicPlayer::PollStep(engine::CancellationToken token) const {
    return _waitStepDuration > 0.0f ? engine::Delay(_waitStepDuration, token) : engine::NextFrame(token);
}

engine::Task<> MusicPlayer::TrackPlayRoutine(engine::CancellationToken token, bool checkAtOnce) {
    if (!checkAtOnce) co_await PollStep(token);
    while (_musicPlayer->isPlaying()) co_await PollStep(token);
    // The next track of a fade-out still running plays on, fading with it.
    if (!token.IsCancellationRequested()) PlayNextTrack();
}

}  // namespace OstrelCore::Utils::Sounds
