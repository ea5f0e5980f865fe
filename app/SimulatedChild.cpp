#include "SimulatedChild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Eyes.h"
#include "RatePopupsChild.h"
#include "Runtime/Menu/LoadingScreen.h"
#include "Runtime/Menu/MenuPizzaIconView.h"
#include "Runtime/Menu/SceneNames.h"
#include "Runtime/Views/FinalStage/CanvasForBakeButton.h"
#include "Runtime/Views/FinalStage/DragItem.h"
#include "Runtime/Views/FinalStage/PizzaTap.h"
#include "Runtime/Views/FinalStage/VisualizationViewFinalStage.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/PreparingStage/PreparingStageIngredient.h"
#include "Runtime/Views/PreparingStage/PreparingStageShadow.h"
#include "Runtime/Views/PreparingStage/PreparingStageStirrer.h"
#include "Runtime/Views/SkipButton.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Time.h"
#include "engine/input/SimulatedInput.h"
#include "engine/physics2d/Collider2D.h"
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
using PizzaGame::Views::PreparingStage::PreparingStageIngredient;
using PizzaGame::Views::PreparingStage::PreparingStageShadow;
using PizzaGame::Views::PreparingStage::PreparingStageStirrer;

namespace {

constexpr int kFinger = 0;
// Seconds with nothing the child knows how to do before it presses skip.
constexpr float kPatienceSeconds = 5.0f;
// How long the dreamy child waits for the hint hand before it plays on its own
// (the hand shows after a few seconds without progress, where a stage has one).
constexpr float kDreamySeconds = 12.0f;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

bool LoadingShown() {
    for (LoadingScreen* screen : Eyes::Shown<LoadingScreen>())
        if (screen->IsShown()) return true;
    return false;
}

bool GameplayLoaded() {
    return SceneManager::GetSceneByName(PizzaGame::Menu::SceneNames::PizzaGameplay).isLoaded();
}

template <class T>
T* FirstShown() {
    auto shown = Eyes::Shown<T>();
    return shown.empty() ? nullptr : shown.front();
}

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
      monkey_(seed ^ 0x6d6f6e6b6579ull),
      seed_(seed),
      follower_(transcript) {
    // The child hears the game say that the last stage is over.
    sink_ = Debug::AddSink([this](const LogEntry& entry) {
        if (entry.type == LogType::Log && entry.message == "End Game") endGameLogged_ = true;
    });
}

SimulatedChild::~SimulatedChild() { Debug::RemoveSink(sink_); }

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
    std::function<bool()> settled = [] { return !LoadingShown() && (GameplayLoaded() || !Eyes::Shown<MenuPizzaIconView>().empty()); };
    co_await WaitForAsync(settled, 10.0f, "the game or the menu after the monkey", token);
    co_await FramesAsync(30, token);
    if (!GameplayLoaded()) co_await ChooseInMenuAsync(pizza_, token);
    // A new game (home, next or repeat was hit): nothing of the old one is done.
    if (SceneManager::GetSceneByName(PizzaGame::Menu::SceneNames::PizzaGameplay) != game) StartGame();
}

static bool EndPanelShown() {
    for (CanvasForBakeButton* canvas : Eyes::Shown<CanvasForBakeButton>())
        if (canvas->EndGamePanelShown()) return true;
    return false;
}

void SimulatedChild::StartGame() {
    endGameLogged_ = false;
    decorated_ = false;
    faceMissed_ = false;
    bites_ = 0;
    follower_.Forget();
    skipPressed_ = false;
    lastStage_.clear();
    stagesSeen_ = 0;
}

bool SimulatedChild::NoteStage() {
    std::string stage = Eyes::ShownStage();
    if (stage.empty() || stage == lastStage_) return false;
    lastStage_ = std::move(stage);
    ++stagesSeen_;
    return true;
}

