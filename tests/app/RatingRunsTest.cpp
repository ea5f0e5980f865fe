/*
 * Plays whole games through RunGame against one temporary data folder and reads the transcripts
 * for the gift, congratulations and rating popups. Run points the engine at the same folder before
 * resetting it, so a test can play several runs in a row and see how a later one differs from the
 * first. Count then turns a transcript into a number of occurrences to compare.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "GameRun.h"
#include "engine/net/NetTestSupport.h"
#include "engine/scene/Application.h"
#include "engine/storage/StorageTestSupport.h"
#include "utility-library/InternetConnection/InternetChecker.h"

namespace runner {
namespace {

using OstrelCore::Utils::InternetConnection::InternetChecker;

// Runs of pizza-game over one data folder of its own, as a device sees them.
class RatingRuns : public ::testing::Test {
protected:
    // The URL and the engine state are static, so they are put back here or the next test in this
    // process would inherit them. This body runs before the members are destroyed, so temp_ still
    // exists during the reset.
    ~RatingRuns() override {
        InternetChecker::SetDefaultUrl("");
        engine::Application::Reset();
    }

    // One run of the default plan; its transcript.
    std::string Run(bool all = false) {
        engine::Application::SetDataRoot(folder_);
        engine::Application::Reset();
        // Set again on each run, after the reset, so the reachability the game sees does not
        // depend on the machine running the test.
        engine::Application::SetReachabilityOverride(
            [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
        std::FILE* out = std::tmpfile();
        RunnerOptions options;
        options.all = all;
        RunResult result = RunGame(options, out);
        std::string transcript;
        // A stream that was just written needs a repositioning call before it may be read; this
        // one also goes back to the first byte.
        std::rewind(out);
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0) transcript.append(buffer, n);
        std::fclose(out);
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(result.ok) << transcript;
        return transcript;
    }
    // The search resumes one character after each match, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    static int Count(const std::string& text, const std::string& what) {
        int count = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
        return count;
    }

    // Its own per test process: tests run side by side, also from other builds.
    engine::testing::TempFolder temp_;
    // Must stay below temp_: members are initialized in declaration order and this one reads it.
    std::string folder_ = temp_.path().string();
};

TEST_F(RatingRuns, AFirstRunShowsTheGiftWhichTheChildAcceptsAndALaterRunDoesNot) {
    std::string first = Run(true);
    std::size_t at = 0;
    for (const char* line : {"child taps pizza icon 0", "the gift popup offers a present", "child accepts the gift",
                             "child taps the pizza icon again", "scene loaded: PizzaGameplay"}) {
        // Each search starts where the previous line was found, so a line that appears only
        // earlier in the transcript counts as missing.
        at = first.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing in order: " << line << "\n" << first;
    }
    EXPECT_EQ(Count(first, "the gift popup offers"), 1);
    EXPECT_EQ(Count(Run(), "the gift popup offers"), 0);
}

TEST_F(RatingRuns, EightRunsGiveTheCongratulationsOnceAndTheRatingPromptOnTheEighth) {
    engine::testing::LoopbackServer server;
    int checks = 0;
    server.server().Get("/check", [&](const httplib::Request&, httplib::Response& response) {
        ++checks;
        response.status = 200;
    });
    server.Start();
    InternetChecker::SetDefaultUrl(server.Url("/check"));
    for (int run = 1; run <= 8; ++run) {
        const std::string transcript = Run();
        // Lives until the end of the loop body, so a failed check below reports the run's number
        // and its transcript.
        SCOPED_TRACE("run " + std::to_string(run) + "\n" + transcript);
        EXPECT_EQ(Count(transcript, "the congratulations popup asks"), run == 1 ? 1 : 0);
        // The bonus is active on this device, so the first prompt of the ladder waits.
        EXPECT_EQ(Count(transcript, "the rate-us gate asks"), run == 8 ? 1 : 0);
        if (run == 8) {
            EXPECT_EQ(Count(transcript, "child cannot do sums and closes the rate-us gate"), 1);
        }
    }
    EXPECT_GT(checks, 0) << "the checks asked the server";
}

}  // namespace
}  // namespace runner
