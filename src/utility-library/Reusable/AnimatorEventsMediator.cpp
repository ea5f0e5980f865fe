/*
 * Forwards animation events to an animator: integer and float events go to parameters fixed by the
 * configured names, while bool and trigger events carry the parameter name themselves.
 */
#include "utility-library/Reusable/AnimatorEventsMediator.h"

namespace OstrelCore::Utils::Reusable {

AnimatorEventsMediator::AnimatorEventsMediator() {
    RegisterAnimationEvent("SetBool", [this](const std::string& name) { SetBool(name); });
    RegisterAnimationEvent("SetInteger", [this](int value) { SetInteger(value); });
    // The event carries an int, which SetFloat converts, so 3 reaches the animator as 3.0f.
    RegisterAnimationEvent("SetFloat", [this](int value) { SetFloat(value); });
    RegisterAnimationEvent("SetTrigger", [this](const std::string& name) { SetTrigger(name); });
}

// Must run before the first integer or float event, since both ids are 0 until then.
void AnimatorEventsMediator::Awake() {
    _integerParameterID = engine::Animator::StringToHash(_integerParameterName);
    _floatParameterID = engine::Animator::StringToHash(_floatParameterName);
}

void AnimatorEventsMediator::SetBool(const std::string& name) { _animator->SetBool(name, true); }

void AnimatorEventsMediator::SetInteger(int value) { _animator->SetInteger(_integerParameterID, value); }

void AnimatorEventsMediator::SetFloat(int value) { _animator->SetFloat(_floatParameterID, static_cast<float>(value)); }

void AnimatorEventsMediator::SetTrigger(const std::string& name) { _animator->SetTrigger(name); }

}  // namespace OstrelCore::Utils::Reusable
