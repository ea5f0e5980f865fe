/*
 * Runs a single-layer state machine over an animator controller, moving a clock through the
 * current state's clip, firing its events and following transitions. Rebind loads the parameter
 * defaults into values_ and enters the default state. A frame hook runs AdvanceAll, which calls
 * Step on eligible animators. Step tries transitions without an exit time first, then walks the
 * events and exit points that its time span crosses. Enter and Rebind raise serial_, which tells a
 * running Step that a receiver has changed the state under it.
 */
#include "engine/core/SpareList.h"
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/AnimationEventReceiver.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Float frame steps fall a hair short of their nominal value, so a point counts as
// passed once the clock is within this many seconds of it.
constexpr double Slack = 1e-6;
// Length in seconds assumed for a state with no motion or a zero-length clip. It keeps divisions
// by the length valid and lets exit times work there: exit time 0.75 falls at 0.75 seconds.
constexpr double EmptyTimeline = 1.0;

std::vector<Animator*>& Animators() {
    // Never destroyed: see Application::Shutdown.
    static std::vector<Animator*>& animators = *new std::vector<Animator*>();
    return animators;
}

// Called by each constructor, but the hook is added once, since it already serves the whole list
// of animators.
void InstallFrameHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    FrameHooks::Add(FramePhase::Tick, [] { Animator::AdvanceAll(); });
}

std::string Describe(int id, std::string_view name) {
    return name.empty() ? "hash " + std::to_string(id) : std::string(name);
}

const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "Float";
        case AnimatorControllerParameterType::Int: return "Int";
        case AnimatorControllerParameterType::Bool: return "Bool";
        case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "?";
}

// The first time, in the direction of travel, at which the step from `from` to `to`
// passes `at` (or `at` + k × `period` for whole k, k ≥ 0 when `onlyAfter`). The step
// includes its end and, only when `closedStart`, its start; consecutive steps
// therefore pass each point exactly once.
std::optional<double> Passed(double at, double period, bool onlyAfter, double from, double to, bool closedStart) {
    bool forward = to >= from;
    // Without a period there is a single point to test. The slack widens the span's end and, when
    // the start is open, excludes the point that the previous step already took.
    if (period <= 0.0) {
        bool inside = forward ? (closedStart ? at >= from - Slack : at > from + Slack) && at <= to + Slack
                              : (closedStart ? at <= from + Slack : at < from - Slack) && at >= to - Slack;
        return inside ? std::optional<double>(at) : std::nullopt;
    }
    double k;
    if (forward) {
        double low = (closedStart ? from - Slack : from + Slack) - at;
        // Picks the first repetition past the start. With at 0.25, period 1 and an open step from
        // 0.9 to 1.3, low / period is about 0.65, so k is 1 and the point is 1.25.
        k = closedStart ? std::ceil(low / period) : std::floor(low / period) + 1.0;
        if (onlyAfter) k = std::max(k, 0.0);
        double point = at + k * period;
        if (point <= to + Slack) return point;
    } else {
        double high = (closedStart ? from + Slack : from - Slack) - at;
        k = closedStart ? std::floor(high / period) : std::ceil(high / period) - 1.0;
        // Going backward, k falls with time, so once it is below 0 no allowed repetition lies
        // ahead. Going forward it can be raised to 0 instead.
        if (onlyAfter && k < 0.0) return std::nullopt;
        double point = at + k * period;
        if (point >= to - Slack) return point;
    }
    return std::nullopt;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Accepts the short name as well as the full path.
    int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

Animator::Animator() {
    InstallFrameHook();
    Animators().push_back(this);
}

Animator::~Animator() { std::erase(Animators(), this); }

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorControllerRef controller) {
    controller_ = std::move(controller);
    Rebind();
}

// Drops parameter values and the current state and starts over from the controller's defaults.
// Without a controller, or without a default state, state_ stays at -1.
void Animator::Rebind() {
    values_.clear();
    state_ = -1;
    // Raised even if no state is entered below, so that a Step in progress stops.
    ++serial_;
    if (!controller_) return;
    for (auto& parameter : controller_->parameters())
        values_.push_back({parameter.nameHash, parameter.type, parameter.defaultFloat, parameter.defaultInt,
                           parameter.defaultBool});
    if (controller_->defaultStateIndex() >= 0) Enter(controller_->defaultStateIndex(), 0.0f);
}

void Animator::OnEnable() {
    if (!needsRebind_) return;
    needsRebind_ = false;
    Rebind();
}

void Animator::OnDisable() {
    // The reset is merely noted here and carried out by the next OnEnable, unless the animator is
    // set to keep its state.
    if (!keepAnimatorStateOnDisable) needsRebind_ = true;
}

