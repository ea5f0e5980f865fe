/*
 * Plays sound holders through pooled audio sources. StartPlay draws the clip data, sets up a
 * source and enters it in the active list and in a play record keyed by its instance id. Stopping
 * only marks a source as dirty; Update later stops the marked ones, drops their records and gives
 * them back to the pool. Fades run across frames holding a source and a generation number, and
 * they end once the source no longer carries that play.
 */
#include "Runtime/Sound/PizzaAudioService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/async/FrameWaits.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace PizzaGame::Sound {
namespace {

// The smallest positive float: the fades run until the volume is within it.
constexpr float kVolumeEpsilon = std::numeric_limits<float>::denorm_min();

}  // namespace

PizzaAudioService::PizzaAudioService() {
    // Room for 16 sources before the lists grow, not a limit on how many can sound.
    _activeAudioSources.reserve(16);
    _dirtyAudioSources.reserve(16);
}

PizzaAudioService::~PizzaAudioService() = default;

void PizzaAudioService::Initialize() {
    // A repeated call keeps the existing pool. StartPlay calls this too, so a play works even
    // before an explicit initialization.
    if (_audioSourcePool) return;
    _audioSourcePool = std::make_unique<Utils::ObjectPool<SourceRef>>([this] { return CreateAudioSource(); },
                                                                       nullptr, nullptr, nullptr, true, 10, 10000);
}

void PizzaAudioService::Awake() {
    // The listener captures this object, so its handle is kept for OnDestroy to remove it.
    _sceneUnloaded = engine::SceneManager::sceneUnloaded.Add([this](engine::Scene scene) { StopLoopsOf(scene); });
}

void PizzaAudioService::OnDestroy() { engine::SceneManager::sceneUnloaded.Remove(_sceneUnloaded); }

void PizzaAudioService::StopLoopsOf(engine::Scene scene) {
    for (const auto& source : _activeAudioSources) {
        if (!source) continue;
        PlayRecord* record = RecordOf(source.get());
        // An owner of 0 means the play is tied to no scene. A looping Sfx started in the scene
        // with handle 7 is marked when scene 7 unloads, while looping music and one-shot sounds
        // play on.
        if (record && record->ownerScene != 0 && record->ownerScene == scene.handle()) SetDirty(source);
    }
}

PizzaAudioService::SourceRef PizzaAudioService::CreateAudioSource() {
    auto* object = engine::GameObject::Create("AudioSource", transform());
    return SourceRef(object->AddComponent<engine::AudioSource>());
}

engine::AudioMixerGroup* PizzaAudioService::GetAudioMixerGroup(const std::string& name) const {
    if (!_audioMixer) return nullptr;
    auto groups = _audioMixer->FindMatchingGroups(name);
    // When several groups match, the first is used. Null lets StartPlay log a warning and play
    // without a group.
    return groups.empty() ? nullptr : groups.front();
}

void PizzaAudioService::Play(AudioHolder& holder) {
    float volume = 0.0f;
    StartPlay(holder, false, volume);
}

engine::Task<> PizzaAudioService::PlayWithFadeAsync(AudioHolder& holder, float fadeDuration) {
    float target = 0.0f;
    SourceRef source = StartPlay(holder, true, target);
    if (!source) return engine::Task<>::CompletedTask();
    // StartPlay has just written the record, so it can be read without a null check. Its
    // generation ties the fade to this play alone.
    return FadeInAsync(source, RecordOf(source.get())->generation, target, fadeDuration,
                       GetCancellationTokenOnDestroy());
}

void PizzaAudioService::PlayIfNotPlaying(AudioHolder& holder, bool needFade) {
    // The match is by clip, not by holder: a clip that another holder is playing also holds this
    // play back.
    if (IsPlayingAnyClipOf(holder)) return;
    if (needFade)
        PlayWithFadeAsync(holder, FadeDuration).Forget();
    else
        Play(holder);
}

void PizzaAudioService::PlayById(const std::string& id, std::vector<AudioHolderById>& holders, bool needFade) {
    AudioHolderById* entry = FindById(id, holders, "PlayById");
    if (!entry) return;
    if (needFade)
        PlayWithFadeAsync(entry->AudioContainer, FadeDuration).Forget();
    else
        Play(entry->AudioContainer);
}

void PizzaAudioService::PlayByIdIfNotPlaying(const std::string& id, std::vector<AudioHolderById>& holders,
                                             bool needFade) {
    AudioHolderById* entry = FindById(id, holders, "PlayByIdIfNotPlaying");
    if (!entry) return;
    PlayIfNotPlaying(entry->AudioContainer, needFade);
}

