#pragma once
// An animation asset: a name, a length in seconds, whether it loops, and the
// events it raises along its timeline. The clip animates nothing by itself here
// (state only); animators play it on their clock and raise its events.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AnimationEvent.h"

namespace engine {

class AnimationClip {
public:
    // A negative length is taken as 0.
    static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool isLooping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    float frameRate = 60.0f;

    // In time order; events of equal time in the order they were added. Event times
    // outside [0, length] act at the nearer end.
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(AnimationEvent event);
    void SetEvents(std::vector<AnimationEvent> events);

private:
    std::string name_;
    float length_ = 0.0f;
    bool looping_ = false;
    std::vector<AnimationEvent> events_;
};

using AnimationClipRef = std::shared_ptr<AnimationClip>;

}  // namespace engine