void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    // state_ must be set first because TimelineLength reads it. Normalized time 0.5 in a 2-second
    // clip starts the clock at 1; a non-finite value starts at 0.
    time_ = (std::isfinite(normalizedTime) ? normalizedTime : 0.0f) * TimelineLength();
    // Makes the next Step include its starting point, so an event at the very start of the clip
    // fires.
    fresh_ = true;
    // Keeps AdvanceAll from advancing the state during the frame in which it was entered.
    enteredFrame_ = Time::frameCount;
    ++serial_;
}

double Animator::TimelineLength() const {
    if (!controller_ || state_ < 0) return EmptyTimeline;
    const auto& motion = controller_->states()[static_cast<size_t>(state_)].motion;
    return motion && motion->length() > 0.0f ? static_cast<double>(motion->length()) : EmptyTimeline;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_) {
        Debug::LogWarning("Animator is not playing an AnimatorController");
        return;
    }
    // Layer -1 is accepted as an alias for the one layer, 0.
    if (layer != -1 && layer != 0) {
        Debug::LogError(Debug::Format("Invalid Layer Index '{0}'", layer));
        return;
    }
    int index = controller_->FindState(StringToHash(stateName));
    if (index < 0) {
        Debug::LogWarning(Debug::Format("Animator.Play: state '{0}' could not be found", stateName));
        return;
    }
    // Playing the current state again restarts it, as Enter makes no exception for it.
    Enter(index, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!controller_) {
        Debug::LogWarning("Animator is not playing an AnimatorController");
        return;
    }
    if (layer != -1 && layer != 0) {
        Debug::LogError(Debug::Format("Invalid Layer Index '{0}'", layer));
        return;
    }
    int index = controller_->FindState(stateNameHash);
    if (index < 0) {
        Debug::LogWarning(Debug::Format("Animator.Play: state hash {0} could not be found", stateNameHash));
        return;
    }
    Enter(index, normalizedTime);
}

bool Animator::HasState(int layer, int stateHash) const {
    return controller_ && layer == 0 && controller_->FindState(stateHash) >= 0;
}

// ---- parameters

Animator::ParameterValue* Animator::Find(int id, std::string_view name, AnimatorControllerParameterType type,
                                         bool acceptTrigger) const {
    // Common lookup for the parameter accessors. It logs a warning and returns null for a missing
    // controller, an unknown parameter or the wrong type, so setters then do nothing and getters
    // return false or 0.
    if (!controller_) {
        Debug::LogWarning("Animator is not playing an AnimatorController");
        return nullptr;
    }
    auto it = std::find_if(values_.begin(), values_.end(), [id](const ParameterValue& v) { return v.hash == id; });
    if (it == values_.end()) {
        // A parameter added to the controller after this animator bound it.
        const AnimatorControllerParameter* parameter = controller_->FindParameter(id);
        if (!parameter) {
            Debug::LogWarning(Debug::Format("Parameter '{0}' does not exist.", Describe(id, name)));
            return nullptr;
        }
        // Appending may move the stored values, so a pointer from an earlier Find must not be kept
        // across calls.
        values_.push_back({parameter->nameHash, parameter->type, parameter->defaultFloat, parameter->defaultInt,
                           parameter->defaultBool});
        it = values_.end() - 1;
    }
    // GetBool passes acceptTrigger, so a pending trigger can be read as a bool; SetBool does not.
    bool accepted = it->type == type || (acceptTrigger && it->type == AnimatorControllerParameterType::Trigger);
    if (!accepted) {
        Debug::LogWarning(Debug::Format("Parameter '{0}' is a {1}, not a {2}.", Describe(id, name),
                                        TypeName(it->type), TypeName(type)));
        return nullptr;
    }
    return &*it;
}

void Animator::SetTrigger(int id, std::string_view name) {
    if (auto* v = Find(id, name, AnimatorControllerParameterType::Trigger)) v->boolValue = true;
}

void Animator::ResetTrigger(int id, std::string_view name) {
    if (auto* v = Find(id, name, AnimatorControllerParameterType::Trigger)) v->boolValue = false;
}

void Animator::SetBool(int id, bool value, std::string_view name) {
    if (auto* v = Find(id, name, AnimatorControllerParameterType::Bool)) v->boolValue = value;
}

bool Animator::GetBool(int id, std::string_view name) const {
    auto* v = Find(id, name, AnimatorControllerParameterType::Bool, true);
    return v && v->boolValue;
}

void Animator::SetFloat(int id, float value, std::string_view name) {
    if (auto* v = Find(id, name, AnimatorControllerParameterType::Float)) v->floatValue = value;
}

float Animator::GetFloat(int id, std::string_view name) const {
    auto* v = Find(id, name, AnimatorControllerParameterType::Float);
    return v ? v->floatValue : 0.0f;
}

void Animator::SetInteger(int id, int value, std::string_view name) {
    if (auto* v = Find(id, name, AnimatorControllerParameterType::Int)) v->intValue = value;
}