Task<> SimulatedChild::PlayGameAsync(CancellationToken token) {
    StartGame();
    float idleSince = Time::unscaledTime;
    bool ownWay = false;  // the dreamy child saw no hand and plays the next step itself
    while (!EndPanelShown() && !(endGameLogged_ && Eyes::Shown<CanvasForBakeButton>().empty())) {
        if (monkeyLeft_ > 0.0f && monkey_.WantsToPlay()) {
            co_await LetTheMonkeyPlayAsync(token);
            idleSince = Time::unscaledTime;
            continue;
        }
        // The dreamy child's own way ends with the stage it began in.
        if (mood_ != ChildMood::Busy && NoteStage()) ownWay = false;
        if (mood_ == ChildMood::Restless) {
            const bool pressed = co_await BeRestlessAsync(token);
            if (pressed) {
                idleSince = Time::unscaledTime;
                continue;
            }
        }
        if (mood_ == ChildMood::Dreamy && !ownWay) {
            const bool followed = co_await follower_.FollowAsync(kDreamySeconds, token);
            idleSince = Time::unscaledTime;
            ownWay = !followed;
            if (followed) continue;
        }
        if (co_await PlayPreparationAsync(token) || co_await PlayDoughStageAsync(token) ||
            co_await PlayCuttingStageAsync(token) || co_await PlaySauceStageAsync(token) ||
            co_await PlayIceCreamStagesAsync(token) || co_await PlayFaceStageAsync(token) ||
            co_await PlayFinalStageAsync(token)) {
            idleSince = Time::unscaledTime;
            ownWay = false;
            continue;
        }
        co_await FramesAsync(1, token);
        if (Time::unscaledTime - idleSince < kPatienceSeconds) continue;
        auto* skip = FirstShown<SkipButton>();
        if (skip && Eyes::CanPress(skip->Value.get())) {
            transcript_.Say("child does not know this stage and presses skip");
            co_await TapAsync(*Eyes::ScreenPoint(*skip->Value), token);
        }
        idleSince = Time::unscaledTime;
    }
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
        co_await TapAsync(*Eyes::ScreenPoint(*button), token);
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
    co_await TapAsync(*Eyes::ScreenPoint(*home->Button), token);
    std::function<bool()> backInMenu = [] { return !GameplayLoaded() && !LoadingShown(); };
    co_await WaitForAsync(backInMenu, 10.0f, "the menu after home", token);
}

// Drags the first ingredient it can pick up onto its outline, or stirs the
// dough once the stirrer is there. False when there is nothing of this stage to do.
Task<bool> SimulatedChild::PlayPreparationAsync(CancellationToken token) {
    for (PreparingStageIngredient* found : Eyes::Shown<PreparingStageIngredient>()) {
        // Only what lies still on the table can be picked up.
        auto* collider = found->GetComponent<Collider2D>();
        if (!found->CanBeDragged || found->InDrag || !collider || !collider->enabled()) continue;
        auto start = Eyes::ScreenPoint(*found);
        if (!start || !Eyes::OnScreen(*start)) continue;
        Ref<PreparingStageIngredient> ingredient(found);
        const std::string id = found->Id;
        SimulatedInput::PressTouch(kFinger, *start);
        co_await FramesAsync(1, token);
        for (int s = 1; s <= 3; ++s) {
            SimulatedInput::MoveTouch(kFinger, *start + Vector2(0.0f, 12.0f * static_cast<float>(s)));
            co_await FramesAsync(1, token);
        }
        // The outline shows once the ingredient is lifted.
        std::optional<Vector2> target;
        for (int wait = 0; wait < 30 && !target; ++wait) {
            for (PreparingStageShadow* shadow : Eyes::Shown<PreparingStageShadow>())
                if (shadow->Id == id) target = Eyes::ScreenPoint(*shadow);
            if (!target) co_await FramesAsync(1, token);
        }
        const Vector2 from = *start + Vector2(0.0f, 36.0f);
        const Vector2 to = target ? *target : *start;
        for (int s = 1; s <= 15; ++s) {
            SimulatedInput::MoveTouch(kFinger, Vector2::Lerp(from, to, static_cast<float>(s) / 15.0f));
            co_await FramesAsync(1, token);
        }
        co_await FramesAsync(10, token);  // let the item catch up with the finger
        SimulatedInput::ReleaseTouch(kFinger);
        transcript_.Say("child drags " + id + (target ? " onto its outline" : " but sees no outline"));
        co_await FramesAsync(20, token);
        co_return true;
    }
    co_return co_await StirAsync(token);
}

