/*
 * Authors the sound config and the mixer of one engine run. Register makes the config asset and
 * fills it with holders from MakeHolder (effects, loops and themes) and Lines (shuffled voice
 * variants), then stores the config and the mixer in the state that Config and Mixer read. Lists
 * picked by identifier are filled through AddById, where the first entry for an id wins. Before
 * Register has run, Config throws, while Mixer hands back a null pointer.
 */
#include "audio/PizzaAudio.h"

#include "ContentAssets.h"
#include "Runtime/Configs/PizzaKind.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"
#include "engine/core/TypeRegistry.h"

namespace Content::PizzaAudio {
namespace {

using PizzaGame::Sound::AudioGroup;
using PizzaGame::Sound::AudioHolder;
using PizzaGame::Sound::AudioPlaybackType;
using PizzaGame::Sound::PizzaAudioConfig;

constexpr AudioGroup Voice = AudioGroup::Voiceover;
constexpr AudioGroup Sfx = AudioGroup::Sfx;
constexpr AudioGroup Music = AudioGroup::Music;

struct State {
    // Borrowed: Assets owns the config, so this pointer is good only as long as that asset lives.
    PizzaAudioConfig* config = nullptr;
    std::shared_ptr<engine::AudioMixer> mixer;
};

State& TheState() {
    static State& state = engine::RuntimeReset::Keep<State>();
    return state;
}

// Voice lines that vary: several clips in a shuffled order.
AudioHolder Lines(const std::string& name, float seconds, int clipCount) {
    AudioHolder::Authoring authoring;
    authoring.SoundGroup = Voice;
    authoring.PlaybackType = AudioPlaybackType::Shuffled;
    // Clips are numbered from 1, so "CutAnyAction" with a count of 3 gives CutAnyAction_1 to
    // CutAnyAction_3. Unlike MakeHolder, a single clip would get its number too.
    for (int i = 1; i <= clipCount; ++i)
        authoring.AudioClips.push_back(engine::AudioClip::OfLength(name + "_" + std::to_string(i), seconds));
    return AudioHolder(std::move(authoring));
}

// The stirring loop of each stirrer kind, by the preparation bundles' DoughMixingSoundID.
void AddDoughMixing(PizzaAudioConfig& config) {
    // The ids are compared letter by letter, so they must equal the bundles' values exactly. Both
    // holders loop, because stirring can last longer than the 2.0 or 1.2 seconds of a clip.
    AddById(config.DoughMixing, "Mixer", MakeHolder("DoughMixing_Mixer", 2.0f, Sfx, true));
    AddById(config.DoughMixing, "Spoon", MakeHolder("DoughMixing_Spoon", 1.2f, Sfx, true));
}

// The pouring sound of each ingredient of the preparation stage, by ingredient Id.
void AddIngredientSounds(PizzaAudioConfig& config) {
    const char* const ingredients[] = {"Flour",  "Egg",   "Milk",       "Sugar",   "Butter",    "Water",
                                       "Yeast",  "Salt",  "Oil",        "Cocoa",   "Strawberry", "Vanilla",
                                       "Chocolate", "Pumpkin", "Honey"};
    // The id serves as the list key and as the end of the clip name: "Flour" is found under
    // "Flour" and its clip is Pour_Flour.
    for (const char* id : ingredients)
        AddById(config.PreparingStageObjectAnimationSounds, id,
                MakeHolder(std::string("Pour_") + id, 1.0f, Sfx));
}

// One theme per pizza kind, by the kind's name; every theme loops.
void AddGameplayThemes(PizzaAudioConfig& config) {
    float seconds = 60.0f;
    // The kinds come from the type registry, so a newly registered kind gets a theme without a
    // change here.
    for (auto kind : engine::TypeRegistry::EnumValues<PizzaGame::Configs::PizzaKind>()) {
        const std::string name = engine::TypeRegistry::EnumName(kind);
        AddById(config.GameplayMusicThemes, name, MakeHolder("Theme_" + name, seconds, Music, true));
        // Gives each theme its own length, 60, 64, 68 seconds and so on, in the order the registry
        // lists the kinds.
        seconds += 4.0f;
    }
}

}  // namespace

// The playback type is left at its default, unlike in Lines. A clipCount below 1 gives a holder
// without clips.
AudioHolder MakeHolder(const std::string& name, float seconds, AudioGroup group, bool loop, int clipCount) {
    AudioHolder::Authoring authoring;
    authoring.Loop = loop;
    authoring.SoundGroup = group;
    for (int i = 1; i <= clipCount; ++i) {
        // A lone clip keeps the bare name; with a count of 2, "Roll" would become Roll_1 and
        // Roll_2.
        std::string clipName = clipCount == 1 ? name : name + "_" + std::to_string(i);
        authoring.AudioClips.push_back(engine::AudioClip::OfLength(std::move(clipName), seconds));
    }
    return AudioHolder(std::move(authoring));
}

// The holder is taken by value and moved into the list. When the id is already there, the new
// holder is dropped and the old one stays, so content that wants its own sound for an id has to
// add it first.
void AddById(std::vector<PizzaGame::Sound::AudioHolderById>& list, const std::string& id, AudioHolder holder) {
    for (const auto& entry : list)
        if (entry.Id == id) return;
    list.push_back(PizzaGame::Sound::AudioHolderById{std::move(holder), id});
}

// Has no guard of its own and relies on the check in Content::RegisterAll. A second call in the
// same run would make another config and mixer and point the state at them.
void Register() {
    State& state = TheState();
    PizzaAudioConfig& config = Assets::Make<PizzaAudioConfig>("PizzaAudioConfig");

    config.MusicMenuTheme = MakeHolder("MusicMenuTheme", 48.0f, Music, true);
    config.ButtonClick = MakeHolder("ButtonClick", 0.15f, Sfx);
    config.ObjectAppearance = MakeHolder("ObjectAppearance", 0.5f, Sfx);
    config.StageSuccess = MakeHolder("StageSuccess", 1.4f, Sfx);
    AddGameplayThemes(config);
    config.ObjectDisappearance = MakeHolder("ObjectDisappearance", 0.5f, Sfx);
    AddDoughMixing(config);
    // Spoken lines come in pairs, a plain holder and a Robot one whose clips run 0.2 seconds
    // longer, here 1.8 against 1.6.
    config.OnStageCompletePraise = Lines("OnStageCompletePraise", 1.6f, 3);
    config.OnStageCompletePraiseRobot = Lines("OnStageCompletePraiseRobot", 1.8f, 3);
    config.TurningOffMixer = MakeHolder("TurningOffMixer", 0.7f, Sfx);
    config.TurningOnMixer = MakeHolder("TurningOnMixer", 0.9f, Sfx);
    config.PreparingAnyAction = Lines("PreparingAnyAction", 1.3f, 3);
    config.PreparingAnyActionRobot = Lines("PreparingAnyActionRobot", 1.5f, 3);
    AddIngredientSounds(config);
    config.Roll = MakeHolder("Roll", 0.8f, Sfx, true);  // while the rolling pin moves
    config.DoughFalling = MakeHolder("DoughFalling", 0.6f, Sfx);
    config.WaffleIron = MakeHolder("WaffleIron", 1.5f, Sfx);
    config.BasePreparingAnyAction = Lines("BasePreparingAnyAction", 1.3f, 3);
    config.BasePreparingAnyActionRobot = Lines("BasePreparingAnyActionRobot", 1.5f, 3);
    config.CutAnyAction = Lines("CutAnyAction", 1.3f, 3);
    config.CutAnyActionRobot = Lines("CutAnyActionRobot", 1.5f, 3);
    config.LeafPut = MakeHolder("LeafPut", 0.4f, Sfx);
    config.LeafTornOff = MakeHolder("LeafTornOff", 0.4f, Sfx);
    config.PanHissingLiquid = MakeHolder("PanHissingLiquid", 2.0f, Sfx, true);
    config.SauceDipper = MakeHolder("SauceDipper", 0.4f, Sfx);
    config.SauceMixing = MakeHolder("SauceMixing", 1.5f, Sfx, true);
    config.SaucePouring = MakeHolder("SaucePouring", 0.6f, Sfx);
    config.SauceLayOutAnyAction = Lines("SauceLayOutAnyAction", 1.3f, 3);
    config.SauceAnyAction = Lines("SauceAnyAction", 1.3f, 3);
    config.SauceAnyActionRobot = Lines("SauceAnyActionRobot", 1.5f, 3);
    config.SauceLayOutAnyActionRobot = Lines("SauceLayOutAnyActionRobot", 1.5f, 3);
    config.PizzaFreezing = MakeHolder("PizzaFreezing", 3.0f, Sfx);
    config.IceCreamPouring = MakeHolder("IceCreamPouring", 0.6f, Sfx);
    config.IceCreamDipper = MakeHolder("IceCreamDipper", 0.4f, Sfx);
    config.PizzaBaking = MakeHolder("PizzaBaking", 4.0f, Sfx);
    config.DecorPlacing = MakeHolder("DecorPlacing", 0.3f, Sfx);
    config.PizzaEating = MakeHolder("PizzaEating", 0.5f, Sfx);
    config.PizzaCutting = MakeHolder("PizzaCutting", 0.6f, Sfx);
    config.FinalAnyAction = Lines("FinalAnyAction", 1.3f, 3);
    config.FinalAnyActionRobot = Lines("FinalAnyActionRobot", 1.5f, 3);
    config.TakingPhoto = MakeHolder("TakingPhoto", 0.4f, Sfx);
    // The identifier lists of the later stages (cutting, stoves, sprinkles, the
    // sauce pan and its ingredients) are filled by their stage content.

    state.config = &config;
    // The state and Assets each hold a share of the mixer.
    state.mixer = Assets::Keep(std::make_shared<engine::AudioMixer>("PizzaMixer"));
    // Taking the names from ToString keeps the mixer's groups in step with the enum values that
    // the holders carry.
    for (AudioGroup group : {Voice, Sfx, Music}) state.mixer->AddGroup(std::string(PizzaGame::Sound::ToString(group)));
}

PizzaAudioConfig& Config() {
    if (!TheState().config) throw engine::InvalidOperationException("The sounds are not registered: call Content::RegisterAll");
    return *TheState().config;
}
// Returns a reference to the state's own pointer; copy it to hold on to the mixer.
const std::shared_ptr<engine::AudioMixer>& Mixer() { return TheState().mixer; }

}  // namespace Content::PizzaAudio
