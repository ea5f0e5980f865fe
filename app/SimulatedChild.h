#pragma once
// A child playing the game through the screen: it looks at what is shown (Eyes)
// and presses, drags and lifts fingers in screen coordinates through the
// engine's simulated touch input. It never calls into the game. It knows how to
// play some stages; for any other it presses the skip button.
//
// It runs as one task on the frame loop (its waits are frame waits), started
// once the game has booted.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ChildMood.h"
#include "HintFollower.h"
#include "Monkey.h"
#include "Transcript.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/math/Vector2.h"

namespace PizzaGame::Views::SauceStage {
class SauceCheeseGrater;
}

namespace runner {

// What the child presses on a finished pizza's end panel.
enum class EndChoice { Next, Repeat, Menu };

struct PlayStep {
    int pizza;         // the menu index of the pizza it plays
    EndChoice after;   // what it presses when that game ends
};

class SimulatedChild {
public:
    // With `monkeySeconds` above 0 a monkey seeded from `seed` plays that long in
    // each game, in spells between the child's moves; after each spell the child
    // has to play on from wherever the monkey left the game.
    SimulatedChild(Transcript& transcript, std::vector<PlayStep> plan, float monkeySeconds = 0.0f,
                   unsigned long long seed = 1);
    ~SimulatedChild();
    SimulatedChild(const SimulatedChild&) = delete;
    SimulatedChild& operator=(const SimulatedChild&) = delete;

    engine::Task<> PlayAsync(engine::CancellationToken token);

    bool finished() const { return finished_; }
    const std::optional<std::string>& failure() const { return failure_; }
    int gamesPlayed() const { return gamesPlayed_; }

private:
    engine::Task<> RunPlanAsync(engine::CancellationToken token);
    engine::Task<> ChooseInMenuAsync(int pizza, engine::CancellationToken token);
    engine::Task<> LetTheMonkeyPlayAsync(engine::CancellationToken token);
    engine::Task<> PlayGameAsync(engine::CancellationToken token);
    void StartGame();  // forgets what it did in the game before
    bool NoteStage();  // true when a stage other than the last one shows
    engine::Task<> LeaveGameAsync(EndChoice choice, engine::CancellationToken token);
    engine::Task<> PressHomeAsync(engine::CancellationToken token);
    // The restless child's home and skip presses (RestlessPlay.cpp); true when it pressed one.
    engine::Task<bool> BeRestlessAsync(engine::CancellationToken token);
    engine::Task<bool> PlayPreparationAsync(engine::CancellationToken token);
    engine::Task<bool> StirAsync(engine::CancellationToken token);
    // The dough stage and the flavour choice (DoughStagePlay.cpp).
    engine::Task<bool> PlayDoughStageAsync(engine::CancellationToken token);
    engine::Task<bool> ChooseOnPanelAsync(engine::CancellationToken token);
    engine::Task<bool> RollDoughAsync(engine::CancellationToken token);
    // The cutting stage (CuttingStagePlay.cpp).
    engine::Task<bool> PlayCuttingStageAsync(engine::CancellationToken token);
    engine::Task<bool> PlayFinalStageAsync(engine::CancellationToken token);
    // The face stage (FaceStagePlay.cpp).
    engine::Task<bool> PlayFaceStageAsync(engine::CancellationToken token);
    // The sauce stage (SauceStagePlay.cpp): ingredients, stirring, spoon, grater.
    engine::Task<bool> PlaySauceStageAsync(engine::CancellationToken token);
    engine::Task<bool> AddSauceIngredientAsync(engine::CancellationToken token);
    engine::Task<bool> StirSauceAsync(engine::CancellationToken token);
    engine::Task<bool> SpoonSauceAsync(engine::CancellationToken token);
    engine::Task<bool> GrateCheeseAsync(engine::CancellationToken token);
    engine::Task<bool> RubGraterAsync(PizzaGame::Views::SauceStage::SauceCheeseGrater& grater, engine::Vector2 centre,
                                      std::function<bool()> covered, engine::CancellationToken token);
    // The ice cream's own stages (IceCreamStagePlay.cpp): waffle batter, sprinkles.
    engine::Task<bool> PlayIceCreamStagesAsync(engine::CancellationToken token);
    engine::Task<bool> SpoonBatterAsync(engine::CancellationToken token);
    engine::Task<bool> SprinkleIceCreamAsync(engine::CancellationToken token);
    engine::Task<> MoveFingerAsync(engine::Vector2 from, engine::Vector2 to, int steps, engine::CancellationToken token);
    engine::Task<> PlaceToppingsAsync(int count, bool oneBeside, engine::CancellationToken token);
    engine::Task<> DragAsync(engine::Vector2 from, engine::Vector2 to, int steps, engine::CancellationToken token);

    engine::Task<> TapAsync(engine::Vector2 point, engine::CancellationToken token);
    engine::Task<> FramesAsync(int frames, engine::CancellationToken token);
    engine::Task<> WaitForAsync(std::function<bool()> condition, float seconds, std::string what,
                                engine::CancellationToken token);

    Transcript& transcript_;
    std::vector<PlayStep> plan_;
    float monkeySeconds_;
    Monkey monkey_;
    float monkeyLeft_ = 0.0f;  // of this game's monkey time
    int pizza_ = 0;            // the menu index of the pizza being played
    engine::Debug::SinkId sink_;
    bool endGameLogged_ = false;
    bool decorated_ = false;  // toppings placed and baking asked for in this game
    bool faceMissed_ = false;  // a face part dropped beside its shadow in this game
    int bites_ = 0;
    unsigned long long seed_;
    ChildMood mood_ = ChildMood::Busy;  // of the plan's game being played
    HintFollower follower_;             // the dreamy child's eyes on the hint hand
    bool homePressed_ = false;          // by the restless child in the plan's game
    bool skipPressed_ = false;          // by the restless child in this game
    std::string lastStage_;             // shown, in this game
    int stagesSeen_ = 0;                // in this game
    bool finished_ = false;
    int gamesPlayed_ = 0;
    std::optional<std::string> failure_;
};

}  // namespace runner