int Animator::GetInteger(int id, std::string_view name) const {
    auto* v = Find(id, name, AnimatorControllerParameterType::Int);
    return v ? v->intValue : 0;
}

// ---- queries

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (layerIndex != 0) {
        Debug::LogError(Debug::Format("Invalid Layer Index '{0}'", layerIndex));
        return {};
    }
    if (!isInitialized()) return {};
    const AnimatorState& state = controller_->states()[static_cast<size_t>(state_)];
    double length = TimelineLength();
    AnimatorStateInfo info;
    info.shortNameHash = state.nameHash;
    info.fullPathHash = state.fullPathHash;
    // The clock is not wrapped, so the whole part counts finished loops: 3 seconds into a 2-second
    // clip reads 1.5.
    info.normalizedTime = static_cast<float>(time_ / length);
    info.length = static_cast<float>(length);
    info.speed = state.speed;
    info.speedMultiplier = speed;
    info.loop = state.motion && state.motion->isLooping();
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    if (layerIndex != 0) {
        Debug::LogError(Debug::Format("Invalid Layer Index '{0}'", layerIndex));
        return {};
    }
    if (!isInitialized()) return {};
    const auto& motion = controller_->states()[static_cast<size_t>(state_)].motion;
    if (!motion) return {};
    return {AnimatorClipInfo{motion, 1.0f}};
}

// ---- stepping

void Animator::Update(float deltaTime) { Step(deltaTime); }

// Runs once per frame from the hook. It works in two passes because event receivers may create or
// destroy animators, which would invalidate iteration over the registry.
void Animator::AdvanceAll() {
    static std::vector<std::shared_ptr<ObjectLife>>& spare = *new std::vector<std::shared_ptr<ObjectLife>>();
    SpareList lives(spare);
    for (Animator* animator : Animators())
        if (animator->isActiveAndEnabled() && animator->isInitialized() && animator->enteredFrame_ != Time::frameCount)
            lives->push_back(animator->Life());
    for (auto& life : *lives) {
        auto* animator = dynamic_cast<Animator*>(life->object);
        // Checked again because an animator stepped earlier in this pass may have destroyed or
        // disabled this one, or made it enter a state.
        if (!animator || !animator->isActiveAndEnabled() || animator->enteredFrame_ == Time::frameCount) continue;
        animator->Step(animator->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime
                                                                                : Time::deltaTime);
    }
}

bool Animator::AppliesToCurrent(const AnimatorStateTransition& transition) const {
    const AnimatorState& current = controller_->states()[static_cast<size_t>(state_)];
    // An empty source means the transition starts from any state; it then leads back into the
    // current state only if canTransitionToSelf is set.
    if (transition.sourceState.empty())
        return transition.canTransitionToSelf || transition.destinationState != current.name;
    return transition.sourceState == current.name;
}

// Conditions are joined by and, so a transition without conditions passes. Nothing is changed
// here; triggers are used up in Take, once the transition is really followed.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    for (auto& condition : transition.conditions) {
        int hash = StringToHash(condition.parameter);
        auto it = std::find_if(values_.begin(), values_.end(), [hash](const ParameterValue& v) { return v.hash == hash; });
        // A parameter that this animator has not bound fails the transition.
        if (it == values_.end()) return false;
        bool isInt = it->type == AnimatorControllerParameterType::Int;
        float number = isInt ? static_cast<float>(it->intValue) : it->floatValue;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If: holds = it->boolValue; break;
            case AnimatorConditionMode::IfNot: holds = !it->boolValue; break;
            case AnimatorConditionMode::Greater: holds = number > condition.threshold; break;
            case AnimatorConditionMode::Less: holds = number < condition.threshold; break;
            // Equality is tested for Int parameters alone; with another type both Equals and
            // NotEqual fail.
            case AnimatorConditionMode::Equals: holds = isInt && number == condition.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = isInt && number != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Clears the triggers named in the conditions so that one SetTrigger drives one transition, then
// enters the destination at its start.
void Animator::Take(const AnimatorStateTransition& transition) {
    for (auto& condition : transition.conditions) {
        int hash = StringToHash(condition.parameter);
        for (auto& value : values_)
            if (value.hash == hash && value.type == AnimatorControllerParameterType::Trigger) value.boolValue = false;
    }
    int destination = controller_->FindState(StringToHash(transition.destinationState));
    if (destination >= 0) Enter(destination, 0.0f);
}

bool Animator::TryImmediateTransition() {
    // The first pass takes transitions from any state, the second those from the current state, so
    // the former win whatever their place in the list. Within a pass the first match wins.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& transition : controller_->transitions()) {
            bool fromAnyState = transition.sourceState.empty();
            if (transition.hasExitTime || fromAnyState != (pass == 0) || !AppliesToCurrent(transition)) continue;
            if (!ConditionsHold(transition)) continue;
            Take(transition);
            return true;
        }
    }
    return false;
}

