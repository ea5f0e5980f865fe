#include "Transcript.h"

#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

namespace runner {

using namespace engine;

Transcript::Transcript(std::FILE* out, bool verbose) : out_(out), verbose_(verbose) {
    Debug::SetConsoleEnabled(false);
    sink_ = Debug::AddSink([this](const LogEntry& entry) { OnLog(entry); });
    audio_ = AudioLog::Recorded().Add([this](const AudioEvent& e) {
        if (e.kind == AudioEventKind::Play || e.kind == AudioEventKind::OneShot)
            Say("sound " + e.clip + (e.group.empty() ? "" : " (" + e.group + ")"));
        else if (verbose_)
            Say(std::string("sound ") + ToString(e.kind) + " " + e.clip);
    });
    loaded_ = SceneManager::sceneLoaded.Add([this](Scene scene, LoadSceneMode) { Say("scene loaded: " + scene.name()); });
    unloaded_ = SceneManager::sceneUnloaded.Add([this](Scene scene) { Say("scene unloaded: " + scene.name()); });
}

Transcript::~Transcript() {
    Debug::RemoveSink(sink_);
    AudioLog::Recorded().Remove(audio_);
    SceneManager::sceneLoaded.Remove(loaded_);
    SceneManager::sceneUnloaded.Remove(unloaded_);
    Debug::SetConsoleEnabled(true);
    Flush();
}

void Transcript::Flush() { std::fflush(out_); }

void Transcript::Say(const std::string& line) {
    std::fprintf(out_, "[%8.3f] %s\n", static_cast<double>(Time::unscaledTime), line.c_str());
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
