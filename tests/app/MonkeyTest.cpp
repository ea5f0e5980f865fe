// A monkey touches the screen at random before the child plays each game, which
// the child must then still finish: no exception may escape, no error be logged,
// no game be left unfinishable. After each of its spells the monkey itself checks
// that nothing is still counted as dragged and that the stage still has a way on;
// the runs here also fail on the warnings that tell a drag's end or a stage's
// report went astray. The short run here is part of every test run.
// For a long campaign set PIZZA_MONKEY_MINUTES (minutes of game time); it plays
// every pizza again and again with new seeds, from PIZZA_MONKEY_SEED (1 when not
// set; a failure names its seed, so that it can be played again), e.g.
//   PIZZA_MONKEY_MINUTES=600 build/sanitize/tests/test_app --gtest_filter='Monkey.*'
// Each seed plays on a fresh data folder of its own: a run is a function of its
// seed and its data folder, so a seed that failed fails again when it is played
// by itself, whatever ran before it and whatever else runs on the machine.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameRun.h"
#include "Runtime/Controllers/StartupLifetimeScope.h"
#include "Runtime/HInt/HintModel.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/SkipButton.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameHooks.h"
#include "engine/storage/StorageTestSupport.h"

namespace runner {
namespace {

// Warnings of the game's bookkeeping: a drag's end that had no start, a stage
// that reported its completion twice.
constexpr const char* kBookkeepingWarnings[] = {"Error with receive event of end drag",
                                                "A stage reported its completion"};

class Monkey : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::Reset(); }
    void TearDown() override { engine::Application::Reset(); }

    // One run of `options` on a fresh data folder; its transcript.
    static std::string Run(const RunnerOptions& options, RunResult& result) {
        engine::testing::TempFolder folder;
        engine::Application::SetDataRoot(folder.path().string());
        // The calendar only stamps the first launch; a fixed one keeps the
        // transcripts of two runs comparable line by line.
        engine::ManualClock().Install();
        std::FILE* out = std::tmpfile();
        result = RunGame(options, out);
        std::rewind(out);
        std::string transcript;
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0) transcript.append(buffer, n);
        std::fclose(out);
        engine::Application::Reset();
        return transcript;
    }
    // What went wrong in a run, or none.
    static std::optional<std::string> Problem(const RunResult& result, const std::string& transcript) {
        if (!result.ok) return "the run failed";
        for (const char* warning : kBookkeepingWarnings)
            if (transcript.find(warning) != std::string::npos) return std::string("it warned: ") + warning;
        return std::nullopt;
    }
};

