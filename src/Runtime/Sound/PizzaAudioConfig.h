#pragma once
// The game's sounds, authored in the editor: one holder per sound, and lists of
// holders picked by an identifier (ById) where the caller chooses the sound from
// its own data. Registered as an instance by the menu scope; the gameplay scope
// reaches it through its parent. TakingPhoto is played by no code.
#include <vector>

#include "Runtime/Sound/AudioHolder.h"
#include "Runtime/Sound/AudioHolderById.h"
#include "engine/scene/Object.h"

namespace PizzaGame::Sound {

class PizzaAudioConfig : public engine::Object {
public:
    using ById = std::vector<AudioHolderById>;

    AudioHolder MusicMenuTheme;
    AudioHolder ButtonClick;
    AudioHolder ObjectAppearance;
    AudioHolder StageSuccess;
    ById GameplayMusicThemes;  // by the pizza kind's name
    AudioHolder ObjectDisappearance;
    ById DoughMixing;  // by the visual bundle's sound identifier
    AudioHolder OnStageCompletePraise;
    AudioHolder OnStageCompletePraiseRobot;
    AudioHolder TurningOffMixer;
    AudioHolder TurningOnMixer;
    AudioHolder PreparingAnyAction;
    AudioHolder PreparingAnyActionRobot;
    ById PreparingStageObjectAnimationSounds;  // by ingredient identifier
    AudioHolder Roll;
    AudioHolder DoughFalling;
    AudioHolder WaffleIron;
    AudioHolder BasePreparingAnyAction;
    AudioHolder BasePreparingAnyActionRobot;
    AudioHolder CutAnyAction;
    AudioHolder CutAnyActionRobot;
    ById CutStageObjectAnimationSounds;  // by ingredient identifier
    AudioHolder LeafPut;
    AudioHolder LeafTornOff;
    AudioHolder PanHissingLiquid;
    ById StovesSwitch;  // by the visual bundle's sound identifier
    AudioHolder SauceDipper;
    AudioHolder SauceMixing;
    ById PizzaSprinkles;  // by the visual bundle's sound identifier
    AudioHolder SaucePouring;
    ById SauceStagePanHissingSounds;       // by the ingredient's hissing identifier
    ById SauceStageObjectAnimationSounds;  // by view identifier
    AudioHolder SauceLayOutAnyAction;
    AudioHolder SauceAnyAction;
    AudioHolder SauceAnyActionRobot;
    AudioHolder SauceLayOutAnyActionRobot;
    AudioHolder PizzaFreezing;
    AudioHolder IceCreamPouring;
    AudioHolder IceCreamDipper;
    AudioHolder PizzaBaking;
    AudioHolder DecorPlacing;
    AudioHolder PizzaEating;
    AudioHolder PizzaCutting;
    AudioHolder FinalAnyAction;
    AudioHolder FinalAnyActionRobot;
    AudioHolder TakingPhoto;
};

}  // namespace PizzaGame::Sound
