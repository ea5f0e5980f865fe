// pizza-game: boots the game headless on the fixed frame step and runs it,
// printing a transcript of what happens.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "RunnerOptions.h"
#include "Transcript.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/Reachability.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

using namespace engine;

void Boot(const runner::RunnerOptions& options) {
    MainThreadQueue::BindToCurrentThread();
    UrlOpener::Install();
    Reachability::InstallMachineProbe();
    Random::InitState(static_cast<int>(options.seed));
}

void RunFrame(const runner::RunnerOptions& options) {
    auto started = std::chrono::steady_clock::now();
    Application::Frame(Application::DefaultStep);
    if (options.realtime)
        std::this_thread::sleep_until(started + std::chrono::microseconds(16667));
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = runner::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.error) {
        std::fprintf(stderr, "pizza-game: %s\n\n%s", parsed.error->c_str(), runner::kUsage);
        return 2;
    }
    const auto& options = parsed.options;
    if (options.help) {
        std::fputs(runner::kUsage, stdout);
        return 0;
    }

    Boot(options);
    runner::Transcript transcript(stdout, options.verbose);
    constexpr int kFrames = 10;
    for (int i = 0; i < kFrames; ++i) RunFrame(options);
    PlayerPrefs::Save();
    transcript.Say("engine ran " + std::to_string(Time::frameCount) + " frames with " +
                   std::to_string(SceneManager::sceneCount()) + " scenes loaded; the game's scenes come next");
    return transcript.errors() == 0 ? 0 : 1;
}
