#pragma once
// A child playing the game through the screen: it looks at what is shown (Eyes)
// and presses, drags and lifts fingers in screen coordinates through the
// engine's simulated touch input. It never calls into the game. It knows how to
// play some stages; for any other it presses the skip button.
//
// It runs as one task on the frame loop (its waits are frame waits), started
// once the game has booted.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ChildMood.h"
#include "HintFollower.h"
#include "Monkey.h"
#include "Transcript.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace runner {

// What the child presses on a finished pizza's end panel.
enum class EndChoice { Next, Repeat, Menu };

struct PlayStep {
    int pizza;         // the menu index of the pizza it plays
    EndChoice after;   // what it presses when that game ends
};

// Watches a picture while the child works on it: it looks done once its look
// changed and then stayed the same for `calm` looks in a row (a player keeps on
// until nothing more happens), when nothing changed in `patience` looks, or when
// it is no longer drawn.
class LooksDone {
public:
    LooksDone(engine::Ref<engine::Component> watched, std::string_view picture, int calm, int patience);
    bool operator()();  // one look

private:
    engine::Ref<engine::Component> watched_;
    std::string_view picture_;  // the pictures it watches, by the beginning of their names
    int calm_;
    int patience_;
    std::uint64_t look_;
    bool changed_ = false;
    int same_ = 0;
};

// How long something has looked the same and stood in the same place (a panel
// done growing, a pizza served); one look a frame.
class StillFor {
public:
    float Seconds(const engine::Component& component);

private:
    const engine::Component* seen_ = nullptr;
    std::uint64_t look_ = 0;
    engine::Rect bounds_;
    float since_ = 0.0f;
};

// Whether the pictures of `filling` spread over at least `share` of the width of
// the `base` picture of the same thing (sauce over the pizza, batter in the iron).
bool Fills(const engine::Component& what, std::string_view filling, std::string_view base, float share);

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
    // Something it tried lately and that did not follow, or a tool it finished
    // with: it leaves it alone a while.
    bool SetAside(const engine::Component* what) const;

