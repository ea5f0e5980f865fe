#pragma once
// The runner's readable account of a run: every line carries the game time.
// It listens to the engine's log, the audio log and scene loads, and counts the
// errors that make the run fail.
#include <cstdio>
#include <string>

#include "engine/async/Event.h"
#include "engine/core/Debug.h"

namespace runner {

class Transcript {
public:
    Transcript(std::FILE* out, bool verbose);
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // A line of the story (what the child did, what the game answered).
    void Say(const std::string& line);
    // Hands what was said to the output now (done at the end of a run and on
    // destruction, so a crash afterwards cannot lose the last lines).
    void Flush();
    int errors() const { return errors_; }
    int warnings() const { return warnings_; }

private:
    void OnLog(const engine::LogEntry& entry);

    std::FILE* out_;
    bool verbose_;
    int errors_ = 0;
    int warnings_ = 0;
    engine::Debug::SinkId sink_;
    engine::EventHandle audio_, loaded_, unloaded_;
};

}  // namespace runner
