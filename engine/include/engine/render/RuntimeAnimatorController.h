#pragma once
// The asset an Animator plays: one layer ("Base Layer") of states, each playing a
// clip at a speed, a default state, parameters with their defaults, and
// transitions between states. Controllers are shared: every animator that plays
// one keeps its own current state and parameter values.
//
// Authoring is programmer code (content), so its mistakes throw
// ArgumentException: a state or parameter name used twice, a transition from or
// to a state that does not exist (add the states first).
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash = 0;
};

// If / IfNot test a bool or trigger; Greater / Less a float or int against the
// threshold; Equals / NotEqual an int.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    std::string parameter;
};

struct AnimatorState {
    std::string name;
    AnimationClipRef motion;  // may be empty
    float speed = 1.0f;
    int nameHash = 0;      // StringToHash(name)
    int fullPathHash = 0;  // StringToHash("Base Layer." + name)
};

// A transition fires when all its conditions hold: at once (without exit time), or
// as the state's normalized time passes exitTime (with exit time; an exitTime below
// 1 is passed once in every loop, as fraction of each loop). The switch is
// immediate: there is no blending. Triggers in the conditions of a transition that
// fires are consumed.
struct AnimatorStateTransition {
    std::string sourceState;  // empty: from any state
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = true;  // for transitions from any state

    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string parameter) {
        conditions.push_back({mode, threshold, std::move(parameter)});
        return *this;
    }
    AnimatorStateTransition& WithExitTime(float normalizedExitTime) {
        hasExitTime = true;
        exitTime = normalizedExitTime;
        return *this;
    }
};

class RuntimeAnimatorController {
public:
    static constexpr std::string_view LayerName = "Base Layer";

    static std::shared_ptr<RuntimeAnimatorController> Create(std::string name);

    const std::string& name() const { return name_; }

    // The first state added is the default until SetDefaultState names another.
    AnimatorState& AddState(std::string name, AnimationClipRef clip = nullptr, float speed = 1.0f);
    void SetDefaultState(std::string_view name);
    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    AnimatorStateTransition& AddTransition(std::string_view from, std::string_view to);
    AnimatorStateTransition& AddAnyStateTransition(std::string_view to);

    const std::deque<AnimatorState>& states() const { return states_; }
    // By short name hash or full path hash; -1 when none.
    int FindState(int hash) const;
    int defaultStateIndex() const { return defaultState_; }
    const std::deque<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const AnimatorControllerParameter* FindParameter(int nameHash) const;
    const std::deque<AnimatorStateTransition>& transitions() const { return transitions_; }
    // The clips of the states, each once, in state order.
    std::vector<AnimationClipRef> animationClips() const;

private:
    std::string name_;
    std::deque<AnimatorState> states_;
    int defaultState_ = -1;
    std::deque<AnimatorControllerParameter> parameters_;
    std::deque<AnimatorStateTransition> transitions_;
};

using RuntimeAnimatorControllerRef = std::shared_ptr<RuntimeAnimatorController>;

}  // namespace engine