private:
    engine::Task<> RunPlanAsync(engine::CancellationToken token);
    engine::Task<> ChooseInMenuAsync(int pizza, engine::CancellationToken token);
    engine::Task<> LetTheMonkeyPlayAsync(engine::CancellationToken token);
    engine::Task<> BackToTheGameAsync(engine::Scene game, engine::CancellationToken token);
    engine::Task<> PlayGameAsync(engine::CancellationToken token);
    void StartGame();  // forgets what it did in the game before
    bool NoteStage();  // true when a stage other than the last one shows
    engine::Task<> LeaveGameAsync(EndChoice choice, engine::CancellationToken token);
    engine::Task<> PressHomeAsync(engine::CancellationToken token);
    // The restless child's home and skip presses (RestlessPlay.cpp).
    bool WantsToBeRestless() const;
    engine::Task<> BeRestlessAsync(engine::CancellationToken token);
    // Each stage's "what is there to do now?" is a plain look over the eyes (no
    // coroutine, so the idle frames cost nothing); a coroutine starts only for a
    // move it found.
    enum class Move {
        None, Ingredient, Stir, Choose, Roll, TearBasil, Cut, ToBoard, SauceIngredient, StirSauce, SpoonSauce,
        Grate, SpoonBatter, Sprinkle, FacePart, DecorateFirst, DecorateSecond, Bite
    };
    struct NextMove {
        Move move = Move::None;
        engine::Ref<engine::Component> what;  // what it will touch
        explicit operator bool() const { return move != Move::None; }
    };
    NextMove SeeNextMove();
    // False when the move came to nothing (what it tried did not follow the finger).
    engine::Task<bool> MakeMoveAsync(NextMove next, engine::CancellationToken token);

    // The preparation stage (SimulatedChild.cpp).
    NextMove SeePreparation();
    engine::Task<bool> PourIngredientAsync(engine::Ref<engine::Component> ingredient, engine::CancellationToken token);
    engine::Task<bool> StirAsync(engine::Ref<engine::Component> stirrer, engine::CancellationToken token);
    // The dough stage and the flavour choice (DoughStagePlay.cpp).
    NextMove SeeDoughStage();
    static bool ChoiceShown();  // a shape or flavour panel is drawn
    engine::Task<bool> ChooseOnPanelAsync(engine::Ref<engine::Component> panel, engine::CancellationToken token);
    engine::Task<bool> RollDoughAsync(engine::Ref<engine::Component> pin, engine::CancellationToken token);
    // The cutting stage (CuttingStagePlay.cpp).
    NextMove SeeCuttingStage();
    engine::Task<bool> TearBasilAsync(engine::Ref<engine::Component> leaf, engine::CancellationToken token);
    engine::Task<bool> CutAsync(engine::Ref<engine::Component> ingredient, engine::CancellationToken token);
    engine::Task<bool> DragToBoardAsync(engine::Ref<engine::Component> ingredient, engine::CancellationToken token);
    // The final stage (SimulatedChild.cpp).
    NextMove SeeFinalStage();
    engine::Task<bool> DecorateAsync(bool first, engine::CancellationToken token);
    engine::Task<bool> BiteAsync(engine::Ref<engine::Component> pizza, engine::CancellationToken token);
    // The face stage (FaceStagePlay.cpp).
    NextMove SeeFaceStage();
    engine::Task<bool> PlaceFacePartAsync(engine::Ref<engine::Component> part, engine::CancellationToken token);
    // The sauce stage (SauceStagePlay.cpp): ingredients, stirring, spoon, grater.
    NextMove SeeSauceStage();
    engine::Task<bool> AddSauceIngredientAsync(engine::Ref<engine::Component> ingredient, engine::CancellationToken token);
    engine::Task<bool> StirSauceAsync(engine::Ref<engine::Component> stirrer, engine::CancellationToken token);
    engine::Task<bool> SpoonAsync(engine::Ref<engine::Component> spoon, engine::CancellationToken token);
    engine::Task<bool> GrateAsync(engine::Ref<engine::Component> grater, engine::CancellationToken token);
    engine::Task<bool> RubGraterAsync(engine::Ref<engine::Component> grater, engine::Vector2 centre, std::string saying,
                                      LooksDone done, engine::CancellationToken token);
    // The ice cream's own stages (IceCreamStagePlay.cpp): waffle batter, sprinkles.
    NextMove SeeIceCreamStages();
    engine::Task<bool> SpoonBatterAsync(engine::Ref<engine::Component> spoon, engine::CancellationToken token);
    engine::Task<bool> SprinkleAsync(engine::Ref<engine::Component> grater, engine::CancellationToken token);

    // Takes what lies at `at` and moves the finger a little along `nudge`: true
    // when its picture followed (the finger stays down at at + nudge); otherwise
    // it lets go and sets the thing aside for a while.
    engine::Task<bool> TakeAsync(engine::Ref<engine::Component> what, engine::Vector2 at, engine::Vector2 nudge,
                                 engine::CancellationToken token);
    // Whether an ingredient lies on the table to be taken: drawn on the screen, not
    // in the bowl (the pictures of what was poured in) and not set aside.
    bool OnTheTable(const engine::Component& ingredient, const std::optional<engine::Rect>& bowl) const;
    // Lifts an ingredient; once it follows, drops it on the outline that shows the
    // same thing (`where` goes into the transcript line).
    engine::Task<bool> DropOnOutlineAsync(engine::Ref<engine::Component> ingredient, std::string where,
                                          engine::CancellationToken token);
    // The outlines drawn now, and where the one for an ingredient's picture is.
    const std::vector<engine::Component*>& SeenOutlines();
    std::optional<engine::Vector2> OutlineFor(std::string_view picture);
    void SetAsideFor(engine::Ref<engine::Component> what, float seconds);
    // With the finger down at `from`, strokes to and fro between `from` and `to`
    // until `done` says so after a stroke or `strokes` strokes were made, then lets
    // go and leaves the tool a while.
    engine::Task<> RubAsync(engine::Ref<engine::Component> tool, engine::Vector2 from, engine::Vector2 to,
                                int framesPerStroke, int strokes, LooksDone done, engine::CancellationToken token);
    // Carries with a spoon from `from` to `to`, trip by trip, until `done`.
    struct Carry {
        std::string taking;    // said once it holds the spoon
        std::string finished;  // said as it lets go
        int trips;
        float spread;  // pixels the pours move sideways, trip by trip
        std::function<bool()> full = {};  // what it carries to looks full (else: until `done`)
    };
    engine::Task<bool> CarryWithSpoonAsync(engine::Ref<engine::Component> spoon, engine::Vector2 from,
                                           engine::Vector2 to, Carry carry, LooksDone done,
                                           engine::CancellationToken token);
    // A tool it has finished with stays where it was for a while: it leaves it.
    void PutDown(engine::Ref<engine::Component> tool);
    static bool Gone(const engine::Ref<engine::Component>& tool);
    // Watches something it let go until it lies still (or is gone) for a moment.
    engine::Task<> SettleAsync(engine::Ref<engine::Component> what, int maxFrames, engine::CancellationToken token);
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
    struct Refused {
        engine::Ref<engine::Component> what;
        float until;  // unscaled seconds
    };
    std::vector<Refused> refused_;
    std::vector<engine::Component*> outlines_;
    engine::Ref<engine::Component> cutBefore_;  // the ingredient it cut last
    StillFor servedPizza_;
    StillFor choicePanel_;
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
