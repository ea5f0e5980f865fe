/*
 * Builds and queries an animation state graph of states, parameters and transitions. States must
 * be added before a transition or default refers to them, because names are checked at that moment
 * and an unknown one throws. Transitions store state names, while the default state is an index
 * into states_. Lookups by hash serve callers that hold a hash instead of a name.
 */
#include "engine/render/RuntimeAnimatorController.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/render/Animator.h"

namespace engine {
namespace {

int IndexOfState(const std::deque<AnimatorState>& states, std::string_view name) {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::Create(std::string name) {
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->name_ = std::move(name);
    return controller;
}

// Duplicate names throw before anything changes. states_ is a deque, so the returned reference
// stays valid when more states are appended.
AnimatorState& RuntimeAnimatorController::AddState(std::string name, AnimationClipRef clip, float speed) {
    if (IndexOfState(states_, name) >= 0)
        throw ArgumentException("animator controller '" + name_ + "' already has a state '" + name + "'");
    AnimatorState state;
    // Both hashes are computed before name is moved from. Keeping the two lets FindState accept
    // either the bare name or the name prefixed with LayerName and a dot.
    state.nameHash = Animator::StringToHash(name);
    state.fullPathHash = Animator::StringToHash(std::string(LayerName) + "." + name);
    state.name = std::move(name);
    state.motion = std::move(clip);
    state.speed = speed;
    states_.push_back(std::move(state));
    // The first state added becomes the default until SetDefaultState picks another.
    if (defaultState_ < 0) defaultState_ = 0;
    return states_.back();
}

void RuntimeAnimatorController::SetDefaultState(std::string_view name) {
    int index = IndexOfState(states_, name);
    if (index < 0)
        throw ArgumentException("animator controller '" + name_ + "' has no state '" + std::string(name) + "'");
    defaultState_ = index;
}

AnimatorControllerParameter& RuntimeAnimatorController::AddParameter(std::string name,
                                                                     AnimatorControllerParameterType type) {
    int hash = Animator::StringToHash(name);
    // Duplicates are detected by hash, so two different names that hash alike are also refused.
    if (FindParameter(hash))
        throw ArgumentException("animator controller '" + name_ + "' already has a parameter '" + name + "'");
    AnimatorControllerParameter parameter;
    parameter.name = std::move(name);
    parameter.type = type;
    parameter.nameHash = hash;
    parameters_.push_back(std::move(parameter));
    return parameters_.back();
}

AnimatorStateTransition& RuntimeAnimatorController::AddTransition(std::string_view from, std::string_view to) {
    if (IndexOfState(states_, from) < 0)
        throw ArgumentException("animator controller '" + name_ + "' has no state '" + std::string(from) + "'");
    // The source was checked above and the destination is checked inside this call before it
    // appends, so a bad name leaves no half-built transition. Filling in sourceState is the only
    // difference from an any-state transition.
    AnimatorStateTransition& transition = AddAnyStateTransition(to);
    transition.sourceState = std::string(from);
    return transition;
}

AnimatorStateTransition& RuntimeAnimatorController::AddAnyStateTransition(std::string_view to) {
    if (IndexOfState(states_, to) < 0)
        throw ArgumentException("animator controller '" + name_ + "' has no state '" + std::string(to) + "'");
    AnimatorStateTransition transition;
    transition.destinationState = std::string(to);
    transitions_.push_back(std::move(transition));
    return transitions_.back();
}

// Returns the index of the first state matching by short or full-path hash, or -1.
int RuntimeAnimatorController::FindState(int hash) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].nameHash == hash || states_[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

const AnimatorControllerParameter* RuntimeAnimatorController::FindParameter(int nameHash) const {
    for (auto& parameter : parameters_)
        if (parameter.nameHash == nameHash) return &parameter;
    return nullptr;
}

// Lists each clip once, in order of first use: states using A, B, A yield A, B. States without a
// motion are skipped. The linear search compares clip references, not clip contents.
std::vector<AnimationClipRef> RuntimeAnimatorController::animationClips() const {
    std::vector<AnimationClipRef> clips;
    for (auto& state : states_)
        if (state.motion && std::find(clips.begin(), clips.end(), state.motion) == clips.end())
            clips.push_back(state.motion);
    return clips;
}

}  // namespace engine