// Threads that keep every core busy while they live, as a loaded machine does.
class BusyMachine {
public:
    BusyMachine() {
        for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
            threads_.emplace_back([this] {
                while (!stop_) std::this_thread::yield();
            });
    }
    ~BusyMachine() {
        stop_ = true;
        for (auto& thread : threads_) thread.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

TEST_F(Monkey, TheChildFinishesEveryGameTheMonkeyHasPlayedWith) {
    struct Case {
        const char* pizza;
        unsigned long long seed;
    };
    for (const Case& c : {Case{"Classic", 7}, Case{"Hawaii", 11}}) {
        RunnerOptions options;
        options.pizza = c.pizza;
        options.seed = c.seed;
        options.monkeySeconds = 20.0f;
        RunResult result;
        const std::string transcript = Run(options, result);
        const auto problem = Problem(result, transcript);
        EXPECT_FALSE(problem) << c.pizza << ", seed " << c.seed << ": " << *problem << "\n" << transcript;
        // Its holds, with a second finger on a button, reached the game.
        EXPECT_NE(transcript.find("the monkey holds a finger on"), std::string::npos) << transcript;
        EXPECT_NE(transcript.find("Button with a second finger"), std::string::npos) << transcript;
    }
}

// The monkey's own checks, each against a game broken on purpose every frame of
// every gameplay scene: a drag whose end never reached the hints, or a stage
// that turns off its home and skip buttons for good. The first spell that ends
// in a stage fails the run, naming what it found.
TEST_F(Monkey, AfterItsSpellTheMonkeyFindsADragStillCountedAndAStageWithNoWayOn) {
    using PizzaGame::Controllers::StartupLifetimeScope;
    struct Case {
        const char* fault;
        std::function<void(StartupLifetimeScope&)> breakGame;
        const char* found;
    };
    const Case cases[] = {
        {"a drag's end lost",
         [](StartupLifetimeScope& scope) {
             auto hints = scope.Container()->Resolve<PizzaGame::HInt::HintModel>();
             if (hints->DraggingObjectCount() == 0) hints->IncreaseDraggingObjectCount();
         },
         "the hints still count 1 dragged object(s) in the"},
        {"home and skip off",
         [](StartupLifetimeScope&) {
             for (auto* home : engine::Object::FindObjectsOfType<::Views::HomeButton>()) home->Button->interactable = false;
             for (auto* skip : engine::Object::FindObjectsOfType<PizzaGame::Views::SkipButton>())
                 skip->Value->interactable = false;
         },
         "no way on in the"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const int hook = engine::FrameHooks::Add(engine::FramePhase::Tick, [&c] {
            auto* scope = engine::Object::FindObjectOfType<PizzaGame::Controllers::StartupLifetimeScope>();
            if (scope && scope->Container()) c.breakGame(*scope);
        });
        RunnerOptions options;
        options.pizza = "Classic";
        options.monkeySeconds = 20.0f;
        RunResult result;
        const std::string transcript = Run(options, result);
        engine::FrameHooks::Remove(hook);
        EXPECT_FALSE(result.ok) << transcript;
        EXPECT_NE(transcript.find(std::string("the child got stuck: ") + c.found), std::string::npos) << transcript;
    }
}

// The campaign's promise: a seed played again, after other runs and on a busy
// machine, tells the same story, line by line.
TEST_F(Monkey, ASeedPlayedAgainAfterOtherRunsAndUnderLoadTellsTheSameStory) {
    RunnerOptions options;
    options.pizza = "Halloween";
    options.seed = 71254;
    options.monkeySeconds = 20.0f;
    RunResult result;
    const std::string alone = Run(options, result);
    ASSERT_TRUE(result.ok) << alone;

    RunnerOptions other = options;
    other.pizza = "Classic";
    other.seed = 71253;
    Run(other, result);
    std::string again;
    {
        BusyMachine busy;
        again = Run(options, result);
    }
    EXPECT_EQ(again, alone);
}

TEST_F(Monkey, LongCampaign) {
    const char* minutes = std::getenv("PIZZA_MONKEY_MINUTES");
    if (!minutes) GTEST_SKIP() << "set PIZZA_MONKEY_MINUTES for a long campaign";
    const double budget = std::atof(minutes) * 60.0;
    double played = 0.0;
    const char* first = std::getenv("PIZZA_MONKEY_SEED");
    for (unsigned long long seed = first ? std::strtoull(first, nullptr, 10) : 1; played < budget; ++seed) {
        RunnerOptions options;
        options.all = true;
        options.seed = seed;
        options.monkeySeconds = 60.0f;
        // Ten dreamy games, their monkey spells and the games the monkey made the
        // child begin again (home, repeat); a stage that cannot end fails at once.
        options.maxSeconds = 14400.0f;
        RunResult result;
        const std::string transcript = Run(options, result);
        const auto problem = Problem(result, transcript);
        ASSERT_FALSE(problem) << "seed " << seed << ": " << *problem << " (replay: PIZZA_MONKEY_SEED=" << seed
                              << ")\n"
                              << transcript;
        played += options.monkeySeconds * result.gamesPlayed;
    }
}

}  // namespace
}  // namespace runner
