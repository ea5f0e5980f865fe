// A monkey touches the screen at random before the child plays each game, which
// the child must then still finish: no exception may escape, no error be logged,
// no game be left unfinishable. The short run here is part of every test run.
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
#include <string>
#include <thread>
#include <vector>

#include "GameRun.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/storage/StorageTestSupport.h"

namespace runner {
namespace {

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
        EXPECT_TRUE(result.ok) << c.pizza << ", seed " << c.seed << "\n" << transcript;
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
        options.maxSeconds = 7200.0f;  // ten dreamy games and their monkey spells
        RunResult result;
        const std::string transcript = Run(options, result);
        ASSERT_TRUE(result.ok) << "seed " << seed << " (replay: PIZZA_MONKEY_SEED=" << seed << ")\n" << transcript;
        played += options.monkeySeconds * result.gamesPlayed;
    }
}

}  // namespace
}  // namespace runner
