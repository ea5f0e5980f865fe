/*
 * Turns log entries, scene changes, sound events and vibrations into time-stamped lines on one
 * output stream. The first three arrive through subscriptions made at construction, while
 * vibrations are polled in EndFrame. Volume steps are gathered per clip in fades_ and come out as
 * a single line once the fade is over: when a frame passes without a step, when another kind of
 * sound event names that clip, or on a flush.
 */
#include "Transcript.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"
#include "engine/device/Handheld.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"

namespace runner {

using namespace engine;

Transcript::Transcript(std::FILE* out, bool verbose) : out_(out), verbose_(verbose) {
    Debug::SetConsoleEnabled(false);
    sink_ = Debug::AddSink([this](const LogEntry& entry) { OnLog(entry); });
    audio_ = AudioLog::Recorded().Add([this](const AudioEvent& e) { OnSound(e); });
    loaded_ = SceneManager::sceneLoaded.Add([this](Scene scene, LoadSceneMode) { Say("scene loaded: " + scene.name()); });
    unloaded_ = SceneManager::sceneUnloaded.Add([this](Scene scene) { Say("scene unloaded: " + scene.name()); });
}

// The callbacks capture this, so they are removed before the object goes. The flush comes last and
// writes out the fades still open.
Transcript::~Transcript() {
    Debug::RemoveSink(sink_);
    AudioLog::Recorded().Remove(audio_);
    SceneManager::sceneLoaded.Remove(loaded_);
    SceneManager::sceneUnloaded.Remove(unloaded_);
    Debug::SetConsoleEnabled(true);
    Flush();
}

void Transcript::Flush() {
    // Counting from the next frame also closes fades that stepped in this one.
    CloseFadesBefore(Time::frameCount + 1);
    if (std::fflush(out_) != 0) NoteWriteError();
}

void Transcript::NoteWriteError() {
    // The errno of the write that failed; the stream's own flag stays set.
    if (writeError_.empty()) writeError_ = std::strerror(errno);
}

void Transcript::Say(const std::string& line) { SayAt(Time::unscaledTime, line); }

void Transcript::SayAt(float time, const std::string& line) {
    if (std::fprintf(out_, "[%8.3f] %s\n", static_cast<double>(time), line.c_str()) < 0) NoteWriteError();
}

void Transcript::EndFrame() {
    // A fade that stepped in this frame stays open, since the next frame may continue it.
    CloseFadesBefore(Time::frameCount);
    const auto& vibrations = Handheld::Vibrations();
    // The index keeps its place between calls, so each vibration is written once.
    for (; vibrations_ < vibrations.size(); ++vibrations_) {
        char text[64];
        std::snprintf(text, sizeof text, "the device vibrates for %g s", static_cast<double>(vibrations[vibrations_].seconds));
        Say(text);
    }
}

void Transcript::OnSound(const AudioEvent& e) {
    if (e.kind == AudioEventKind::Volume) {
        auto [fade, fresh] = fades_.try_emplace(e.clip, Fade{e.time, e.time, e.frame, e.volume});
        // A gap in the frames splits a fade: after a step in frame 10, one in frame 11 extends it,
        // while one in frame 12 closes it and starts another.
        if (!fresh && fade->second.lastFrame + 1 < e.frame) {
            CloseFade(e.clip);
            fade = fades_.emplace(e.clip, Fade{e.time, e.time, e.frame, e.volume}).first;
        }
        fade->second.lastTime = e.time;
        fade->second.lastFrame = e.frame;
        fade->second.volume = e.volume;
        return;
    }
    CloseFade(e.clip);  // a fade ends before the sound stops
    if (e.kind == AudioEventKind::Play || e.kind == AudioEventKind::OneShot)
        SayAt(e.time, "sound " + e.clip + (e.group.empty() ? "" : " (" + e.group + ")"));
    else if (verbose_)
        SayAt(e.time, std::string("sound ") + ToString(e.kind) + " " + e.clip);
}

void Transcript::CloseFade(const std::string& clip) {
    auto found = fades_.find(clip);
    if (found == fades_.end()) return;
    // Copied because the erase destroys the entry. Steps at 2.0 and 2.5 give 0.5 s plus one
    // DefaultStep.
    const Fade fade = found->second;
    fades_.erase(found);
    // The first step already moved the volume: the fade began a frame earlier.
    const float seconds = fade.lastTime - fade.started + Application::DefaultStep;
    char text[64];
    std::snprintf(text, sizeof text, " to %.3g over %.2g s, from %.3f", static_cast<double>(fade.volume),
                  static_cast<double>(seconds), static_cast<double>(fade.started));
    // The line is stamped with the time of closing, later than the fade itself, so the text
    // carries the start.
    Say("fade " + clip + text);
}

void Transcript::CloseFadesBefore(int frame) {
    // The names are collected first, because CloseFade erases from the map being walked.
    std::vector<std::string> done;
    for (const auto& [clip, fade] : fades_)
        if (fade.lastFrame < frame) done.push_back(clip);
    for (const std::string& clip : done) CloseFade(clip);
}

void Transcript::OnLog(const LogEntry& entry) {
    switch (entry.type) {
        case LogType::Error:
        case LogType::Exception:
            ++errors_;
            Say(std::string(ToString(entry.type)) + ": " + entry.message);
            break;
        case LogType::Warning:
            ++warnings_;
            Say("warning: " + entry.message);
            break;
        case LogType::Log:
            Say(entry.message);
            break;
    }
}

}  // namespace runner
