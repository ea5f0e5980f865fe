#pragma once
// A call that an animation clip makes at a point of its timeline: the name of the
// function to call on the components of the animator's object, and the one
// argument it may take.
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
    Ref<Object> objectReferenceParameter;
};

}  // namespace engine