// Stirs sideways between the stirrer's bounds, then lets go.
Task<bool> SimulatedChild::StirAsync(CancellationToken token) {
    PreparingStageStirrer* found = nullptr;
    for (PreparingStageStirrer* stirrer : Eyes::Shown<PreparingStageStirrer>())
        if (stirrer->_collider2D && stirrer->_collider2D->enabled() && !stirrer->IsFollowing()) found = stirrer;
    if (!found) co_return false;
    auto start = Eyes::ScreenPoint(*found);
    Camera* camera = Camera::main();
    if (!start || !camera) co_return false;
    const float y = found->transform()->position().y;
    const float z = found->transform()->position().z;
    Vector3 leftWorld = camera->WorldToScreenPoint(Vector3(found->_leftDragBound, y, z));
    Vector3 rightWorld = camera->WorldToScreenPoint(Vector3(found->_rightDragBound, y, z));
    const Vector2 left(leftWorld.x, start->y);
    const Vector2 right(rightWorld.x, start->y);
    transcript_.Say("child stirs the dough");
    SimulatedInput::PressTouch(kFinger, *start);
    co_await FramesAsync(1, token);
    Vector2 at = *start;
    for (int stroke = 0; stroke < 12; ++stroke) {
        const Vector2 to = stroke % 2 == 0 ? right : left;
        for (int s = 1; s <= 12; ++s) {
            SimulatedInput::MoveTouch(kFinger, Vector2::Lerp(at, to, static_cast<float>(s) / 12.0f));
            co_await FramesAsync(1, token);
        }
        at = to;
    }
    SimulatedInput::ReleaseTouch(kFinger);
    co_await FramesAsync(30, token);
    co_return true;
}

// The decorating, baking and biting of the final stage: toppings from the first
// panel (one dropped beside the pizza), next, toppings from the second panel,
// bake; once the pizza is served, a few bites.
Task<bool> SimulatedChild::PlayFinalStageAsync(CancellationToken token) {
    CanvasForBakeButton* canvas = FirstShown<CanvasForBakeButton>();
    if (!canvas || EndPanelShown()) co_return false;
    if (!decorated_) {
        if (Eyes::CanPress(canvas->NextButton().get())) {
            co_await PlaceToppingsAsync(3, true, token);
            transcript_.Say("child presses next for the second toppings");
            co_await TapAsync(*Eyes::ScreenPoint(*canvas->NextButton()), token);
            co_await FramesAsync(60, token);
            co_return true;
        }
        if (Eyes::CanPress(canvas->BakeButton().get())) {
            co_await PlaceToppingsAsync(2, false, token);
            transcript_.Say("child presses bake");
            co_await TapAsync(*Eyes::ScreenPoint(*canvas->BakeButton()), token);
            decorated_ = true;
            co_return true;
        }
        co_return false;
    }
    // Served: bite it once it can be tapped.
    if (bites_ >= 4) co_return false;
    for (PizzaTap* pizza : Eyes::Shown<PizzaTap>()) {
        auto* tap = pizza->TapCollider().get();
        if (!tap || !tap->enabled() || !tap->gameObject()->activeInHierarchy()) continue;
        auto point = Eyes::ScreenPoint(*tap);
        if (!point) continue;
        ++bites_;
        transcript_.Say("child bites the pizza (" + std::to_string(bites_) + ")");
        co_await TapAsync(*point + Vector2(30.0f * static_cast<float>(bites_ % 3) - 30.0f, 0.0f), token);
        co_await FramesAsync(30, token);
        co_return true;
    }
    co_return false;
}

// Pulls `count` topping buttons of the panel on screen onto the pizza, the last
// one beside it when `oneBeside`.
Task<> SimulatedChild::PlaceToppingsAsync(int count, bool oneBeside, CancellationToken token) {
    PizzaTap* pizza = FirstShown<PizzaTap>();
    auto centre = pizza ? Eyes::ScreenPoint(*pizza) : std::nullopt;
    if (!centre) co_return;
    for (int placed = 0; placed < count; ++placed) {
        DragItem* item = nullptr;
        std::optional<Vector2> from;
        for (DragItem* candidate : Eyes::Shown<DragItem>()) {
            auto point = Eyes::ScreenPoint(*candidate);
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

// The frame wait itself, not a coroutine around it: the child waits every frame.
Task<> SimulatedChild::FramesAsync(int frames, CancellationToken token) {
    return DelayFrame(frames, PlayerLoopTiming::Update, token);
}

Task<> SimulatedChild::WaitForAsync(std::function<bool()> condition, float seconds, std::string what,
                                    CancellationToken token) {
    const float until = Time::unscaledTime + seconds;
    while (!condition()) {
        if (Time::unscaledTime > until) Fail("waited " + std::to_string(static_cast<int>(seconds)) + " s for " + what);
        co_await FramesAsync(1, token);
    }
}

}  // namespace runner
