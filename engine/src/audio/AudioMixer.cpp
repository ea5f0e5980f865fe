/*
 * Creates and owns mixer groups, and finds them by a case-sensitive piece of their name.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name) {
    // Held by unique_ptr, so the returned pointer stays valid when the vector grows.
    groups_.push_back(std::make_unique<AudioMixerGroup>(name, this));
    return groups_.back().get();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
    std::vector<AudioMixerGroup*> found;
    for (auto& group : groups_)
        if (group->name().find(subPath) != std::string::npos) found.push_back(group.get());
    return found;
}

}  // namespace engine
