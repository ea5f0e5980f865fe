/*
 * Builds animation clips and keeps their events sorted by time, with events at equal times in the
 * order they were added.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {
bool EarlierEvent(const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; }
}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = std::move(name);
    // A negative or NaN length fails the comparison and becomes 0.
    clip->length_ = length > 0.0f ? length : 0.0f;
    clip->looping_ = loop;
    return clip;
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound inserts behind events with the same time, matching the stable sort in SetEvents.
    auto at = std::upper_bound(events_.begin(), events_.end(), event, EarlierEvent);
    events_.insert(at, std::move(event));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    std::stable_sort(events.begin(), events.end(), EarlierEvent);
    events_ = std::move(events);
}

}  // namespace engine
