/*
 * Builds clips that hold a name and format figures, with no sample data set here. OfLength turns a
 * duration into a sample count and goes through Create, which checks the figures before
 * allocating.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/core/Exceptions.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency,
                                             bool stream) {
    if (lengthSamples <= 0) throw ArgumentException("Length of created clip must be larger than 0");
    if (channels <= 0) throw ArgumentException("Number of channels in created clip must be greater than 0");
    if (frequency <= 0) throw ArgumentException("Frequency in created clip must be greater than 0");
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->samples_ = lengthSamples;
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->stream_ = stream;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::OfLength(std::string name, float seconds) {
    constexpr int kFrequency = 44100;
    // Multiplied as double because float is exact only up to 16,777,216 samples, about 380 seconds
    // at this rate. Half a second gives 22050; zero, negative or tiny lengths give one sample,
    // which Create accepts.
    int samples = static_cast<int>(std::lround(static_cast<double>(seconds) * kFrequency));
    return Create(std::move(name), samples > 0 ? samples : 1, 1, kFrequency);
}

}  // namespace engine