void PizzaAudioService::Stop(AudioHolder& holder) {
    if (!HasClips(holder, "Stop")) return;
    holder.GetClipData();  // advances the holder's order as a play would
    // One call stops one play, the earliest started that is not yet marked. With two plays of the
    // same holder running, a second call reaches the second one.
    if (SourceRef source = FindSourceOf(holder, false)) SetDirty(source);
}

void PizzaAudioService::StopWithFade(AudioHolder& holder) {
    if (!HasClips(holder, "StopWithFade")) return;
    holder.GetClipData();
    SourceRef source = FindSourceOf(holder, true);
    if (!source) return;
    PlayRecord* record = RecordOf(source.get());
    // The flag ends a fade-in still running on this source, which would otherwise pull the volume
    // back up, and makes a further StopWithFade choose another play.
    record->fadingOut = true;
    FadeOutAsync(source, record->generation, GetCancellationTokenOnDestroy()).Forget();
}

void PizzaAudioService::StopAllSound() {
    for (const auto& source : _activeAudioSources) SetDirty(source);
}

void PizzaAudioService::SetDirty(const SourceRef& source) {
    // Keeps a source in the list at most once, however many callers mark it before the next
    // Update.
    if (!source || IsDirty(source.get())) return;
    _dirtyAudioSources.push_back(source);
}

void PizzaAudioService::Update() {
    // Sources whose objects were destroyed from outside can only be forgotten.
    auto dead = [](const SourceRef& source) { return !source; };
    // Dropping dead references first lets the loops below use their sources without testing them.
    std::erase_if(_activeAudioSources, dead);
    std::erase_if(_dirtyAudioSources, dead);

    const std::size_t count = _activeAudioSources.size();
    for (std::size_t i = 0; i < count; ++i) {
        SourceRef source = _activeAudioSources[i];
        // A sound that ended by itself takes the same way back to the pool as a stopped one.
        if (!source->isPlaying()) SetDirty(source);
    }

    for (const auto& source : _dirtyAudioSources) {
        source->Stop();
        auto active = std::find(_activeAudioSources.begin(), _activeAudioSources.end(), source);
        // Only a source handed out by a play goes back; one marked from outside
        // that is already idle is just stopped, so no source is released twice.
        if (active == _activeAudioSources.end()) continue;
        _activeAudioSources.erase(active);
        // The record goes before the source is released, so a fade still waiting on it finds no
        // matching play and ends without touching the next one.
        _plays.erase(source->GetInstanceID());
        _audioSourcePool->Release(source);
    }
    _dirtyAudioSources.clear();
}

PizzaAudioService::SourceRef PizzaAudioService::StartPlay(AudioHolder& holder, bool fromSilence, float& targetVolume) {
    // Checked before anything is drawn or taken from the pool, since GetClipData needs clips. A
    // null result tells the caller that nothing was started.
    if (!HasClips(holder, fromSilence ? "PlayWithFadeAsync" : "Play")) return nullptr;
    Initialize();

    AudioClipInfo clipInfo = holder.GetClipData();
    SourceRef source;
    do {
        source = _audioSourcePool->Get();
    } while (!source);  // an idle source destroyed from outside is skipped

    source->SetClip(clipInfo.Clip);
    source->loop = clipInfo.Loop;
    source->SetPitch(clipInfo.Pitch);
    // Set before the source starts, so a faded play does not begin with a moment at full volume.
    source->SetVolume(fromSilence ? 0.0f : clipInfo.Volume);

    const std::string groupName(ToString(clipInfo.SoundGroup));
    source->outputAudioMixerGroup = GetAudioMixerGroup(groupName);
    if (!source->outputAudioMixerGroup)
        engine::Debug::LogWarningFormat("[PizzaAudioService] The mixer has no group \"{0}\"", groupName);

    if (clipInfo.StartDelay > 0.0f)
        source->PlayDelayed(clipInfo.StartDelay);
    else
        source->Play();

    _activeAudioSources.push_back(source);
    // Only loops outside the music group belong to the active scene; other plays record 0 and
    // survive its unloading.
    const bool sceneLoop = clipInfo.Loop && clipInfo.SoundGroup != AudioGroup::Music;
    // The holder is remembered by address and only compared, so Stop finds the play only while the
    // holder stays where it is. Each play gets a new number: a source reused after play 5 may
    // carry play 6, and a fade holding 5 then leaves it alone.
    _plays[source->GetInstanceID()] =
        PlayRecord{_nextGeneration++, &holder, false, sceneLoop ? engine::SceneManager::GetActiveScene().handle() : 0};
    // A source holds volumes in [0, 1]; a fade aims at what it can reach.
    targetVolume = std::clamp(clipInfo.Volume, 0.0f, 1.0f);
    return source;
}

