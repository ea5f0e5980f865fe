/*
 * Drives animators frame by frame and checks which clip events fire, in which frame, and which
 * state the controller ends up in. Small helpers build clips with events and controllers with one
 * state per clip, and the fixture holds one object with an Animator and an EventLog that writes
 * event names and frame numbers into a shared list. The expected frames rest on 60 frames per
 * second, the first step being frame 1. Within a frame, scripts update first and the animator then
 * advances, fires events and takes transitions. Other tests cover parameters, disabling, clocks
 * and rejected input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/AnimationEventReceiver.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Calls = std::vector<std::string>;

// Writes "<event>@<frame>" for each animation event it was told to listen to.
class EventLog : public MonoBehaviour, public AnimationEventReceiver {
public:
    // The list is borrowed, not owned, and must outlive the component.
    explicit EventLog(Calls* calls) : calls_(calls) {}
    // The entry is written before the extra action runs, so it is there even when that action
    // switches the state or destroys this object. The handler captures copies of the list pointer,
    // the name and the action rather than the component.
    void Listen(const std::string& name, std::function<void()> then = nullptr) {
        RegisterAnimationEvent(name, [calls = calls_, name, then] {
            calls->push_back(name + "@" + std::to_string(Time::frameCount));
            if (then) then();
        });
    }

private:
    Calls* calls_;
};

// Lets a test run code from inside a frame's Update, ahead of the animator's own step. The
// callback may be swapped or cleared between frames.
class Script : public MonoBehaviour {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

struct EventAt {
    float time;
    std::string name;
};

// Event times are in seconds from the start of the clip, not fractions of its length.
AnimationClipRef Clip(const std::string& name, float length, bool loop = false, std::vector<EventAt> events = {}) {
    auto clip = AnimationClip::Create(name, length, loop);
    for (auto& e : events) {
        AnimationEvent event;
        event.time = e.time;
        event.functionName = e.name;
        clip->AddEvent(event);
    }
    return clip;
}

// One state per clip, named like it; the first is the default.
RuntimeAnimatorControllerRef ControllerOf(std::initializer_list<AnimationClipRef> clips) {
    auto controller = RuntimeAnimatorController::Create("Controller");
    for (auto& clip : clips) controller->AddState(clip->name(), clip);
    return controller;
}

class Animation : public ::testing::Test {
protected:
    // Members are built in this order and torn down in reverse. The list comes first so that it
    // outlives the EventLog writing to it, and the driver is ready before any object is made.
    Calls calls;
    FrameDriver driver;
    GameObject* go = GameObject::Create("Stirrer");
    Animator* animator = go->AddComponent<Animator>();
    EventLog* events = go->AddComponent<EventLog>(&calls);

    bool InState(const char* name) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); }
};

TEST_F(Animation, ClipEventFiresOnceInTheFrameItsTimeIsPassed) {
    animator->SetRuntimeAnimatorController(ControllerOf({Clip("Stir", 1.0f, false, {{0.5f, "OnStirEnd"}})}));
    events->Listen("OnStirEnd");
    // The event at 0.5 s falls in frame 30, since 30 / 60 = 0.5. The 120 frames last 2 s, twice
    // the clip's length, yet the event does not come again.
    driver.Step(120);
    EXPECT_THAT(calls, ElementsAre("OnStirEnd@30"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f, 1e-5f)
        << "a clip that does not loop holds its end while its time runs on";
}

TEST_F(Animation, LoopingClipFiresItsEventsAgainOnEveryLoop) {
    animator->SetRuntimeAnimatorController(
        ControllerOf({Clip("Idle", 0.5f, true, {{0.0f, "Begin"}, {0.25f, "Middle"}})}));
    events->Listen("Begin");
    events->Listen("Middle");
    // A loop lasts 30 frames. An event at time 0 fires in the very first frame and then whenever
    // the clip wraps, in frames 30 and 60, while the one at 0.25 s comes 15 frames into every
    // loop.
    driver.Step(75);
    EXPECT_THAT(calls, ElementsAre("Begin@1", "Middle@15", "Begin@30", "Middle@45", "Begin@60", "Middle@75"));
}

TEST_F(Animation, OneStepOverSeveralLoopsFiresEachEventOnce) {
    animator->SetRuntimeAnimatorController(ControllerOf({Clip("Idle", 0.5f, true, {{0.25f, "Middle"}})}));
    events->Listen("Middle");
    animator->SetEnabled(false);  // a manual step does not need the animator enabled
    // One step of 2 s runs through the 0.5 s clip four times and passes the event four times, but
    // it is reported once. The frame is 0 because the driver has not stepped yet.
    animator->Update(2.0f);
    EXPECT_THAT(calls, ElementsAre("Middle@0"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 4.0f);
}

// Each handler takes a different parameter type, and that type selects which field of the event it
// is given. A handler can also take the whole event or nothing at all.
class Typed : public MonoBehaviour, public AnimationEventReceiver {
public:
    float number = 0;
    int count = 0;
    std::string text;
    GameObject* target = nullptr;
    std::string fullEvent;
    int plain = 0;
    Typed() {
        RegisterAnimationEvent("Float", [this](float v) { number = v; });
        RegisterAnimationEvent("Int", [this](int v) { count = v; });
        RegisterAnimationEvent("Text", [this](const std::string& v) { text = v; });
        RegisterAnimationEvent("Target", [this](GameObject* v) { target = v; });
        RegisterAnimationEvent("Event", [this](const AnimationEvent& e) { fullEvent = e.functionName + e.stringParameter; });
        RegisterAnimationEvent("Plain", [this] { ++plain; });
    }
};

TEST_F(Animation, HandlersReceiveTheArgumentTheyTakeEvenWhenDisabled) {
    GameObject* other = GameObject::Create("Other");
    auto clip = AnimationClip::Create("Clip", 1.0f);
    // One event object is reused, so its fields pile up: by the time "Event" is added the string
    // is still "salt", which explains the expected "Eventsalt". This works only because the clip
    // keeps each event as it was when added.
    AnimationEvent e;
    e.functionName = "Float", e.floatParameter = 2.5f, clip->AddEvent(e);
    e.functionName = "Int", e.intParameter = 7, clip->AddEvent(e);
    e.functionName = "Text", e.stringParameter = "salt", clip->AddEvent(e);
    e.functionName = "Target", e.objectReferenceParameter = other, clip->AddEvent(e);
    e.functionName = "Event", clip->AddEvent(e);
    e.functionName = "Plain", clip->AddEvent(e);
    auto* typed = go->AddComponent<Typed>();
    // Disabling the component does not unregister its handlers, so its events must still arrive.
    typed->SetEnabled(false);
    animator->SetRuntimeAnimatorController(ControllerOf({clip}));
    // None of the events was given a time, and a single step delivers them all.
    driver.Step();
    EXPECT_EQ(typed->number, 2.5f);
    EXPECT_EQ(typed->count, 7);
    EXPECT_EQ(typed->text, "salt");
    EXPECT_EQ(typed->target, other);
    EXPECT_EQ(typed->fullEvent, "Eventsalt");
    EXPECT_EQ(typed->plain, 1);
}

// Its handler always throws, to show that one failing receiver is logged and does not cut off the
// rest.
class Thrower : public MonoBehaviour, public AnimationEventReceiver {
public:
    Thrower() {
        RegisterAnimationEvent("Boom", [] { throw InvalidOperationException("burnt"); });
    }
};

TEST_F(Animation, AnEventWithoutReceiverWarnsAndAThrowingHandlerDoesNotStopTheOthers) {
    driver.logs().ExpectErrors();
    // The thrower is added before the second log, and the log must still get the event after the
    // exception.
    go->AddComponent<Thrower>();
    auto* later = go->AddComponent<EventLog>(&calls);
    later->Listen("Boom");
    animator->SetRuntimeAnimatorController(ControllerOf({Clip("Clip", 1.0f, false, {{0.1f, "Boom"}, {0.2f, "Nobody"}})}));
    // The events are due in frames 6 and 12, so 15 frames cover both. The exception in frame 6
    // must not keep the warning about "Nobody" from coming later.
    driver.Step(15);
    EXPECT_THAT(calls, ElementsAre("Boom@6"));
    EXPECT_TRUE(driver.logs().Contains(LogType::Exception, "burnt"));
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "AnimationEvent 'Nobody' on animation 'Clip' has no receiver!"));
}

TEST_F(Animation, AReceiverThatPlaysOrDestroysTheAnimatorEndsTheStepSafely) {
    animator->SetRuntimeAnimatorController(
        ControllerOf({Clip("Clip", 1.0f, false, {{0.0f, "Switch"}, {0.0f, "After"}}), Clip("Other", 1.0f)}));
    // Both events are due at time 0 in the same step. Once the first handler has switched the
    // state, the remaining event belongs to a state already left, so "After" must not fire.
    events->Listen("Switch", [this] { animator->Play("Other"); });
    events->Listen("After");
    driver.Step();
    EXPECT_THAT(calls, ElementsAre("Switch@1"));
    EXPECT_TRUE(InState("Other"));

    calls.clear();
    // The handle reads false once the animator is destroyed, whereas the raw pointers keep their
    // old value. After the "Kill" step neither animator nor events nor go may be used.
    Ref<Animator> handle(animator);
    // A new controller starts in its own default state, so the first event is due in the next
    // frame, which is frame 2 because the count runs on.
    animator->SetRuntimeAnimatorController(ControllerOf({Clip("Clip", 1.0f, false, {{0.0f, "Kill"}, {0.0f, "After"}})}));
    events->Listen("Kill", [this] { Object::DestroyImmediate(go); });
    events->Listen("After");
    // Two more frames run after the object is gone, to show that nothing still calls into it.
    driver.Step(3);
    EXPECT_THAT(calls, ElementsAre("Kill@2"));
    EXPECT_FALSE(handle);
}

// "Show" can be entered from Idle alone, "Hide" from any state. No transition leads back to Idle,
// so a test has to call Play for that.
RuntimeAnimatorControllerRef ShowHideController() {
    auto controller = ControllerOf({Clip("Idle", 1.0f, true), Clip("Show", 0.5f), Clip("Hide", 0.5f)});
    controller->AddParameter("Show", AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Hide", AnimatorControllerParameterType::Trigger);
    controller->AddTransition("Idle", "Show").AddCondition(AnimatorConditionMode::If, 0, "Show");
    controller->AddAnyStateTransition("Hide").AddCondition(AnimatorConditionMode::If, 0, "Hide");
    return controller;
}

TEST_F(Animation, ATriggerSetInUpdateMovesToItsStateInThatFrameAndIsConsumed) {
    animator->SetRuntimeAnimatorController(ShowHideController());
    auto* script = GameObject::Create("Stage")->AddComponent<Script>();
    driver.Step(2);
    EXPECT_TRUE(InState("Idle"));

    // The trigger is set during Update and the state is checked after that same frame, which holds
    // only if the animator runs after the scripts. Setting it by hash here and reading it by name
    // below must reach the same parameter.
    script->onUpdate = [this] { animator->SetTrigger(Animator::StringToHash("Show")); };
    driver.Step();
    script->onUpdate = nullptr;
    EXPECT_TRUE(InState("Show"));
    EXPECT_FALSE(animator->GetBool("Show")) << "the transition consumed the trigger";

    animator->SetTrigger("Show");  // no transition from Show tests it: it stays set
    driver.Step(2);
    EXPECT_TRUE(InState("Show"));
    EXPECT_TRUE(animator->GetBool("Show"));
    animator->ResetTrigger("Show");
    EXPECT_FALSE(animator->GetBool("Show"));

    animator->SetTrigger("Hide");
    driver.Step();
    EXPECT_TRUE(InState("Hide")) << "from any state";

    // From Idle both transitions are open. The one from any state wins and uses up its own
    // trigger, and "Show" stays set because the Hide state has no transition that tests it.
    animator->Play("Idle");
    animator->SetTrigger("Show");
    animator->SetTrigger("Hide");
    driver.Step(2);
    EXPECT_TRUE(InState("Hide")) << "transitions from any state are checked first";
    EXPECT_TRUE(animator->GetBool("Show"));
}

TEST_F(Animation, AnExitTimeTransitionLeavesWhenTheClipEndsAfterItsLastEvent) {
    auto controller = ControllerOf({Clip("Appear", 0.5f, false, {{0.5f, "Appeared"}}), Clip("Idle", 1.0f, true)});
    controller->AddTransition("Appear", "Idle").WithExitTime(1.0f);
    animator->SetRuntimeAnimatorController(controller);
    // The handler adds a second entry of its own, naming the state at the moment of the event.
    events->Listen("Appeared", [this] { calls.push_back(InState("Appear") ? "still Appear" : "already Idle"); });
    // The clip lasts 30 frames, so after 29 the state is unchanged. In frame 30 both the event at
    // 0.5 s and the exit time 1.0 are due, and the event must come first, while Appear is still
    // current.
    driver.Step(29);
    EXPECT_TRUE(InState("Appear"));
    driver.Step();
    EXPECT_TRUE(InState("Idle"));
    EXPECT_THAT(calls, ElementsAre("Appeared@30", "still Appear"));
}

TEST_F(Animation, AnExitTimeBelowOneIsPassedOnceInEveryLoop) {
    auto controller = ControllerOf({Clip("Stir", 1.0f, true), Clip("Done", 1.0f)});
    controller->AddParameter("Ready", AnimatorControllerParameterType::Bool);
    // The exit time is a fraction of the clip and, below 1, is met again in each loop: at 0.5, 1.5
    // and so on. The condition has to hold in the frame that passes it.
    controller->AddTransition("Stir", "Done").WithExitTime(0.5f).AddCondition(AnimatorConditionMode::If, 0, "Ready");
    animator->SetRuntimeAnimatorController(controller);
    driver.Step(40);
    EXPECT_TRUE(InState("Stir")) << "Ready was false when 0.5 passed in frame 30";
    animator->SetBool("Ready", true);
    // 40 + 49 frames reach frame 89, one short of the next passing. Setting Ready in between is
    // not enough to leave at once.
    driver.Step(49);
    EXPECT_TRUE(InState("Stir"));
    driver.Step();
    EXPECT_TRUE(InState("Done")) << "at 1.5 s, frame 90";
}

TEST_F(Animation, ClipLengthsAreReadFromTheControllerAndTheCurrentState) {
    auto a = Clip("a", 0.5f);
    auto b = Clip("b", 1.25f, true);
    auto controller = RuntimeAnimatorController::Create("Knife");
    controller->AddState("A", a);
    controller->AddState("B", b);
    controller->AddState("AgainA", a);
    controller->AddState("Empty");
    animator->SetRuntimeAnimatorController(controller);

    // The list holds each clip once: "a" serves two states and "Empty" has no clip, so four states
    // give two clips.
    auto clips = animator->runtimeAnimatorController()->animationClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name(), "a");
    EXPECT_EQ(clips[1]->length(), 1.25f);

    // The start is a fraction of the clip, not seconds: 0.5 here means 0.625 s into 1.25 s. The
    // state is entered at once, so it can be read without stepping a frame.
    animator->Play("B", -1, 0.5f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("B"));
    // A state answers to its bare name and to the name with the layer in front.
    EXPECT_TRUE(info.IsName("Base Layer.B"));
    EXPECT_EQ(info.length, 1.25f);
    EXPECT_EQ(info.normalizedTime, 0.5f);
    EXPECT_TRUE(info.loop);
    ASSERT_EQ(animator->GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clip, b);

    animator->Play("Empty");
    EXPECT_THAT(animator->GetCurrentAnimatorClipInfo(0), IsEmpty());
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f) << "a state without a clip runs on 1 s";
}

TEST_F(Animation, PlayEntersAtOnceAndTheFrameOfEntryDoesNotCount) {
    animator->SetRuntimeAnimatorController(ControllerOf({Clip("Idle", 1.0f, true), Clip("Tap", 0.5f)}));
    auto* script = GameObject::Create("Hint")->AddComponent<Script>();
    driver.Step();
    // Play is called in Update, before the animator's turn in the same frame. That frame's time
    // must not be added to the new state, so it still stands at 0 afterwards.
    script->onUpdate = [this] { animator->Play("Tap"); };
    driver.Step();
    script->onUpdate = nullptr;
    EXPECT_TRUE(InState("Tap"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // 15 frames are 0.25 s, half of the 0.5 s clip.
    driver.Step(15);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);

    // An unknown state name leaves the current state alone and logs a warning instead of throwing.
    animator->Play("Missing");
    EXPECT_TRUE(InState("Tap"));
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "'Missing' could not be found"));
}

// One row of the clock test: the two speeds, the time scale, the clock to follow and the single
// log entry expected from them.
struct ClockCase {
    const char* name;
    float animatorSpeed;
    float stateSpeed;
    float timeScale;
    AnimatorUpdateMode mode;
    const char* expected;
};

class AnimationClock : public Animation, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(AnimationClock, EventFrameFollowsTheSpeedsAndTheClock) {
    const ClockCase& c = GetParam();
    auto controller = RuntimeAnimatorController::Create("Clock");
    // The event sits at 0.5 s of clip time. Doubling either speed halves the wait to 15 frames,
    // and half the time scale doubles it to 60. On unscaled time it stays at 30, even with the
    // time scale at 0.
    controller->AddState("Run", Clip("Run", 1.0f, false, {{0.5f, "Half"}}), c.stateSpeed);
    animator->SetRuntimeAnimatorController(controller);
    animator->speed = c.animatorSpeed;
    animator->updateMode = c.mode;
    events->Listen("Half");
    Time::timeScale = c.timeScale;
    // 70 frames go past the latest expected one, 60, and end before the event could show up a
    // second time in a wrong loop.
    driver.Step(70);
    EXPECT_THAT(calls, ElementsAre(c.expected));
}

// The last argument names each instance after its row. GoogleTest needs such names to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Speeds, AnimationClock,
    ::testing::Values(ClockCase{"AnimatorSpeed", 2.0f, 1.0f, 1.0f, AnimatorUpdateMode::Normal, "Half@15"},
                      ClockCase{"StateSpeed", 1.0f, 2.0f, 1.0f, AnimatorUpdateMode::Normal, "Half@15"},
                      ClockCase{"HalfTimeScale", 1.0f, 1.0f, 0.5f, AnimatorUpdateMode::Normal, "Half@60"},
                      ClockCase{"UnscaledIgnoresTimeScale", 1.0f, 1.0f, 0.0f, AnimatorUpdateMode::UnscaledTime,
                                "Half@30"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Animation, ADisabledAnimatorStandsStillAndStartsOverWhenEnabledAgain) {
    // Both runs use the fixture's one animator. A fresh controller is built and set in each, and
    // the log is cleared, so the second run does not start from the first one's state.
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keeping its state" : "losing its state");
        auto controller = ControllerOf({Clip("Idle", 1.0f, true), Clip("Tap", 1.0f, false, {{0.1f, "Tick"}})});
        // The default differs from the 3 set below, so a parameter that was reset can be told from
        // one that was kept.
        controller->AddParameter("Speed", AnimatorControllerParameterType::Float).defaultFloat = 1.0f;
        animator->SetRuntimeAnimatorController(controller);
        animator->keepAnimatorStateOnDisable = keep;
        events->Listen("Tick");
        calls.clear();
        animator->Play("Tap");
        animator->SetFloat("Speed", 3.0f);

        animator->SetEnabled(false);
        // "Tick" is due 0.1 s into Tap, 6 frames, so 30 frames without it show that the disabled
        // animator stands still.
        driver.Step(30);
        EXPECT_THAT(calls, IsEmpty());
        // The whole object is switched off and on too, while the animator is still disabled. With
        // keep set, both the state and the parameter survive; otherwise Idle, the default state,
        // and the default 1 come back.
        go->SetActive(false);
        go->SetActive(true);
        animator->SetEnabled(true);
        EXPECT_EQ(InState("Tap"), keep);
        EXPECT_EQ(animator->GetFloat("Speed"), keep ? 3.0f : 1.0f);
    }
}

TEST_F(Animation, ParametersAreSharedByNameAndIdAndBadCallsWarnAndChangeNothing) {
    // No controller has been set yet, so there is no parameter to change and the call just warns.
    animator->SetTrigger("Show");
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "not playing an AnimatorController"));

    auto controller = ControllerOf({Clip("Idle", 1.0f)});
    controller->AddParameter("Speed", AnimatorControllerParameterType::Float);
    controller->AddParameter("Stage", AnimatorControllerParameterType::Int);
    controller->AddParameter("Filled", AnimatorControllerParameterType::Bool);
    animator->SetRuntimeAnimatorController(controller);

    animator->SetFloat("Speed", 2.0f);
    // Names and hashes address the same parameter: each value below is written through one and,
    // for Speed, Stage and Filled alike, read through the other.
    animator->SetInteger(Animator::StringToHash("Stage"), 3);
    animator->SetBool("Filled", true);
    EXPECT_EQ(animator->GetFloat(Animator::StringToHash("Speed")), 2.0f);
    EXPECT_EQ(animator->GetInteger("Stage"), 3);
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Filled")));

    animator->SetFloat("Missing", 1.0f);
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "Parameter 'Missing' does not exist."));
    // The type must match exactly. A float sent to an Int parameter is refused rather than
    // converted, so Stage keeps its 3.
    animator->SetFloat("Stage", 9.0f);
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "Parameter 'Stage' is a Int, not a Float."));
    EXPECT_EQ(animator->GetInteger("Stage"), 3);
    // Reading a parameter that does not exist gives 0 instead of throwing.
    EXPECT_EQ(animator->GetFloat("Missing"), 0.0f);
}

TEST(AnimatorHash, StringToHashIsFnv1aOf32Bits) {
    // Being checked at compile time, this also proves that the function can be used in constant
    // expressions. The expected hashes have their top bit set, so they are written as unsigned and
    // cast to the signed int that the function returns.
    static_assert(Animator::StringToHash("") == static_cast<int>(0x811c9dc5u), "usable in constants");
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));
    EXPECT_EQ(Animator::StringToHash("foobar"), static_cast<int>(0xbf9cf968u));
}

// Mistakes in building a controller throw at once, unlike bad calls on a running animator, which
// warn. Both ends of a transition must already exist, so states have to be added before the
// transitions that name them.
TEST(AnimatorController, AuthoringMistakesThrow) {
    auto controller = ControllerOf({Clip("Idle", 1.0f)});
    EXPECT_THROW(controller->AddState("Idle"), ArgumentException);
    EXPECT_THROW(controller->AddTransition("Idle", "Nowhere"), ArgumentException);
    EXPECT_THROW(controller->AddAnyStateTransition("Nowhere"), ArgumentException);
    EXPECT_THROW(controller->SetDefaultState("Nowhere"), ArgumentException);
    controller->AddParameter("Show", AnimatorControllerParameterType::Trigger);
    // Parameter names are unique across types: a Bool may not share its name with a Trigger.
    EXPECT_THROW(controller->AddParameter("Show", AnimatorControllerParameterType::Bool), ArgumentException);
}

}  // namespace
}  // namespace engine::testing
