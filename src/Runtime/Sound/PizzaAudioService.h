#pragma once
// The game's one player of sounds: effects, voice-overs and music. Callers hand
// it a sound holder of PizzaAudioConfig (or a list of holders and an identifier);
// the service takes an audio source from its own pool, routes it to the mixer
// group named after the holder's sound group, plays it, and returns the source to
// the pool once it has stopped. Stopping is deferred: Stop, StopAllSound and the
// end of a fade-out only mark a source, and the clean-up pass in the next Update
// stops it and puts it back (a source found silent goes back in the same pass).
//
// Decisions:
//  - Each play of a source has a generation number. A fade belongs to one play:
//    it stops touching the volume once its source has been stopped and handed
//    out again, and a fade-out always ends with its source marked for stopping
//    exactly once. A fade-out overtakes a fade-in of the same play (the fade-in
//    ends at once, its task completing normally).
//  - Stop and StopWithFade still draw the holder's next clip, so its playback
//    order advances as it does for a play, but they stop the oldest active
//    source that this holder started, whatever its clip: a looping holder with
//    several clips can always be stopped. Stop skips sources already marked;
//    StopWithFade also skips those already fading out.
//  - An unknown identifier or a holder without clips logs an error and plays
//    nothing; callers are never aborted half-way.
//  - A looping effect or voice (not music) belongs to the scene that was active
//    when it started: when that scene unloads, the loop stops. A stage that ends
//    early (a skip) can leave its loop playing; it does not play on into the
//    menu or the next game. Music is the menu's to switch and is left alone.
// Main thread only. Sources are child objects named "AudioSource" and live as
// long as the service's object.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Runtime/Sound/AudioHolder.h"
#include "Runtime/Sound/AudioHolderById.h"
#include "Runtime/Utils/ObjectPool.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace PizzaGame::Sound {

class PizzaAudioService : public engine::MonoBehaviour, public engine::IInitializable {
public:
    using SourceRef = engine::Ref<engine::AudioSource>;

    // Seconds of the fade-in of every play asked for with a fade.
    static constexpr float FadeDuration = 0.25f;

    PizzaAudioService();
    ~PizzaAudioService() override;

    // The editor field: the mixer with the groups "Voiceover", "Sfx" and "Music".
    void SetAudioMixer(std::shared_ptr<engine::AudioMixer> mixer) { _audioMixer = std::move(mixer); }
    const std::shared_ptr<engine::AudioMixer>& audioMixer() const { return _audioMixer; }

    // Called once by the container after the menu scope is built: makes the pool.
    void Initialize() override;
    void Awake() override;
    void OnDestroy() override;

    // Plays the holder's next clip now (or after its start delay).
    void Play(AudioHolder& holder);
    // Plays like Play from volume 0 and raises the volume each frame, so that it
    // reaches the drawn volume after `fadeDuration` seconds; the task ends then (or
    // when the play ends earlier).
    engine::Task<> PlayWithFadeAsync(AudioHolder& holder, float fadeDuration);
    // Plays only when no active source (marked or fading ones included) has one
    // of the holder's clips; with `needFade` it fades in over FadeDuration.
    void PlayIfNotPlaying(AudioHolder& holder, bool needFade);
    // Plays the holder of the first entry whose Id equals `id` exactly.
    void PlayById(const std::string& id, std::vector<AudioHolderById>& holders, bool needFade);
    void PlayByIdIfNotPlaying(const std::string& id, std::vector<AudioHolderById>& holders, bool needFade);
    // Marks the oldest active source this holder started for stopping.
    void Stop(AudioHolder& holder);
    // Fades that source out (twice its volume per second, so 0.5 s) and then marks it.
    void StopWithFade(AudioHolder& holder);
    // Marks every active source for stopping.
    void StopAllSound();
    // Marks a source for stopping at the next clean-up; a source is marked once.
    void SetDirty(const SourceRef& source);

    // The clean-up pass: marks the active sources that no longer play, then stops
    // every marked source and returns it to the pool.
    void Update() override;

    // Queries (for the game's diagnostics and tests).
    // Sources handed out by a play and not yet returned, oldest request first.
    const std::vector<SourceRef>& ActiveAudioSources() const { return _activeAudioSources; }
    // Idle sources kept in the pool; 0 before Initialize.
    int InactiveSourceCount() const { return _audioSourcePool ? _audioSourcePool->CountInactive() : 0; }
    // The mixer group found for `name`: the first the mixer's search gives, or null.
    engine::AudioMixerGroup* GetAudioMixerGroup(const std::string& name) const;

private:
    struct PlayRecord {
        std::uint64_t generation = 0;
        const AudioHolder* holder = nullptr;
        bool fadingOut = false;
        int ownerScene = 0;  // handle of the scene whose unload stops this loop; 0: none
    };

    // Marks the loops that `scene` owns for stopping.
    void StopLoopsOf(engine::Scene scene);

    SourceRef CreateAudioSource();
    // Steps 1 to 6 of a play; returns the source (null when nothing could play).
    SourceRef StartPlay(AudioHolder& holder, bool fromSilence, float& targetVolume);
    bool HasClips(const AudioHolder& holder, const char* operation) const;
    AudioHolderById* FindById(const std::string& id, std::vector<AudioHolderById>& holders,
                              const char* operation) const;
    bool IsPlayingAnyClipOf(const AudioHolder& holder) const;
    // The oldest active source started by `holder` and not marked; with
    // `skipFading` not fading out either. Null when there is none.
    SourceRef FindSourceOf(const AudioHolder& holder, bool skipFading) const;
    bool IsDirty(const engine::AudioSource* source) const;
    bool IsCurrentPlay(const SourceRef& source, std::uint64_t generation) const;
    PlayRecord* RecordOf(const engine::AudioSource* source);

    engine::Task<> FadeInAsync(SourceRef source, std::uint64_t generation, float target, float fadeDuration,
                               engine::CancellationToken token);
    engine::Task<> FadeOutAsync(SourceRef source, std::uint64_t generation, engine::CancellationToken token);

    std::unique_ptr<Utils::ObjectPool<SourceRef>> _audioSourcePool;
    std::vector<SourceRef> _activeAudioSources;
    std::vector<SourceRef> _dirtyAudioSources;
    std::shared_ptr<engine::AudioMixer> _audioMixer;
    // Per source (by instance id): the play it serves now.
    std::unordered_map<int, PlayRecord> _plays;
    std::uint64_t _nextGeneration = 1;
    engine::EventHandle _sceneUnloaded;
};

}  // namespace PizzaGame::Sound