bool PizzaAudioService::HasClips(const AudioHolder& holder, const char* operation) const {
    if (!holder.AudioClips().empty()) return true;
    engine::Debug::LogErrorFormat("[PizzaAudioService] {0}: the sound holder has no clips", operation);
    return false;
}

AudioHolderById* PizzaAudioService::FindById(const std::string& id, std::vector<AudioHolderById>& holders,
                                              const char* operation) const {
    // The first entry with the id wins. The pointer returned leads into the caller's vector and
    // holds only until that vector is changed.
    for (auto& entry : holders)
        if (entry.Id == id) return &entry;
    engine::Debug::LogErrorFormat("[PizzaAudioService] {0}: no sound with the id \"{1}\"", operation, id);
    return nullptr;
}

bool PizzaAudioService::IsPlayingAnyClipOf(const AudioHolder& holder) const {
    for (const auto& source : _activeAudioSources) {
        if (!source) continue;
        for (const auto& clip : holder.AudioClips())
            if (clip && clip == source->clip()) return true;
    }
    return false;
}

PizzaAudioService::SourceRef PizzaAudioService::FindSourceOf(const AudioHolder& holder, bool skipFading) const {
    for (const auto& source : _activeAudioSources) {
        // New plays are appended to the active list, so the first match is the earliest started.
        // Marked sources are skipped because their stop is already due.
        if (!source || IsDirty(source.get())) continue;
        auto record = _plays.find(source->GetInstanceID());
        if (record == _plays.end() || record->second.holder != &holder) continue;
        if (skipFading && record->second.fadingOut) continue;
        return source;
    }
    return nullptr;
}

bool PizzaAudioService::IsDirty(const engine::AudioSource* source) const {
    return std::any_of(_dirtyAudioSources.begin(), _dirtyAudioSources.end(),
                       [source](const SourceRef& dirty) { return dirty.get() == source; });
}

bool PizzaAudioService::IsCurrentPlay(const SourceRef& source, std::uint64_t generation) const {
    // Fails for a destroyed source, for a released one, which has no record, and for one reused by
    // a later play.
    if (!source) return false;
    auto record = _plays.find(source->GetInstanceID());
    return record != _plays.end() && record->second.generation == generation;
}

PizzaAudioService::PlayRecord* PizzaAudioService::RecordOf(const engine::AudioSource* source) {
    auto record = _plays.find(source->GetInstanceID());
    return record == _plays.end() ? nullptr : &record->second;
}

engine::Task<> PizzaAudioService::FadeInAsync(SourceRef source, std::uint64_t generation, float target,
                                              float fadeDuration, engine::CancellationToken token) {
    // Written as a negation so that NaN is caught along with zero and negative durations, before
    // the division below.
    if (!(fadeDuration > 0.0f)) {
        // No time to fade over: the sound starts at its volume.
        source->SetVolume(target);
        co_return;
    }
    // Volume per second: a target of 0.8 over 2 seconds gives 0.4, so a frame of 0.1 seconds adds
    // 0.04.
    const float rate = target / fadeDuration;
    // Everything is tested again after each frame, as the source may have been stopped or reused
    // meanwhile. The play check comes first because RecordOf returns null without a record. The
    // target must lie within [0, 1]: aiming at 1.5, the volume would stay at 1 and the loop would
    // not end.
    while (IsCurrentPlay(source, generation) && !RecordOf(source.get())->fadingOut &&
           std::fabs(source->volume() - target) > kVolumeEpsilon) {
        source->SetVolume(engine::Mathf::MoveTowards(source->volume(), target, rate * engine::Time::deltaTime));
        co_await engine::NextFrame(token);
    }
}

engine::Task<> PizzaAudioService::FadeOutAsync(SourceRef source, std::uint64_t generation,
                                               engine::CancellationToken token) {
    // Twice the starting volume per second makes the fade last half a second from any level: 0.6
    // falls at 1.2 per second. A source already silent skips the loop and is marked at once.
    const float rate = source->volume() * 2.0f;
    while (IsCurrentPlay(source, generation) && source->volume() > kVolumeEpsilon) {
        source->SetVolume(engine::Mathf::MoveTowards(source->volume(), 0.0f, rate * engine::Time::deltaTime));
        co_await engine::NextFrame(token);
    }
    // The loop also ends when the source has passed to another play; marking it then would cut
    // that sound off.
    if (IsCurrentPlay(source, generation)) SetDirty(source);
}

}  // namespace PizzaGame::Sound
