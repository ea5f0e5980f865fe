#pragma once
// Every start, stop and volume change of every audio source, in order. Tests read
// it; the runner prints it. Cleared by the runtime reset.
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
    static void Record(AudioEvent event);
    static const std::vector<AudioEvent>& Events();
    static void Clear();
    // Raised for each recorded event, after it was added.
    static Event<const AudioEvent&>& Recorded();
};

}  // namespace engine
