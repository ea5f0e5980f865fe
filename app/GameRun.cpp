#include "GameRun.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "Content.h"
#include "DataFolderLock.h"
#include "GameIdentity.h"
#include "GameWatcher.h"
#include "ParentVisit.h"
#include "RunnerOptions.h"
#include "SimulatedChild.h"
#include "Transcript.h"
#include "configs/PizzaGameConfigs.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/SplitMix64.h"
#include "engine/core/SystemRandom.h"
#include "engine/core/Guid.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "utility-library/DeviceData/DeviceProperties.h"

namespace runner {
namespace {

using namespace engine;
using PizzaGame::Configs::PizzaKind;

// The menu index of every pizza the child plays, and what it presses after each.
std::optional<std::vector<PlayStep>> MakePlan(const RunnerOptions& options, std::string& error) {
    const auto& configs = Content::PizzaConfigs::All();
    std::vector<PlayStep> plan;
    if (options.all) {
        // Mostly "next"; once "repeat" and once "back to the menu", so that every
        // button of the end panel is pressed.
        const int count = static_cast<int>(configs.size());
        for (int round = 0; round < options.rounds; ++round) {
            for (int i = 0; i < count; ++i) {
                if (i == 2) plan.push_back({i, EndChoice::Repeat});
                plan.push_back({i, i == count / 2 + 1 ? EndChoice::Menu : EndChoice::Next});
            }
            plan.back().after = EndChoice::Menu;  // the next round starts from the menu
        }
        return plan;
    }
    if (!options.pizza) return std::vector<PlayStep>{{0, EndChoice::Menu}};
    for (int i = 0; i < static_cast<int>(configs.size()); ++i) {
        if (TypeRegistry::EnumName(configs[static_cast<std::size_t>(i)]->PizzaType) == *options.pizza)
            return std::vector<PlayStep>{{i, EndChoice::Menu}};
    }
    error = UnknownPizzaKind(*options.pizza).value_or("the pizza '" + *options.pizza + "' is not on the menu");
    return std::nullopt;
}

// A frame begins once the replies to the requests of the frames before it are
// in, so that a run pointed at a server plays the same however slowly it answers.
void RunFrame(bool realtime) {
    auto started = std::chrono::steady_clock::now();
    WebRequest::WaitForTransfers();
    Application::Frame(Application::DefaultStep);
    if (realtime) std::this_thread::sleep_until(started + std::chrono::microseconds(16667));
}

std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(seconds));
    return text;
}

}  // namespace

void SeedRandomSources(unsigned long long seed) {
    // Every source takes the whole 64-bit seed: seeds that agree in their low 32
    // bits still play different games.
    std::uint64_t stream = seed;
    const std::uint64_t a = SplitMix64(stream), b = SplitMix64(stream);
    Random::state({static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
                   static_cast<std::uint32_t>(b >> 32)});
    Guid::SetSortKeySeed(seed);
    SystemRandom::SetDefaultSeedSource(
        [stream]() mutable { return static_cast<int>(static_cast<std::uint32_t>(SplitMix64(stream))); });
}

RunResult RunGame(const RunnerOptions& options, std::FILE* transcriptOut) {
    RunResult result;
    Content::ApplyGameIdentity();
    // Before anything reads a store: where the player's data is, and that no other
    // game uses it.
    const std::string root = Application::dataRoot();
    if (root.empty()) {
        result.problem = "there is no folder for the player's data: set PIZZA_DATA_DIR (or HOME or XDG_DATA_HOME), "
                         "or make TMPDIR name a folder";
        return result;
    }
    DataFolderLock lock(root);
    if (lock.inUse()) {
        result.problem = "the data folder '" + root + "' is in use by another game; wait for it to end, or give this " +
                         "one a folder of its own with PIZZA_DATA_DIR";
        return result;
    }
    MainThreadQueue::BindToCurrentThread();
    UrlOpener::Install();
    Reachability::InstallMachineProbe();
    SeedRandomSources(options.seed);
    Transcript transcript(transcriptOut, options.verbose);

    Content::RegisterAll();
    auto plan = MakePlan(options, result.problem);
    if (!plan) {
        Application::Shutdown();
        return result;
    }
    result.gamesPlanned = static_cast<int>(plan->size());

    // Before the first scene: the device's identifier and country.
    OstrelCore::Utils::DeviceData::DeviceProperties::Load();
    SceneManager::LoadScene(Content::ServicesSceneName);

    SimulatedChild child(transcript, *plan, options.monkeySeconds, options.seed);
    CancellationTokenSource stop;
    const float until = Time::unscaledTime + options.maxSeconds;
    ParentVisit parent(transcript, options.all);
    Task<> play = PlayWithParentAsync(parent, child, stop.Token());
    GameWatcher watcher(transcript);
    while (!play.IsCompleted() && Time::unscaledTime < until && transcript.writeError().empty()) {
        RunFrame(options.realtime);
        watcher.Observe();
        transcript.EndFrame();
    }
    if (!play.IsCompleted()) stop.Cancel();
    PlayerPrefs::Save();
    // The engine goes down here, while the transcript still listens, so what the
    // objects' last callbacks log is counted; the clock is kept for the summary.
    Application::Shutdown();

    result.gamesPlayed = child.gamesPlayed();
    result.errors = transcript.errors();
    result.ok = child.finished() && transcript.errors() == 0;
    if (child.failure()) transcript.Say("the child got stuck: " + *child.failure());
    if (!child.finished() && !child.failure())
        transcript.Say("the game did not finish within " + Seconds(options.maxSeconds) + " s of game time");
    transcript.Say(std::string(result.ok ? "done" : "FAILED") + ": " + std::to_string(result.gamesPlayed) + " of " +
                   std::to_string(result.gamesPlanned) + " games played, " + std::to_string(transcript.errors()) +
                   " errors, " + std::to_string(transcript.warnings()) + " warnings, " +
                   std::to_string(Time::frameCount) + " frames");
    transcript.Flush();
    if (!transcript.writeError().empty()) {
        result.ok = false;
        result.problem = "the transcript cannot be written: " + transcript.writeError();
    }
    return result;
}

}  // namespace runner
