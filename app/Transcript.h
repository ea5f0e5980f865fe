#pragma once
// The runner's readable account of a run: every line carries the game time.
// It listens to the engine's log, the audio log and scene loads, and counts the
// errors that make the run fail. Lines come in time order: each is stamped with
// the time it is said. A volume change that runs over several frames (a fade)
// is one line, said once it is over, with the time it began in its text.
#include <cstddef>
#include <cstdio>
#include <map>
#include <string>

#include "engine/async/Event.h"
#include "engine/audio/AudioLog.h"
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
    // Called by the runner after every frame: closes the fades that did not move
    // in it and notes the device's new vibrations.
    void EndFrame();
    // Hands what was said to the output now (done at the end of a run and on
    // destruction, so a crash afterwards cannot lose the last lines).
    void Flush();
    int errors() const { return errors_; }
    int warnings() const { return warnings_; }
    // Why the output took no more lines (a closed or full output, a file size
    // limit), or empty while it takes them. A story that cannot be told is a
    // failed run: the runner stops at the end of the frame in which it learns so.
    const std::string& writeError() const { return writeError_; }

private:
    struct Fade {
        float started = 0.0f;
        float lastTime = 0.0f;
        int lastFrame = 0;
        float volume = 0.0f;
    };

    // A sound's line, stamped with the time the audio log gives it (the frame's).
    void SayAt(float time, const std::string& line);
    void OnLog(const engine::LogEntry& entry);
    void OnSound(const engine::AudioEvent& event);
    void CloseFade(const std::string& clip);
    void CloseFadesBefore(int frame);
    void NoteWriteError();

    std::FILE* out_;
    bool verbose_;
    int errors_ = 0;
    int warnings_ = 0;
    std::string writeError_;
    std::map<std::string, Fade> fades_;  // by clip
    std::size_t vibrations_ = 0;
    engine::Debug::SinkId sink_;
    engine::EventHandle audio_, loaded_, unloaded_;
};

}  // namespace runner
