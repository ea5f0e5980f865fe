#pragma once
// A mixer asset with named groups that sources are routed to.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixer* mixer) : name_(std::move(name)), mixer_(mixer) {}
    const std::string& name() const { return name_; }
    AudioMixer* audioMixer() const { return mixer_; }

private:
    std::string name_;
    AudioMixer* mixer_;
};

class AudioMixer {
public:
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }
    AudioMixerGroup* AddGroup(const std::string& name);
    // Groups whose name contains `subPath` (case-sensitive), in the order they were
    // added; an empty path matches every group.
    std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath) const;

private:
    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

}  // namespace engine
