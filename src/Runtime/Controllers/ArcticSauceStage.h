#pragma once
// The sauce stage of the ice cream (stage kind SauceStage), in three phases:
//  1. the ingredients go into the bowl as in the sauce stage, with no heater;
//     then the electric mixer comes up, its switch-on sound plays and, 4.7 s
//     later, its running loop; mixing shows the bowl's mix pictures;
//  2. released with full progress, the mixer is switched off and leaves, the
//     grater comes in and the bowl grows; grating over the bowl adds its
//     sprinkling pictures;
//  3. released with full progress, the bowl shrinks back and goes into the
//     freezer on the shovel and comes back; then the stage reports completion.
// Skip in phase 1 jumps to phase 2; in phase 2 it finishes without the freezer;
// in phase 3 it is off and has no listener. The exit hides everything at once.
//
// Decisions:
//  - The mixer's running loop waits under the stage's token and starts only
//    while the mixer is still mixing, so it never plays after mixing ended (or
//    in the menu).
//  - Phase 2 enables the hints after registering the grater's.
//  - Phase 2 begins once per initialisation, and the stage finishes once: the
//    sprinkling skip and a full grater's release do not both complete it.
//  - Missing editor data (a stage view that is not an ArcticSauceStageView, no
//    freezer board, no "Mixer" loop, no mix or sprinkling pictures) logs an
//    error and builds nothing the child could play.
#include "Runtime/Controllers/StageSauce.h"
#include "Runtime/Views/SauceStage/PizzaBoard.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

namespace PizzaGame::Controllers {

class ArcticSauceStage : public StageSauce {
public:
    static constexpr const char* DoughMixingSound = "Mixer";
    static constexpr float PlaybackPause = 4.7f;

    void CustomDispose() override;
    engine::Task<> OnCompleteAsync(engine::CancellationToken token) override;
    engine::Task<> OnInitializationAsync(engine::CancellationToken token) override;

    void HandleStirrerEndDrag(float mixValue) override;
    void HandleStirrerDragStateChanged(bool inDrag) override;
    engine::Task<> SkipToSecondSauceStageAsync(engine::CancellationToken token) override;
    engine::Task<> ChangeToSauceThirdStateAsync(engine::CancellationToken token) override;
    void ChangeCheeseState(float mixValue) override;
    engine::Task<> HandleObjectDraggedOnShadowAsync(engine::Ref<Ingredient> ingredient, engine::Ref<Shadow> shadow,
                                                    engine::CancellationToken token) override;
    void CheckCheeseStateComplete(float mixValue) override;
    void CheckIfAllTheIngredientsInABowl() override;

    engine::Task<> ChangeToSecondSauceStageArcticAsync(engine::CancellationToken token);
    engine::Task<> SkipStageMixingIngredientsAsync(engine::CancellationToken token);
    engine::Task<> PlayMixerMainSoundDelayed(engine::CancellationToken token);

    // Queries.
    const engine::Ref<Views::SauceStage::ArcticSauceStageView>& ArcticView() const { return _stageArcticView; }
    const engine::Ref<Views::SauceStage::PizzaBoard>& FreezerBoard() const { return _pizzaBoardView; }
    bool MixingSkipped() const { return _mixingSkip; }

private:
    // Why the built views cannot play (empty when they can).
    std::string MissingArcticData() const;
    // The stage finishes once: false when it has already begun finishing.
    bool BeginFinishing();

    engine::Ref<Views::SauceStage::ArcticSauceStageView> _stageArcticView;
    engine::Ref<Views::SauceStage::PizzaBoard> _pizzaBoardView;
    engine::Vector3 _scaleBowlInSecondStage{1.3f, 1.3f, 1.0f};
    Sound::AudioHolder* _audioContainer = nullptr;
    bool _mixingSkip = false;
    bool _finishing = false;
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::ArcticSauceStage, "PizzaGame.Controllers", "ArcticSauceStage");
