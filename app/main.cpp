// pizza-game: boots the game headless on the fixed frame step, lets a simulated
// child play it, and prints a transcript of what happens.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "Content.h"
#include "RunnerOptions.h"
#include "SimulatedChild.h"
#include "Transcript.h"
#include "configs/PizzaGameConfigs.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/SystemRandom.h"
#include "engine/core/Guid.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/Reachability.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "utility-library/DeviceData/DeviceProperties.h"

namespace {

using namespace engine;
using PizzaGame::Configs::PizzaKind;

void SeedEverything(unsigned long long seed) {
    Random::InitState(static_cast<int>(seed));
    Guid::SetSeed(seed);
    SystemRandom::SetDefaultSeedSource([next = seed]() mutable { return static_cast<int>(next++ & 0x7fffffff); });
}

// The menu index of every pizza the child plays, and what it presses after each.
std::optional<std::vector<runner::PlayStep>> MakePlan(const runner::RunnerOptions& options, std::string& error) {
    const auto& configs = Content::PizzaConfigs::All();
    std::vector<runner::PlayStep> plan;
    if (options.all) {
        for (int i = 0; i < static_cast<int>(configs.size()); ++i) plan.push_back({i, runner::EndChoice::Menu});
        return plan;
    }
    if (!options.pizza) return std::vector<runner::PlayStep>{{0, runner::EndChoice::Menu}};
    for (int i = 0; i < static_cast<int>(configs.size()); ++i) {
        if (TypeRegistry::EnumName(configs[static_cast<std::size_t>(i)]->PizzaType) == *options.pizza)
            return std::vector<runner::PlayStep>{{i, runner::EndChoice::Menu}};
    }
    error = "unknown pizza kind '" + *options.pizza + "'";
    return std::nullopt;
}

void RunFrame(bool realtime) {
    auto started = std::chrono::steady_clock::now();
    Application::Frame(Application::DefaultStep);
    if (realtime) std::this_thread::sleep_until(started + std::chrono::microseconds(16667));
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

    MainThreadQueue::BindToCurrentThread();
    UrlOpener::Install();
    Reachability::InstallMachineProbe();
    SeedEverything(options.seed);
    runner::Transcript transcript(stdout, options.verbose);

    Content::RegisterAll();
    std::string planError;
    auto plan = MakePlan(options, planError);
    if (!plan) {
        std::fprintf(stderr, "pizza-game: %s\n", planError.c_str());
        return 2;
    }

    // Before the first scene: the device's identifier and country.
    OstrelCore::Utils::DeviceData::DeviceProperties::Load();
    SceneManager::LoadScene(Content::ServicesSceneName);

    runner::SimulatedChild child(transcript, *plan);
    CancellationTokenSource stop;
    Task<> play = child.PlayAsync(stop.Token());
    while (!play.IsCompleted() && Time::unscaledTime < options.maxSeconds) RunFrame(options.realtime);
    if (!play.IsCompleted()) stop.Cancel();
    PlayerPrefs::Save();

    bool ok = child.finished() && transcript.errors() == 0;
    if (child.failure()) transcript.Say("the child got stuck: " + *child.failure());
    if (!play.IsCompleted() || (!child.finished() && !child.failure()))
        transcript.Say("the game did not finish within " + std::to_string(static_cast<int>(options.maxSeconds)) +
                       " s of game time");
    transcript.Say(std::string(ok ? "done" : "FAILED") + ": " + std::to_string(child.gamesPlayed()) + " of " +
                   std::to_string(plan->size()) + " games played, " + std::to_string(transcript.errors()) +
                   " errors, " + std::to_string(transcript.warnings()) + " warnings, " +
                   std::to_string(Time::frameCount) + " frames");
    return ok ? 0 : 1;
}
