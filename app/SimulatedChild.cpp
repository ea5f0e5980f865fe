#include "SimulatedChild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Eyes.h"
#include "RatePopupsChild.h"
#include "Touches.h"
#include "Runtime/Menu/LoadingScreen.h"
#include "Runtime/Menu/MenuPizzaIconView.h"
#include "Runtime/Menu/SceneNames.h"
#include "Runtime/Views/FinalStage/CanvasForBakeButton.h"
#include "Runtime/Views/FinalStage/DragItem.h"
#include "Runtime/Views/FinalStage/PizzaTap.h"
#include "Runtime/Views/FinalStage/VisualizationViewFinalStage.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/MuzzleStage/ShadowViewMuzzleStage.h"
#include "Runtime/Views/PreparingStage/PreparingStageBowl.h"
#include "Runtime/Views/PreparingStage/PreparingStageIngredient.h"
#include "Runtime/Views/PreparingStage/PreparingStageShadow.h"
#include "Runtime/Views/PreparingStage/PreparingStageStirrer.h"
#include "Runtime/Views/SauceStage/SauceStageShadow.h"
#include "Runtime/Views/SkipButton.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Time.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"

namespace runner {

using namespace engine;
using PizzaGame::Menu::LoadingScreen;
using PizzaGame::Menu::MenuPizzaIconView;
using PizzaGame::Views::SkipButton;
using PizzaGame::Views::FinalStage::CanvasForBakeButton;
using PizzaGame::Views::FinalStage::DragItem;
using PizzaGame::Views::FinalStage::PizzaTap;
using PizzaGame::Views::FinalStage::VisualizationViewFinalStage;
using PizzaGame::Views::MuzzleStage::ShadowViewMuzzleStage;
using PizzaGame::Views::PreparingStage::PreparingStageBowl;
using PizzaGame::Views::PreparingStage::PreparingStageIngredient;
using PizzaGame::Views::SauceStage::SauceStageShadow;
using PizzaGame::Views::PreparingStage::PreparingStageShadow;
using PizzaGame::Views::PreparingStage::PreparingStageStirrer;

namespace {

constexpr int kFinger = 0;
// Seconds with nothing the child knows how to do before it presses skip.
constexpr float kPatienceSeconds = 5.0f;
// How long the dreamy child waits for the hint hand before it plays on its own
// (the hand shows after a few seconds without progress, where a stage has one).
constexpr float kDreamySeconds = 12.0f;

using Touches::Fail;

bool LoadingShown() {
    for (LoadingScreen* screen : Eyes::Shown<LoadingScreen>())
        if (screen->IsShown()) return true;
    return false;
}

bool GameplayLoaded() {
    return SceneManager::GetSceneByName(PizzaGame::Menu::SceneNames::PizzaGameplay).isLoaded();
}

using Eyes::FirstShown;

const char* Describe(EndChoice choice) {
    switch (choice) {
        case EndChoice::Next: return "next";
        case EndChoice::Repeat: return "repeat";
        case EndChoice::Menu: return "back to the menu";
    }
    return "?";
}

}  // namespace

SimulatedChild::SimulatedChild(Transcript& transcript, std::vector<PlayStep> plan, float monkeySeconds,
                               unsigned long long seed)
    : transcript_(transcript),
      plan_(std::move(plan)),
      monkeySeconds_(monkeySeconds),
      monkey_(transcript, seed ^ 0x6d6f6e6b6579ull),
      seed_(seed),
      follower_(transcript) {
    refused_.reserve(16);
}

SimulatedChild::~SimulatedChild() = default;

Task<> SimulatedChild::PlayAsync(CancellationToken token) {
    try {
        co_await RunPlanAsync(token);
        finished_ = true;
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        failure_ = error.what();
    }
}

Task<> SimulatedChild::RunPlanAsync(CancellationToken token) {
    std::function<bool()> menuShown = [] { return !Eyes::Shown<MenuPizzaIconView>().empty() && !LoadingShown(); };
    co_await WaitForAsync(menuShown, 10.0f, "the menu", token);
    bool inMenu = true;
    for (std::size_t i = 0; i < plan_.size(); ++i) {
        const PlayStep step = plan_[i];
        mood_ = MoodOfGame(seed_, static_cast<int>(i));
        homePressed_ = false;
        transcript_.Say(std::string("the child is ") + Describe(mood_));
        if (inMenu) co_await ChooseInMenuAsync(step.pizza, token);
        pizza_ = step.pizza;
        monkeyLeft_ = monkeySeconds_;
        co_await PlayGameAsync(token);
        ++gamesPlayed_;
        const bool last = i + 1 == plan_.size();
        const EndChoice choice = last ? EndChoice::Menu : step.after;
        co_await LeaveGameAsync(choice, token);
        inMenu = choice == EndChoice::Menu;
    }
}

Task<> SimulatedChild::ChooseInMenuAsync(int pizza, CancellationToken token) {
    auto icons = Eyes::Shown<MenuPizzaIconView>();
    if (pizza < 0 || pizza >= static_cast<int>(icons.size()))
        Fail("the menu shows " + std::to_string(icons.size()) + " icons, not pizza " + std::to_string(pizza));
    Ref<MenuPizzaIconView> icon(icons[static_cast<std::size_t>(pizza)]);
    const float middleY = static_cast<float>(Screen::height()) * 0.5f;
    for (int swipe = 0;; ++swipe) {
        if (!icon || !icon->Button) Fail("the pizza icon went away");
        auto point = Eyes::ScreenPoint(*icon->Button);
        if (point && Eyes::OnScreen(*point, 150.0f)) {
            transcript_.Say("child taps pizza icon " + std::to_string(pizza));
            co_await TapPizzaIconAsync(transcript_, icon->Button, token);  // through the rating popups
            break;
        }
        if (swipe >= 12 || !point) Fail("pizza icon " + std::to_string(pizza) + " never came on screen");
        // Swipe the list towards the icon.
        const float width = static_cast<float>(Screen::width());
        const bool leftwards = point->x > width * 0.5f;
        Vector2 from(leftwards ? width * 0.7f : width * 0.3f, middleY);
        Vector2 to(leftwards ? width * 0.4f : width * 0.6f, middleY);
        transcript_.Say(std::string("child swipes the menu ") + (leftwards ? "left" : "right"));
        SimulatedInput::PressTouch(kFinger, from);
        co_await FramesAsync(1, token);
        for (int s = 1; s <= 10; ++s) {
            SimulatedInput::MoveTouch(kFinger, Vector2::Lerp(from, to, static_cast<float>(s) / 10.0f));
            co_await FramesAsync(1, token);
        }
        SimulatedInput::ReleaseTouch(kFinger);
        co_await FramesAsync(60, token);
    }
    std::function<bool()> entered = [] { return GameplayLoaded() && !LoadingShown(); };
    co_await WaitForAsync(entered, 10.0f, "the pizza's gameplay scene", token);
}

// The monkey plays a spell out of the game's share. When it left the game (home,
// or back on the end panel) the child chooses the pizza again from the menu.
Task<> SimulatedChild::LetTheMonkeyPlayAsync(CancellationToken token) {
    const float seconds = std::min(monkeyLeft_, monkey_.SpellSeconds());
    monkeyLeft_ -= seconds;
    char text[48];
    std::snprintf(text, sizeof text, "a monkey plays for %.1f s", static_cast<double>(seconds));
    transcript_.Say(text);
    const Scene game = SceneManager::GetSceneByName(PizzaGame::Menu::SceneNames::PizzaGameplay);
    std::function<bool()> inGame = [] { return GameplayLoaded(); };
    co_await monkey_.PlayAsync(seconds, inGame, token);
    transcript_.Say("the monkey is done, the child plays on");
    co_await BackToTheGameAsync(game, token);
}

// After a press that may have left `game` (the monkey's, or the child's own on a
// tool the monkey left under the home button): once the screen has settled it
// chooses the pizza again if the menu shows, and forgets the old game if a new
// one (home, next or repeat) is on.
Task<> SimulatedChild::BackToTheGameAsync(Scene game, CancellationToken token) {
    std::function<bool()> settled = [] { return !LoadingShown() && (GameplayLoaded() || !Eyes::Shown<MenuPizzaIconView>().empty()); };
    co_await WaitForAsync(settled, 10.0f, "the game or the menu", token);
    co_await FramesAsync(30, token);
    if (!GameplayLoaded()) co_await ChooseInMenuAsync(pizza_, token);
    // A new game (home, next or repeat was hit): nothing of the old one is done.
    if (SceneManager::GetSceneByName(PizzaGame::Menu::SceneNames::PizzaGameplay) != game) StartGame();
}

// The end panel is up: its next-level or repeat button is drawn.
static bool EndPanelShown() {
    for (CanvasForBakeButton* canvas : Eyes::Shown<CanvasForBakeButton>()) {
        const Button* next = canvas->NextLevelButton().get();
        const Button* repeat = canvas->RepeatButton().get();
        if ((next && Eyes::Drawn(*next)) || (repeat && Eyes::Drawn(*repeat))) return true;
    }
    return false;
}

void SimulatedChild::StartGame() {
    decorated_ = false;
    faceMissed_ = false;
    bites_ = 0;
    refused_.clear();
    cutBefore_ = nullptr;
    follower_.Forget();
    skipPressed_ = false;
    lastStage_.clear();
    stagesSeen_ = 0;
}

bool SimulatedChild::NoteStage() {
    const std::string_view stage = Eyes::ShownStage();
    if (stage.empty() || stage == lastStage_) return false;
    lastStage_ = stage;
    ++stagesSeen_;
    return true;
}

// A busy step: the stage's next move if the child sees one, else a frame's wait;
// after its patience with nothing to do it presses skip.
Task<> SimulatedChild::PlayGameAsync(CancellationToken token) {
    StartGame();
    float idleSince = Time::unscaledTime;
    bool ownWay = false;  // the dreamy child saw no hand and plays the next step itself
    while (!EndPanelShown()) {
        if (!GameplayLoaded()) {
            transcript_.Say("the game is gone");
            co_await BackToTheGameAsync({}, token);
            idleSince = Time::unscaledTime;
            continue;
        }
        if (monkeyLeft_ > 0.0f && monkey_.WantsToPlay()) {
            co_await LetTheMonkeyPlayAsync(token);
            idleSince = Time::unscaledTime;
            continue;
        }
        // The dreamy child's own way ends with the stage it began in.
        if (mood_ != ChildMood::Busy && NoteStage()) ownWay = false;
        if (mood_ == ChildMood::Restless && WantsToBeRestless()) {
            co_await BeRestlessAsync(token);
            idleSince = Time::unscaledTime;
            continue;
        }
        if (mood_ == ChildMood::Dreamy && !ownWay) {
            const bool followed = co_await follower_.FollowAsync(kDreamySeconds, token);
            idleSince = Time::unscaledTime;
            ownWay = !followed;
            if (followed) continue;
        }
        if (const NextMove next = SeeNextMove()) {
            const bool moved = co_await MakeMoveAsync(next, token);
            if (moved) {
                idleSince = Time::unscaledTime;
                ownWay = false;
                continue;
            }
        }
        co_await FramesAsync(1, token);
        if (Time::unscaledTime - idleSince < kPatienceSeconds) continue;
        auto* skip = FirstShown<SkipButton>();
        if (skip && Eyes::CanPress(skip->Value.get())) {
            transcript_.Say("child does not know this stage and presses skip");
            co_await TapAsync(*Eyes::DrawnCentre(*skip->Value), token);
        }
        idleSince = Time::unscaledTime;
    }
}

SimulatedChild::NextMove SimulatedChild::SeeNextMove() {
    // A choice panel over the table is answered first: the table waits under it.
    if (ChoiceShown()) return SeeDoughStage();
    if (NextMove next = SeePreparation()) return next;
    if (NextMove next = SeeDoughStage()) return next;
    if (NextMove next = SeeCuttingStage()) return next;
    if (NextMove next = SeeSauceStage()) return next;
    if (NextMove next = SeeIceCreamStages()) return next;
    if (NextMove next = SeeFaceStage()) return next;
    return SeeFinalStage();
}

Task<bool> SimulatedChild::MakeMoveAsync(NextMove next, CancellationToken token) {
    // Named results: GCC 12 mishandles a co_await inside a co_return.
    Ref<Component> what = next.what;
    bool done = false;
    switch (next.move) {
        case Move::None: break;
        case Move::Ingredient: done = co_await PourIngredientAsync(what, token); break;
        case Move::Stir: done = co_await StirAsync(what, token); break;
        case Move::Choose: done = co_await ChooseOnPanelAsync(what, token); break;
        case Move::Roll: done = co_await RollDoughAsync(what, token); break;
        case Move::TearBasil: done = co_await TearBasilAsync(what, token); break;
        case Move::Cut: done = co_await CutAsync(what, token); break;
        case Move::ToBoard: done = co_await DragToBoardAsync(what, token); break;
        case Move::SauceIngredient: done = co_await AddSauceIngredientAsync(what, token); break;
        case Move::StirSauce: done = co_await StirSauceAsync(what, token); break;
        case Move::SpoonSauce: done = co_await SpoonAsync(what, token); break;
        case Move::Grate: done = co_await GrateAsync(what, token); break;
        case Move::SpoonBatter: done = co_await SpoonBatterAsync(what, token); break;
        case Move::Sprinkle: done = co_await SprinkleAsync(what, token); break;
        case Move::FacePart: done = co_await PlaceFacePartAsync(what, token); break;
        case Move::DecorateFirst: done = co_await DecorateAsync(true, token); break;
        case Move::DecorateSecond: done = co_await DecorateAsync(false, token); break;
        case Move::Bite: done = co_await BiteAsync(what, token); break;
    }
    co_return done;
}

Task<> SimulatedChild::LeaveGameAsync(EndChoice choice, CancellationToken token) {
    if (EndPanelShown()) {
        auto* canvas = FirstShown<CanvasForBakeButton>();
        auto* end = FirstShown<VisualizationViewFinalStage>();
        Button* button = choice == EndChoice::Next     ? canvas->NextLevelButton().get()
                         : choice == EndChoice::Repeat ? canvas->RepeatButton().get()
                         : end                         ? end->BackButton.get()
                                                       : nullptr;
        if (!Eyes::CanPress(button)) Fail(std::string("the end panel's ") + Describe(choice) + " button cannot be pressed");
        transcript_.Say(std::string("child presses ") + Describe(choice) + " on the end panel");
        co_await TapAsync(*Eyes::DrawnCentre(*button), token);
        if (choice == EndChoice::Menu) {
            std::function<bool()> backInMenu = [] { return !GameplayLoaded() && !LoadingShown(); };
            co_await WaitForAsync(backInMenu, 10.0f, "the menu after the end panel", token);
        } else {
            std::function<bool()> reloaded = [] { return GameplayLoaded() && !LoadingShown() && !EndPanelShown(); };
            co_await WaitForAsync(reloaded, 10.0f, "the next game", token);
        }
        co_return;
    }
    if (choice != EndChoice::Menu) Fail(std::string("no end panel to press ") + Describe(choice) + " on");
    co_await PressHomeAsync(token);
}

Task<> SimulatedChild::PressHomeAsync(CancellationToken token) {
    auto* home = FirstShown<Views::HomeButton>();
    std::function<bool()> homeReady = [] {
        auto* button = FirstShown<Views::HomeButton>();
        return button && Eyes::CanPress(button->Button.get());
    };
    co_await WaitForAsync(homeReady, 5.0f, "the home button", token);
    home = FirstShown<Views::HomeButton>();
    transcript_.Say("child presses home");
    co_await TapAsync(*Eyes::DrawnCentre(*home->Button), token);
    std::function<bool()> backInMenu = [] { return !GameplayLoaded() && !LoadingShown(); };
    co_await WaitForAsync(backInMenu, 10.0f, "the menu after home", token);
}

// What the child does at any stage with things it takes: it tries.

namespace {

constexpr float kRetrySeconds = 1.0f;  // how long something that did not follow is left alone
constexpr int kLookFrames = 8;
// How long a tool it finished with is left alone: the stage takes it away
// meanwhile, or the child comes back to it before it loses patience.
constexpr float kDoneSeconds = 4.0f;          // frames it watches whether a picture follows the finger

// What the ingredients, face parts and their outlines show: "<kind>_<what>"
// ("Ingredient_Tomato" and "Outline_Tomato"; "SauceIngredient_Basil" and
// "SauceOutline_Basil"; "FacePart_Bear_Ears" and "FaceShadow_Bear_Ears"). An
// outline belongs to the thing whose picture names the same after the kind.
std::string_view WhatItShows(std::string_view picture) {
    const std::size_t cut = picture.find('_');
    return cut == std::string_view::npos ? std::string_view() : picture.substr(cut + 1);
}


// What the child calls a thing: what its picture shows ("the Egg" for
// "Ingredient_Egg"), or the picture's name when it shows no kind.
std::string NameOfPicture(std::string_view picture) {
    const std::string_view what = WhatItShows(picture);
    return "the " + std::string(what.empty() ? picture : what);
}

}  // namespace

LooksDone::LooksDone(Ref<Component> watched, std::string_view picture, int calm, int patience)
    : watched_(std::move(watched)),
      picture_(picture),
      calm_(calm),
      patience_(patience),
      look_(watched_ ? Eyes::LookOf(*watched_, picture_) : 0) {}

bool LooksDone::operator()() {
    if (!watched_ || !Eyes::Drawn(*watched_)) return true;
    const std::uint64_t look = Eyes::LookOf(*watched_, picture_);
    if (look != look_) {
        look_ = look;
        changed_ = true;
        same_ = 0;
        return false;
    }
    ++same_;
    return same_ >= (changed_ ? calm_ : patience_);
}

std::optional<Vector2> SimulatedChild::OutlineFor(std::string_view picture) {
    const std::string_view what = WhatItShows(picture);
    if (what.empty()) return std::nullopt;
    for (Component* outline : SeenOutlines())
        if (WhatItShows(Eyes::Picture(*outline)) == what) return Eyes::DrawnCentre(*outline);
    return std::nullopt;
}

void SimulatedChild::SetAsideFor(Ref<Component> what, float seconds) {
    std::erase_if(refused_, [](const Refused& refused) { return !refused.what || Time::unscaledTime >= refused.until; });
    refused_.push_back({std::move(what), Time::unscaledTime + seconds});
}

float StillFor::Seconds(const Component& component) {
    const std::uint64_t look = Eyes::LookOf(component);
    const auto bounds = Eyes::DrawnBounds(component);
    const Rect now = bounds ? *bounds : Rect();
    const bool same = seen_ == &component && look == look_ && std::fabs(now.x - bounds_.x) <= 0.5f &&
                      std::fabs(now.y - bounds_.y) <= 0.5f && std::fabs(now.width - bounds_.width) <= 0.5f &&
                      std::fabs(now.height - bounds_.height) <= 0.5f;
    if (!same) {
        seen_ = &component;
        look_ = look;
        bounds_ = now;
        since_ = Time::unscaledTime;
    }
    return bounds ? Time::unscaledTime - since_ : 0.0f;
}

bool Fills(const Component& what, std::string_view filling, std::string_view base, float share) {
    auto inside = Eyes::DrawnBounds(what, filling);
    auto whole = Eyes::DrawnBounds(what, base);
    return inside && whole && inside->width >= share * whole->width;
}

bool SimulatedChild::SetAside(const Component* what) const {
    for (const Refused& refused : refused_)
        if (refused.what.get() == what && Time::unscaledTime < refused.until) return true;
    return false;
}

Task<bool> SimulatedChild::TakeAsync(Ref<Component> what, Vector2 at, Vector2 nudge, CancellationToken token) {
    auto before = what ? Eyes::DrawnCentre(*what) : std::nullopt;
    if (!before) co_return false;
    const std::uint64_t look = Eyes::LookOf(*what);
    const std::string picture(Eyes::Picture(*what));
    // Only what lies still can be taken; something on its way is looked at again soon.
    co_await FramesAsync(1, token);
    auto still = what ? Eyes::DrawnCentre(*what) : std::nullopt;
    if (!still || (*still - *before).magnitude() > 0.5f) {
        SetAsideFor(what, 0.3f);
        co_return false;
    }
    SimulatedInput::PressTouch(kFinger, at);
    co_await FramesAsync(1, token);
    co_await MoveFingerAsync(at, at + nudge, 3, token);
    // Taken when its picture comes a good part of the way along with the finger,
    // or changes to its held look (some parts show none while held).
    for (int frame = 0; frame < kLookFrames && what; ++frame) {
        auto now = Eyes::DrawnCentre(*what);
        if (!now || Eyes::LookOf(*what) != look) co_return true;
        if (Vector2::Dot(*now - *before, nudge) >= 0.25f * nudge.sqrMagnitude()) co_return true;
        co_await FramesAsync(1, token);
    }
    SimulatedInput::ReleaseTouch(kFinger);
    transcript_.Say("child tries " + NameOfPicture(picture) + " but it does not follow");
    SetAsideFor(what, kRetrySeconds);
    co_await FramesAsync(2, token);
    co_return false;
}

Task<> SimulatedChild::RubAsync(Ref<Component> tool, Vector2 from, Vector2 to, int framesPerStroke, int strokes,
                                LooksDone done, CancellationToken token) {
    for (int stroke = 0; stroke < strokes; ++stroke) {
        const bool out = stroke % 2 == 0;
        co_await MoveFingerAsync(out ? from : to, out ? to : from, framesPerStroke, token);
        if (done() || Gone(tool)) break;
    }
    SimulatedInput::ReleaseTouch(kFinger);
    PutDown(tool);
}

// The spoon carries in the round end at the top of its picture (3/8 of its
// height above the middle); the finger holds the middle.
Task<bool> SimulatedChild::CarryWithSpoonAsync(Ref<Component> spoon, Vector2 from, Vector2 to, Carry carry,
                                               LooksDone done, CancellationToken token) {
    auto picture = spoon ? Eyes::DrawnBounds(*spoon) : std::nullopt;
    if (!picture) co_return false;
    const Vector2 grip = *Eyes::Centre(picture);
    const Vector2 reach(0.0f, picture->height * 0.375f);
    const Vector2 dip = from - reach;
    const Vector2 nudge = (dip - grip).normalized() * 30.0f;
    const bool taken = co_await TakeAsync(spoon, grip, nudge, token);
    if (!taken) co_return false;
    transcript_.Say(carry.taking);
    Vector2 at = grip + nudge;
    for (int trip = 0; trip < carry.trips; ++trip) {
        co_await MoveFingerAsync(at, dip, 20, token);
        co_await FramesAsync(15, token);
        const Vector2 pour = to - reach + Vector2(carry.spread * static_cast<float>(trip % 3 - 1), 0.0f);
        co_await MoveFingerAsync(dip, pour, 25, token);
        co_await FramesAsync(15, token);
        at = pour;
        if ((carry.full && carry.full()) || done() || Gone(spoon)) break;
    }
    SimulatedInput::ReleaseTouch(kFinger);
    PutDown(spoon);
    transcript_.Say(carry.finished);
    co_await FramesAsync(30, token);
    co_return true;
}

// The stage took the tool away (a player stops when it is gone from under the finger).
bool SimulatedChild::Gone(const Ref<Component>& tool) { return !tool || !Eyes::Drawn(*tool); }

void SimulatedChild::PutDown(Ref<Component> tool) { SetAsideFor(std::move(tool), kDoneSeconds); }

Task<> SimulatedChild::SettleAsync(Ref<Component> what, int maxFrames, CancellationToken token) {
    StillFor still;
    for (int frame = 0; frame < maxFrames && what && Eyes::Drawn(*what); ++frame) {
        if (still.Seconds(*what) >= 0.2f) break;
        co_await FramesAsync(1, token);
    }
}

Task<> SimulatedChild::MoveFingerAsync(Vector2 from, Vector2 to, int steps, CancellationToken token) {
    for (int s = 1; s <= steps; ++s) {
        SimulatedInput::MoveTouch(kFinger, Vector2::Lerp(from, to, static_cast<float>(s) / static_cast<float>(steps)));
        co_await FramesAsync(1, token);
    }
}

// An ingredient on the table to pick up and drop onto its outline, or else the
// stirrer to stir the dough with.
bool SimulatedChild::OnTheTable(const Component& ingredient, const std::optional<Rect>& bowl) const {
    auto at = Eyes::DrawnCentre(ingredient);
    return at && Eyes::OnScreen(*at) && !Eyes::Inside(bowl, *at) && !SetAside(&ingredient);
}

SimulatedChild::NextMove SimulatedChild::SeePreparation() {
    const PreparingStageBowl* bowl = FirstShown<PreparingStageBowl>();
    const auto inBowl = bowl ? Eyes::DrawnBounds(*bowl) : std::nullopt;
    for (PreparingStageIngredient* ingredient : Eyes::Shown<PreparingStageIngredient>())
        if (OnTheTable(*ingredient, inBowl)) return {Move::Ingredient, Ref<Component>(ingredient)};
    for (PreparingStageStirrer* stirrer : Eyes::Shown<PreparingStageStirrer>())
        if (bowl && Eyes::Drawn(*stirrer) && !SetAside(stirrer)) return {Move::Stir, Ref<Component>(stirrer)};
    return {};
}

const std::vector<Component*>& SimulatedChild::SeenOutlines() {
    outlines_.clear();
    for (PreparingStageShadow* shadow : Eyes::Shown<PreparingStageShadow>())
        if (Eyes::Drawn(*shadow)) outlines_.push_back(shadow);
    for (SauceStageShadow* shadow : Eyes::Shown<SauceStageShadow>())
        if (Eyes::Drawn(*shadow)) outlines_.push_back(shadow);
    for (ShadowViewMuzzleStage* shadow : Eyes::Shown<ShadowViewMuzzleStage>())
        if (Eyes::Drawn(*shadow)) outlines_.push_back(shadow);
    return outlines_;
}

// Lifts the ingredient; once it follows, looks for the outline that shows the
// same thing and drops it there.
Task<bool> SimulatedChild::PourIngredientAsync(Ref<Component> ingredient, CancellationToken token) {
    co_return co_await DropOnOutlineAsync(ingredient, "", token);
}

Task<bool> SimulatedChild::DropOnOutlineAsync(Ref<Component> ingredient, std::string where, CancellationToken token) {
    auto start = ingredient ? Eyes::DrawnCentre(*ingredient) : std::nullopt;
    if (!start) co_return false;
    const std::string picture(Eyes::Picture(*ingredient));
    const Vector2 lifted = *start + Vector2(0.0f, 36.0f);
    const bool taken = co_await TakeAsync(ingredient, *start, lifted - *start, token);
    if (!taken) co_return false;
    // The outline shows once the ingredient is lifted.
    std::optional<Vector2> target;
    for (int wait = 0; wait < 30 && !target; ++wait) {
        target = OutlineFor(picture);
        if (!target) co_await FramesAsync(1, token);
    }
    co_await MoveFingerAsync(lifted, target ? *target : *start, 15, token);
    co_await FramesAsync(10, token);  // let the ingredient catch up with the finger
    SimulatedInput::ReleaseTouch(kFinger);
    const std::string name(WhatItShows(picture));
    transcript_.Say("child drags " + name + (target ? where + " onto its outline" : " but sees no outline"));
    // It watches the ingredient pour in (and go) before it takes the next.
    co_await FramesAsync(20, token);
    for (int frame = 0; frame < 90 && target && ingredient && Eyes::Drawn(*ingredient); ++frame)
        co_await FramesAsync(1, token);
    co_return true;
}

// Stirs sideways across the bowl until the dough in it stops changing, then lets go.
Task<bool> SimulatedChild::StirAsync(Ref<Component> stirrer, CancellationToken token) {
    const PreparingStageBowl* bowl = FirstShown<PreparingStageBowl>();
    auto start = stirrer ? Eyes::DrawnCentre(*stirrer) : std::nullopt;
    auto across = bowl ? Eyes::DrawnBounds(*bowl) : std::nullopt;
    if (!start || !across) co_return false;
    const Vector2 left(across->x + across->width * 0.15f, start->y);
    const Vector2 right(across->x + across->width * 0.85f, start->y);
    // It tries the stirrer towards the side with more room: one pushed to the end
    // of its way cannot follow any further that way.
    const Vector2 roomier = std::abs(right.x - start->x) >= std::abs(left.x - start->x) ? right : left;
    const Vector2 nudge = (roomier - *start).normalized() * 30.0f;
    const bool taken = co_await TakeAsync(stirrer, *start, nudge, token);
    if (!taken) co_return false;
    transcript_.Say("child stirs the dough");
    const Vector2 at = *start + nudge;
    co_await MoveFingerAsync(at, left, 8, token);
    LooksDone mixed(Ref<Component>(const_cast<PreparingStageBowl*>(bowl)), "Dough", 2, 12);
    co_await RubAsync(stirrer, left, right, 12, 24, mixed, token);
    co_await FramesAsync(30, token);
    co_return true;
}

// The decorating, baking and biting of the final stage: toppings from the first
// panel (one dropped beside the pizza), next, toppings from the second panel,
// bake; once the pizza is served and lies still, a few bites.
SimulatedChild::NextMove SimulatedChild::SeeFinalStage() {
    CanvasForBakeButton* canvas = FirstShown<CanvasForBakeButton>();
    if (!canvas || EndPanelShown()) return {};
    if (!decorated_) {
        if (Eyes::CanPress(canvas->NextButton().get())) return {Move::DecorateFirst, {}};
        if (Eyes::CanPress(canvas->BakeButton().get())) return {Move::DecorateSecond, {}};
        return {};
    }
    if (bites_ >= 4) return {};
    PizzaTap* pizza = FirstShown<PizzaTap>();
    if (!pizza) return {};
    // Served: baked and cut, it lies still and looks the same for half a second.
    if (!Eyes::ShowsPicture(*pizza, "_CutLines") || servedPizza_.Seconds(*pizza) < 0.5f || SetAside(pizza)) return {};
    return {Move::Bite, Ref<Component>(pizza)};
}

Task<bool> SimulatedChild::DecorateAsync(bool first, CancellationToken token) {
    CanvasForBakeButton* canvas = FirstShown<CanvasForBakeButton>();
    if (!canvas) co_return false;
    Ref<Button> button = first ? canvas->NextButton() : canvas->BakeButton();
    co_await PlaceToppingsAsync(first ? 3 : 2, first, token);
    if (!Eyes::CanPress(button.get())) co_return true;
    transcript_.Say(first ? "child presses next for the second toppings" : "child presses bake");
    co_await TapAsync(*Eyes::DrawnCentre(*button), token);
    if (first) co_await FramesAsync(60, token);
    else decorated_ = true;
    co_return true;
}

// Bites the pizza and listens for the crunch.
Task<bool> SimulatedChild::BiteAsync(Ref<Component> pizza, CancellationToken token) {
    auto point = pizza ? Eyes::DrawnCentre(*pizza) : std::nullopt;
    if (!point) co_return false;
    const int tapped = Time::frameCount;
    ++bites_;
    transcript_.Say("child bites the pizza (" + std::to_string(bites_) + ")");
    co_await TapAsync(*point + Vector2(30.0f * static_cast<float>(bites_ % 3) - 30.0f, 0.0f), token);
    co_await FramesAsync(30, token);
    if (Eyes::HeardSince(tapped, "Eating")) co_return true;
    --bites_;
    transcript_.Say("child hears no bite");
    SetAsideFor(pizza, 1.0f);
    co_return false;
}

// Pulls `count` topping buttons of the panel on screen onto the pizza, the last
// one beside it when `oneBeside`.
Task<> SimulatedChild::PlaceToppingsAsync(int count, bool oneBeside, CancellationToken token) {
    PizzaTap* pizza = FirstShown<PizzaTap>();
    auto centre = pizza ? Eyes::DrawnCentre(*pizza) : std::nullopt;
    if (!centre) co_return;
    for (int placed = 0; placed < count; ++placed) {
        DragItem* item = nullptr;
        std::optional<Vector2> from;
        for (DragItem* candidate : Eyes::Shown<DragItem>()) {
            auto point = Eyes::DrawnCentre(*candidate);
            if (point && Eyes::OnScreen(*point, 60.0f)) {
                item = candidate;
                from = point;
                break;
            }
        }
        if (!item) co_return;
        const bool beside = oneBeside && placed == count - 1;
        const float angle = static_cast<float>(placed) * 2.1f;
        Vector2 to = beside ? Vector2(centre->x - 600.0f, 150.0f)
                            : *centre + Vector2(150.0f * std::cos(angle), 150.0f * std::sin(angle));
        transcript_.Say(std::string("child drags a topping ") + (beside ? "beside the pizza" : "onto the pizza"));
        co_await DragAsync(*from, to, 20, token);
        co_await FramesAsync(30, token);
    }
}

Task<> SimulatedChild::DragAsync(Vector2 from, Vector2 to, int steps, CancellationToken token) {
    SimulatedInput::PressTouch(kFinger, from);
    co_await FramesAsync(2, token);
    for (int s = 1; s <= steps; ++s) {
        SimulatedInput::MoveTouch(kFinger, Vector2::Lerp(from, to, static_cast<float>(s) / static_cast<float>(steps)));
        co_await FramesAsync(1, token);
    }
    co_await FramesAsync(10, token);
    SimulatedInput::ReleaseTouch(kFinger);
    co_await FramesAsync(2, token);
}

Task<> SimulatedChild::TapAsync(Vector2 point, CancellationToken token) {
    SimulatedInput::PressTouch(kFinger, point);
    co_await FramesAsync(3, token);
    SimulatedInput::ReleaseTouch(kFinger);
    co_await FramesAsync(2, token);
}

Task<> SimulatedChild::FramesAsync(int frames, CancellationToken token) { return Touches::Frames(frames, token); }

Task<> SimulatedChild::WaitForAsync(std::function<bool()> condition, float seconds, std::string what,
                                    CancellationToken token) {
    return Touches::WaitFor(std::move(condition), seconds, std::move(what), token);
}

}  // namespace runner
