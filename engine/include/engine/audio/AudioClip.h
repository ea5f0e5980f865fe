#pragma once
// A sound asset: name and length. Nothing is decoded; playback is simulated on the
// frame clock from the length (samples / frequency).
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    // A clip of `lengthSamples` samples per channel at `frequency` Hz.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency,
                                             bool stream = false);
    // A clip of the given length in seconds at 44100 Hz, one channel.
    static std::shared_ptr<AudioClip> OfLength(std::string name, float seconds);

    const std::string& name() const { return name_; }
    float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0.0f; }
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    bool streamed() const { return stream_; }

private:
    std::string name_;
    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    bool stream_ = false;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace engine
