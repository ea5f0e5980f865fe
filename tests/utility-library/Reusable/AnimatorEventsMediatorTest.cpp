/*
 * Sends animation events to a mediator and reads the results back from the animator it drives. The
 * event's function name picks the kind of parameter to set. For integers and floats the
 * parameter's name comes from the mediator's own fields, so the event needs to carry only the
 * value; for bools and triggers the event's string carries the name.
 */
#include "utility-library/Reusable/AnimatorEventsMediator.h"

#include <gtest/gtest.h>

#include "engine/render/RuntimeAnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace OstrelCore::Utils::Reusable {
namespace {

using engine::AnimatorControllerParameterType;

// Fields other than the function name keep their defaults; each test event then fills in just the
// one its function reads.
engine::AnimationEvent Event(const std::string& function) {
    engine::AnimationEvent event;
    event.functionName = function;
    return event;
}

TEST(AnimatorEventsMediator, AnimationEventsSetTheAnimatorsParametersByName) {
    engine::testing::FrameDriver driver;
    auto controller = engine::RuntimeAnimatorController::Create("Oven");
    controller->AddState("Idle");
    controller->AddParameter("Heat", AnimatorControllerParameterType::Int);
    controller->AddParameter("Glow", AnimatorControllerParameterType::Float);
    controller->AddParameter("Open", AnimatorControllerParameterType::Bool);
    controller->AddParameter("Ding", AnimatorControllerParameterType::Trigger);

    auto* object = engine::GameObject::Create("Oven");
    // Adding components to an active object would wake them at once, before the names and the
    // animator are assigned.
    object->SetActive(false);  // the names are set in the scene before it wakes
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* mediator = object->AddComponent<AnimatorEventsMediator>();
    mediator->_integerParameterName = "Heat";
    mediator->_floatParameterName = "Glow";
    mediator->_animator = animator;
    object->SetActive(true);

    auto integer = Event("SetInteger");
    integer.intParameter = 4;
    auto floating = Event("SetFloat");
    // The float is taken from the integer field: 3 here must arrive as 3.0f.
    floating.intParameter = 3;
    // The event gives a name but no value, and the parameter ends up true.
    auto open = Event("SetBool");
    open.stringParameter = "Open";
    auto ding = Event("SetTrigger");
    ding.stringParameter = "Ding";
    for (const auto& event : {integer, floating, open, ding}) EXPECT_TRUE(mediator->ReceiveAnimationEvent(event));

    EXPECT_EQ(animator->GetInteger("Heat"), 4);
    EXPECT_FLOAT_EQ(animator->GetFloat("Glow"), 3.0f);
    EXPECT_TRUE(animator->GetBool("Open"));
    // A trigger is read back like a bool. No frame runs after the event and the controller has no
    // transitions, so it is still set.
    EXPECT_TRUE(animator->GetBool("Ding"));
}

}  // namespace
}  // namespace OstrelCore::Utils::Reusable
