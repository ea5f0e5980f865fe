#pragma once
// The starts, stops and volume changes of the audio sources, in order. Tests read
// it; the runner prints it as it is raised. It keeps a bounded window of the most
// recent events (at least kWindow, at most twice as many), so a long session does not
// grow it. Cleared by the runtime reset.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/async/Event.h"

namespace engine {

enum class AudioEventKind { Play, OneShot, Stop, Ended, Volume };

struct AudioEvent {
    AudioEventKind kind;
    std::string source;  // the source's game object name
    std::string clip;    // empty when the source had none
    std::string group;   // the mixer group, empty when not routed
    float volume = 1.0f;
    int frame = 0;
    float time = 0.0f;   // unscaled seconds
};

const char* ToString(AudioEventKind kind);

class AudioLog {
public:
    static constexpr std::size_t kWindow = 1000;

    static void Record(AudioEvent event);
    static const std::vector<AudioEvent>& Events();
    static void Clear();
    // Raised for each recorded event, after it was added.
    static Event<const AudioEvent&>& Recorded();
};

}  // namespace engine
