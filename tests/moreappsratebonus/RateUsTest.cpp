/*
 * Plays several runs of the game over one data folder and checks on which run a rating prompt
 * comes and what it leaves in the stored counters. A test usually starts a run, enters some games
 * and runs a check; StartRun comes before the other two, since they work on the object it creates.
 * Each start raises the run count, so later runs build on earlier ones. Further tests cover the
 * star, the bonus rules, the store's review flow and the counters' limits.
 */
#include <gtest/gtest.h>

#include "RateFixture.h"
#include "engine/net/NetTestSupport.h"
#include "utility-library/WebRequester/FramePump.h"
#include "engine/core/Debug.h"
#include "moreappsratebonus/Data/RateBonusConstants.h"
#include "engine/device/ReviewManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "moreappsratebonus/RateUs/RateStar.h"

namespace MoreAppsRateBonus {
namespace {

using engine::LogType;

struct RateUsTest : ::testing::Test, RateFixture {
    // The log belongs to the driver, which StartRun replaces, so a line from an earlier run does
    // not count here. That is why the eighth run can expect no native line although the second run
    // had one.
    bool NativeLine() { return driver->logs().Contains(LogType::Log, "Call show native rate"); }
    bool CustomLine() { return driver->logs().Contains(LogType::Log, "Call show custom rate"); }
};

TEST_F(RateUsTest, TheLadderPromptsOnTheSecondAndEighthRunsOnly) {
    StartRun();
    EnterGames(2);
    EXPECT_FALSE(Check()) << "first run: the run count is 1";
    EXPECT_EQ(RatePrefs::RateSession(), 1);

    StartRun();
    EnterGames(1);
    EXPECT_TRUE(Check());
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(NativeLine());
    EXPECT_TRUE(CustomLine());
    EXPECT_TRUE(RatePrefs::IsRateShownFirstTime());
    // Each prompt takes the queue down by one: 0 before, -1 here and -2 after the eighth run.
    EXPECT_EQ(RatePrefs::ShowQueue(), -1);
    EXPECT_FALSE(Check()) << "at most one prompt a run";
    EXPECT_EQ(prompts, 1);

    for (int run = 3; run <= 7; ++run) {
        StartRun();
        EnterGames(1);
        EXPECT_FALSE(Check()) << "run " << run;
    }
    StartRun();
    EnterGames(1);
    EXPECT_TRUE(Check()) << "eighth run: the second prompt";
    EXPECT_FALSE(NativeLine()) << "the native prompt is allowed once an installation";
    EXPECT_TRUE(CustomLine());
    EXPECT_TRUE(RatePrefs::IsRateShownSecondTime());
    EXPECT_EQ(RatePrefs::ShowQueue(), -2);
    EXPECT_EQ(RatePrefs::NativeRateShowCount(), 1);
}

TEST_F(RateUsTest, ThePromptsComeExactlyOnTheirRunCounts) {
    std::vector<int> prompted;
    // One run more than the third prompt needs, so that silence after run 16 is checked too.
    for (int run = 1; run <= 17; ++run) {
        StartRun();
        EnterGames(2);
        if (Check()) prompted.push_back(run);
    }
    EXPECT_EQ(prompted, (std::vector<int>{2, 8, 16}));
    EXPECT_TRUE(RatePrefs::IsRateShownThirdTime());
}

TEST_F(RateUsTest, TheCountersLiveUnderTheirKeysInTheRatesGroupSeededOnFirstUse) {
    StartRun();
    EnterGames(1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("user-prefs-rates.rate_session_count"), "1");
    EXPECT_EQ(engine::PlayerPrefs::GetString("user-prefs-rates.mini_game_enter_count"), "1");
    EXPECT_EQ(engine::PlayerPrefs::GetString("user-prefs-rates.MoreApps_RateBonus_DownloadedJsonData"), "true");
    EXPECT_EQ(engine::PlayerPrefs::GetString("user-prefs-rates.MoreApps_RateBonus_AcceptTheGift"), "false");
    EXPECT_EQ(engine::PlayerPrefs::GetString("user-prefs-rates.MoreApps_RateBonus_UserHaveSeenGift"), "false");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("RateBonusData.MoreApps_RateBonus_DownloadedJsonData"))
        << "the rate-bonus group is another one";
    // The seed is false, so a true that is still there after the next start was not seeded over.
    RatePrefs::PrefsUserHaveSeenGiftKey(true);
    StartRun();
    EXPECT_TRUE(RatePrefs::PrefsUserHaveSeenGiftKey()) << "seeded only while the group lacks its flag";
}

TEST_F(RateUsTest, ARunWithoutAGameEnteredOrOfflineGivesNoPromptAndSetsNoFlag) {
    StartRun();
    EnterGames(3);
    // Runs 2 and 8, where a prompt would be due, are both in this range. The three games of the
    // first run do not help: a game has to be entered in the same run.
    for (int run = 2; run <= 9; ++run) {
        StartRun();
        EXPECT_FALSE(Check()) << "no game in run " << run;
    }
    StartRun();
    EnterGames(1);
    online = false;
    EXPECT_FALSE(Check());
    EXPECT_FALSE(RatePrefs::IsRateShownFirstTime());
    EXPECT_FALSE(RatePrefs::IsRateShownSecondTime());
    EXPECT_EQ(prompts, 0);
}

TEST_F(RateUsTest, AForcedCustomPromptSkipsTheNativeLineAndEndsTheRunsAutomaticPrompts) {
    StartRun();
    EnterGames(2);
    StartRun();
    EnterGames(1);
    rate->ForceShowRate(true);
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(NativeLine());
    EXPECT_TRUE(CustomLine());
    EXPECT_EQ(RatePrefs::NativeRateShowCount(), 0);
    // On the second run with a game entered this check would prompt; the forced prompt has used up
    // the run's one chance.
    EXPECT_FALSE(Check());
    EXPECT_EQ(prompts, 1);
}

TEST_F(RateUsTest, ASecondCheckWhileOneAsksTheServerAnswersFalseAtOnce) {
    engine::testing::LoopbackServer server;
    server.server().Get("/ok", [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
    server.Start();
    // Has to be set before StartRun, which otherwise installs an answer from `online`. With a real
    // request the first check is still waiting when the second one starts.
    checkUrl = server.Url("/ok");
    StartRun();
    EnterGames(2);
    StartRun();
    EnterGames(1);
    engine::Task<bool> first = rate->TryShowRateAsync();
    engine::Task<bool> second = rate->TryShowRateAsync();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    ASSERT_TRUE(OstrelCore::Utils::Testing::DeliverUntil(*driver, [&] { return first.IsCompleted(); }));
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(rate->IsRateCheckRunning());
}

TEST_F(RateUsTest, TheStarShowsOnceThereWasSomePlayOnlineUntilItIsDismissed) {
    struct Case {
        int gamesBefore;
        bool online;
        bool discarded;
        bool shows;
    };
    for (const Case& c : {Case{1, true, false, true}, Case{0, true, false, false}, Case{1, false, false, false},
                          Case{1, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.gamesBefore << " games, online " << c.online << ", dismissed "
                                        << c.discarded);
        // Each case gets a fixture and data folder of its own, so no counter or dismissal carries
        // over to the next.
        RateFixture runs;
        runs.online = c.online;
        runs.StartRun();
        runs.EnterGames(c.gamesBefore);
        runs.StartRun();
        if (c.discarded) RatePrefs::IsStarDiscarded(true);
        engine::GameObject* star = engine::GameObject::Create("Star");
        star->AddComponent<RateStar>();
        runs.driver->Step(2);
        EXPECT_EQ(RatePrefs::IsStarShown(), c.shows);
        RateStar::DiscardStar().Invoke();
        // Dismissing switches the star off in the first three cases, even where it was not shown.
        // In the last one it was dismissed beforehand, so the object stays active.
        EXPECT_EQ(star->activeSelf(), c.discarded) << "a star dismissed before is left alone";
        EXPECT_TRUE(RatePrefs::IsStarDiscarded());
    }
}

TEST_F(RateUsTest, WithTheBonusActiveTheFirstPromptWaitsButTheSecondComesOnItsRun) {
    StartRun<RateUsBonusVersion>();
    EnterGames(2);
    StoreBonusFlag(RateBonusConstants::PrefsDownloadedJsonDataKey, true);
    for (int run = 2; run <= 7; ++run) {
        StartRun<RateUsBonusVersion>();
        EnterGames(1);
        EXPECT_FALSE(Check()) << "run " << run;
    }
    StartRun<RateUsBonusVersion>();
    EnterGames(1);
    EXPECT_TRUE(Check());
    // The prompt of run 8 counts as the second one even though the first never came, so each
    // prompt has its own flag.
    EXPECT_FALSE(RatePrefs::IsRateShownFirstTime());
    EXPECT_TRUE(RatePrefs::IsRateShownSecondTime());
}

TEST_F(RateUsTest, AfterTheReviewPopupWasRequestedEveryCheckAnswersFalseWithoutAskingTheNetwork) {
    StartRun<RateUsBonusVersion>();
    EnterGames(2);
    StartRun<RateUsBonusVersion>();
    EnterGames(1);
    int reviews = 0;
    RateUsBonusVersion::ShowRateUsPopupEvent().Add([&] { ++reviews; });
    rate->ShowRateUsPopupRequest.Invoke();
    EXPECT_EQ(reviews, 1);
    EXPECT_TRUE(RatePrefs::IsRateUsPopupShown());
    int asked = 0;
    // Replaces the answer StartRun installed, to count the questions. With a game entered on the
    // second run a prompt would be due, so 0 shows that the stored flag is tested before the
    // network.
    OstrelCore::Utils::InternetConnection::InternetChecker::SetCheckAnswer([&] { return ++asked, true; });
    EXPECT_FALSE(Check());
    EXPECT_FALSE(Check());
    EXPECT_EQ(asked, 0);
}

TEST_F(RateUsTest, MiniGameEnteredInSessionHoldsAFunctionOnlyWhileTheBonusVersionIsEnabled) {
    auto* rules = StartRun<RateUsBonusVersion>();
    // Without the brackets the holder itself is tested, with them the function is called.
    // Disabling the rules empties the holder, so callers have to test it first.
    ASSERT_TRUE(RateUsBonusVersion::MiniGameEnteredInSession);
    EXPECT_FALSE(RateUsBonusVersion::MiniGameEnteredInSession());
    EnterGames(1);
    EXPECT_TRUE(RateUsBonusVersion::MiniGameEnteredInSession());
    rules->SetEnabled(false);
    EXPECT_FALSE(RateUsBonusVersion::MiniGameEnteredInSession);
}

TEST_F(RateUsTest, InstanceMakesTheRegisteredTypeOrWarnsWhenThereIsNone) {
    driver.emplace();
    EXPECT_EQ(RateUs::Instance(), nullptr);
    EXPECT_TRUE(driver->logs().Contains(LogType::Warning, "No rate-us type is registered"));
    // The null answer above is not kept: once a type is registered, the next call makes one.
    RateUs::RegisterConcreteType<RateUsBonusVersion>();
    EXPECT_NE(dynamic_cast<RateUsBonusVersion*>(RateUs::Instance()), nullptr);
}


TEST_F(RateUsTest, TheStoresReviewFlowAnswersItsOutcomeAndGivesUpOnAStoreThatDoesNotAnswer) {
    StartRun();
    // The script gives the result of the request, the result of the launch and whether the store
    // answers at all. A refusal at either step ends in false and a warning.
    struct Case {
        engine::ReviewScript script;
        bool launched;
        const char* warning;
    };
    for (const Case& c : {Case{{engine::ReviewErrorCode::NoError, engine::ReviewErrorCode::NoError, true}, true, ""},
                          Case{{engine::ReviewErrorCode::NotAvailable, engine::ReviewErrorCode::NoError, true}, false,
                               "in-app review request error: NotAvailable"},
                          Case{{engine::ReviewErrorCode::NoError, engine::ReviewErrorCode::InternalError, true}, false,
                               "in-app review launch error InternalError"}}) {
        engine::ReviewManager::Script(c.script);
        driver->logs().Clear();
        engine::Task<bool> flow = rate->TryShowAndroidRateAsync();
        ASSERT_TRUE(driver->RunUntil([&] { return flow.IsCompleted(); }, 30));
        EXPECT_EQ(flow.Result(), c.launched) << c.warning;
        EXPECT_TRUE(driver->logs().Contains(LogType::Log, "[AndroidReview] Calling native rate"));
        if (*c.warning) {
            EXPECT_TRUE(driver->logs().Contains(LogType::Warning, c.warning));
        }
    }
    engine::ReviewManager::Script({engine::ReviewErrorCode::NoError, engine::ReviewErrorCode::NoError, false});
    engine::Task<bool> silent = rate->TryShowAndroidRateAsync();
    // At 1.9 s the flow is still waiting and at 1.9 + 0.2 = 2.1 s it has given up, so the limit
    // lies between. Silence faults the task, unlike a refusal, and Result throws.
    driver->RunFor(1.9f);
    EXPECT_FALSE(silent.IsCompleted());
    driver->RunFor(0.2f);
    ASSERT_TRUE(silent.IsFaulted());
    EXPECT_THROW(silent.Result(), engine::TimeoutException);
}

// A counter at the end of its range stays there: it never wraps to the other end.
TEST_F(RateUsTest, CountersAtTheEndOfTheirRangeStayThere) {
    engine::Application::SetDataRoot(folder.path().string());
    engine::PlayerPrefs::SetString("user-prefs-rates.rate_session_count", "2147483647");
    engine::PlayerPrefs::SetString("user-prefs-rates.mini_game_enter_count", "2147483647");
    engine::PlayerPrefs::SetString("user-prefs-rates.show_queue", "-2147483648");
    // The values must be saved before StartRun, which sets up a fresh engine over this folder.
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    StartRun();
    EnterGames(2);
    // The start, the two games and this prompt would each carry a counter past its end: 2147483647
    // + 1 for the runs and the games, -2147483648 - 1 for the queue. All three stay where they
    // are.
    EXPECT_TRUE(Check());
    EXPECT_EQ(RatePrefs::RateSession(), 2147483647);
    EXPECT_EQ(RatePrefs::GameEnterCount(), 2147483647);
    EXPECT_EQ(RatePrefs::ShowQueue(), -2147483647 - 1);
}

}  // namespace
}  // namespace MoreAppsRateBonus
