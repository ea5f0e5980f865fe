#include "engine/audio/AudioLog.h"

#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {
struct LogState {
    std::vector<AudioEvent> events;
    Event<const AudioEvent&> recorded;
};
LogState& State() {
    static LogState* state = [] {
        auto* s = new LogState();
        RuntimeReset::Register([s] {
            s->events.clear();
            s->recorded.Clear();
        });
        return s;
    }();
    return *state;
}
}  // namespace

const char* ToString(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play: return "play";
        case AudioEventKind::OneShot: return "one-shot";
        case AudioEventKind::Stop: return "stop";
        case AudioEventKind::Ended: return "ended";
        case AudioEventKind::Volume: return "volume";
    }
    return "?";
}

void AudioLog::Record(AudioEvent event) {
    auto& state = State();
    // The oldest half goes once the log holds two windows: each event is moved
    // once on average, and the log never holds fewer than a window.
    if (state.events.size() >= 2 * kWindow)
        state.events.erase(state.events.begin(), state.events.end() - static_cast<std::ptrdiff_t>(kWindow) + 1);
    state.events.push_back(std::move(event));
    state.recorded.Invoke(state.events.back());
}

const std::vector<AudioEvent>& AudioLog::Events() { return State().events; }
void AudioLog::Clear() { State().events.clear(); }
Event<const AudioEvent&>& AudioLog::Recorded() { return State().recorded; }

}  // namespace engine
