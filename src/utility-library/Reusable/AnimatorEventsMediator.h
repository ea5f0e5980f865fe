#pragma once
// AnimatorEventsMediator: lets animation events set the parameters of an
// animator. Its operations are the targets of animation events (registered by
// these names: "SetBool", "SetInteger", "SetFloat", "SetTrigger"); the two
// parameter names and the animator are set in the scene.
#include <string>

#include "engine/render/AnimationEventReceiver.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace OstrelCore::Utils::Reusable {

class AnimatorEventsMediator : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    AnimatorEventsMediator();

    // Set in the scene.
    std::string _integerParameterName;
    std::string _floatParameterName;
    engine::Ref<engine::Animator> _animator;

    // Sets the bool parameter `name` to true (there is no way to set false).
    void SetBool(const std::string& name);
    // Sets the integer parameter named by _integerParameterName.
    void SetInteger(int value);
    // Sets the float parameter named by _floatParameterName to the integer value.
    void SetFloat(int value);
    void SetTrigger(const std::string& name);

protected:
    // Computes the two parameter ids from their names.
    void Awake() override;

private:
    int _integerParameterID = 0;
    int _floatParameterID = 0;
};

}  // namespace OstrelCore::Utils::Reusable