// Advances the clock by one time step. At most one transition is followed per call, and the time
// left over after it is dropped.
void Animator::Step(float deltaTime) {
    if (!isInitialized()) return;
    RuntimeAnimatorControllerRef controller = controller_;  // kept alive through the receivers' calls
    auto life = Life();
    // An immediate transition uses up the step: the new state starts without being advanced.
    if (TryImmediateTransition()) return;

    const AnimatorState& state = controller->states()[static_cast<size_t>(state_)];
    AnimationClipRef clip = state.motion;
    double length = TimelineLength();
    bool looping = clip && clip->isLooping();
    double from = time_;
    // Both speeds scale the step, and a negative product plays backward: 0.1 seconds at speeds 2
    // and -0.5 moves the clock by -0.1.
    double to = time_ + static_cast<double>(deltaTime) * speed * state.speed;
    bool closedStart = fresh_;
    // Cleared before receivers run, because a Play from one of them sets it again for the new
    // state.
    fresh_ = false;

    // Points this step passes: clip events (kind 0) and exit points (kind 1).
    struct Point {
        double at;
        int kind;
        size_t index;
    };
    std::vector<Point> points;
    if (clip) {
        const auto& events = clip->events();
        for (size_t i = 0; i < events.size(); ++i) {
            // Event times outside the clip are pulled to its nearest end; otherwise an event set
            // past the end of a looping clip would fire at the wrong phase.
            double at = std::clamp(static_cast<double>(events[i].time), 0.0, static_cast<double>(clip->length()));
            if (auto passed = Passed(at, looping ? length : 0.0, false, from, to, closedStart))
                points.push_back({*passed, 0, i});
        }
    }
    const auto& transitions = controller->transitions();
    for (size_t i = 0; i < transitions.size(); ++i) {
        const auto& transition = transitions[i];
        if (!transition.hasExitTime || !AppliesToCurrent(transition)) continue;
        double exitAt = static_cast<double>(transition.exitTime) * length;
        // An exit time below 1 recurs each time the length is covered, while one of 1 or more is
        // passed once. In a 2-second state, 0.75 gives exits at 1.5, 3.5 and so on, but 1.5 gives
        // just 3.
        double period = transition.exitTime < 1.0f ? length : 0.0;
        if (auto passed = Passed(exitAt, period, true, from, to, closedStart)) points.push_back({*passed, 1, i});
    }
    bool forward = to >= from;
    // Ordered along the direction of travel. At equal times events precede exits, so a receiver
    // can still set a parameter that the exit's conditions read.
    std::stable_sort(points.begin(), points.end(), [forward](const Point& a, const Point& b) {
        if (a.at != b.at) return forward ? a.at < b.at : a.at > b.at;
        return a.kind < b.kind;
    });

    unsigned serial = serial_;
    for (const Point& point : points) {
        if (point.kind == 0) {
            AnimationEvent event = clip->events()[point.index];  // receivers may edit the clip
            Dispatch(event, *clip);
            // The receiver may have destroyed this animator, so life is tested before a member is
            // read. A changed serial means another state was entered, and the remaining points
            // belong to the old one.
            if (!life->object || serial_ != serial) return;
            continue;
        }
        const auto& transition = transitions[point.index];
        // Evaluated on reaching the exit point, so values set by earlier receivers in this step
        // count. If the conditions fail, the walk goes on to later points.
        if (!ConditionsHold(transition)) continue;
        time_ = point.at;
        Take(transition);
        return;
    }
    // Reached if no transition was taken and no receiver changed the state, so the clock set by
    // Enter is not overwritten.
    time_ = to;
}

void Animator::Dispatch(const AnimationEvent& event, const AnimationClip& clip) {
    GameObject* go = gameObject();
    if (!go) return;
    // Receivers are collected before the first call, since a handler may add or remove components
    // and disturb the list being walked.
    std::vector<std::pair<std::shared_ptr<ObjectLife>, AnimationEventReceiver*>> receivers;
    for (auto& component : go->components())
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get()))
            if (receiver->HasAnimationEvent(event.functionName)) receivers.emplace_back(component->Life(), receiver);
    if (receivers.empty()) {
        Debug::LogWarning(Debug::Format("AnimationEvent '{0}' on animation '{1}' has no receiver!", event.functionName,
                                        clip.name()));
        return;
    }
    for (auto& [receiverLife, receiver] : receivers) {
        // An earlier handler may have destroyed this receiver.
        if (!receiverLife->object) continue;
        try {
            receiver->ReceiveAnimationEvent(event);
        } catch (...) {
            // Logged and swallowed so that the remaining receivers and the rest of the step still
            // run.
            Debug::LogException(std::current_exception());
        }
    }
}

}  // namespace engine
