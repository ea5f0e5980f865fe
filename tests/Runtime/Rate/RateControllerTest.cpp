/*
 * Drives the rating gift, the congratulations popup and the rate prompt in the booted shell, by
 * tapping what is on screen and letting frames run. ShellFixture's constructor stores a device
 * that took the gift and saw the congratulations, so a test that needs another state writes it to
 * the prefs before BootToMenu. PlayPizza and GoHome then move between menu and game, and the test
 * looks at which popup or gate is up and at what RatePrefs has kept.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../../utility-library/InternetConnection/SlowCheckServer.h"
#include "../../utility-library/WebRequester/FramePump.h"
#include "Content.h"
#include "Runtime/Menu/ShellFixture.h"
#include "Runtime/Rate/PizzaRateBonusPopupViews.h"
#include "Runtime/Rate/RateGiftProvider.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/scene/Application.h"
#include "moreappsratebonus/Data/RateBonusConstants.h"
#include "moreappsratebonus/Popups/RateBonusLockedGiftItem.h"
#include "moreappsratebonus/RateUs/RatePrefs.h"
#include "moreappsratebonus/RateUs/RateUs.h"
#include "moreappsratebonus/RateUs/StandartRateUsGate.h"
#include "utility-library/InternetConnection/InternetChecker.h"

namespace PizzaGame::Testing {
namespace {

using MoreAppsRateBonus::RatePrefs;
using OstrelCore::Utils::InternetConnection::InternetChecker;
namespace Keys = MoreAppsRateBonus::RateBonusConstants;

// GoogleTest builds a new object for each test, so every test gets its own data folder and a game
// count or seen flag saved by one does not reach the next.
struct RateWiring : ::testing::Test, ShellFixture {
    // A device on which the gift was never taken and the congratulations never seen.
    static void FreshRatingState() {
        OstrelCore::Utils::Storage::PrefsStorage("RateBonusData")
            .Save(Keys::PrefsAcceptPresentGiftKey, std::optional<bool>());
        RatePrefs::PrefsUserHaveSeenGiftKey(false);
    }
    // A popup counts as up when its content is active in the hierarchy, since the popup object can
    // exist while its content is hidden. Gives null when none is up, which the tests also use to
    // check that nothing shows.
    template <class Popup>
    Popup* Up() {
        for (Popup* popup : engine::Object::FindObjectsOfType<Popup>())
            if (popup->_content->gameObject()->activeInHierarchy()) return popup;
        return nullptr;
    }
    Rate::RateGiftProvider& Gift(int index) {
        return *Controller().IconViews()[index]->template GetComponent<Rate::RateGiftProvider>();
    }
    // Finds the button by its object's name below root and taps the first match at its centre. A
    // missing name is recorded as a failure without ending the test, so the checks after it still
    // run.
    void TapButton(const char* name, engine::Component& root) {
        for (engine::Button* button : root.GetComponentsInChildren<engine::Button>())
            if (button->gameObject()->name == name) return touch.Tap(ScreenCentre(*button));
        ADD_FAILURE() << "no button " << name;
    }
};

TEST_F(RateWiring, OnAFirstRunEveryPizzaIsLockedBehindTheGiftUntilTheChildAcceptsIt) {
    FreshRatingState();
    BootToMenu();
    for (const auto& icon : Controller().IconViews()) EXPECT_FALSE(icon->Button->interactable);
    EXPECT_TRUE(Gift(0).GiftItem->activeSelf());
    // The icon's button is not interactable here, yet a tap at its centre has to bring up the gift
    // popup.
    TapIcon(0);
    driver.RunFor(0.5f);
    auto* popup = Up<Rate::PizzaRateBonusPopupView>();
    ASSERT_NE(popup, nullptr) << "the gift popup shows instead of the pizza";
    EXPECT_FALSE(Controller().IsSwitching());
    TapButton("AcceptButton", *popup->_content);
    driver.RunFor(0.5f);
    // Only the first icon was tapped, but one acceptance has to take the gift off all of them.
    for (int i = 0; i < static_cast<int>(Controller().IconViews().size()); ++i)
        EXPECT_FALSE(Gift(i).GiftItem->activeSelf()) << "gift " << i;
    PlayPizza(0);
    EXPECT_TRUE(GameplayIsUp());
}

TEST_F(RateWiring, EveryReturnToTheMenuStillCountsOneGamePerTapAndKeepsOneGiftPerIcon) {
    BootToMenu();
    for (int round = 0; round < 5; ++round) {
        PlayPizza(0);
        GoHome();
    }
    // Guards against listeners piling up with each return to the menu. If every return added one
    // more, the five taps would count 1+2+3+4+5 = 15 instead of 5.
    EXPECT_EQ(RatePrefs::GameEnterCount(), 5);
    for (const auto& icon : Controller().IconViews()) {
        EXPECT_EQ(icon->GetComponents<MoreAppsRateBonus::RateBonusLockedGiftItem>().size(), 1u);
        EXPECT_TRUE(icon->Button->interactable);
    }
}

TEST_F(RateWiring, TheCongratulationsShowOnceADeviceAndKeepTouchesBlockedWhileTheySlideOut) {
    // Only the seen flag is cleared. The gift stays accepted, so the icons can be tapped and the
    // congratulations are the one thing still due.
    RatePrefs::PrefsUserHaveSeenGiftKey(false);
    BootToMenu();
    EXPECT_EQ(Up<Rate::PizzaReviewRateUsBonusPopupView>(), nullptr) << "no game entered yet";
    PlayPizza(0);
    GoHome();
    driver.RunFor(0.5f);
    auto* popup = Up<Rate::PizzaReviewRateUsBonusPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Rate::PizzaReviewRateUsBonusPopupView::IsShowCongratulationsPopup);
    EXPECT_TRUE(popup->_fadeScreen->blocksRaycasts);
    TapButton("CloseButton", *popup->_content);  // the release frame starts the hide
    EXPECT_FALSE(popup->_fadeScreen->blocksRaycasts) << "the hide switches the blocking off";
    // The blocking goes off, on and off again during a single hide, so the steps are counted in
    // frames here. A longer run would pass over the middle state.
    driver.Step(2);
    EXPECT_TRUE(popup->_fadeScreen->blocksRaycasts) << "two frames later it blocks again";
    driver.RunFor(0.5f);
    EXPECT_FALSE(popup->_fadeScreen->blocksRaycasts) << "until the hide has ended";
    EXPECT_TRUE(RatePrefs::PrefsUserHaveSeenGiftKey());

    PlayPizza(1);
    GoHome();
    driver.RunFor(0.5f);
    EXPECT_EQ(Up<Rate::PizzaReviewRateUsBonusPopupView>(), nullptr) << "seen: not again";
}

TEST_F(RateWiring, OnceTheCongratulationsShowedNoRatePromptComesForTheRestOfTheRun) {
    auto online = std::make_shared<bool>(false);  // the answer outlives the test body until the engine's reset
    InternetChecker::SetCheckAnswer([online] { return *online; });
    // The device reports a network while the checker still answers false, so the first return to
    // the menu has no internet for a prompt and the congratulations can come first.
    engine::Application::SetReachabilityOverride(
        [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
    RatePrefs::PrefsUserHaveSeenGiftKey(false);
    RatePrefs::RateSession(7);  // this start is the eighth run: the second prompt is due once online
    BootToMenu();
    auto* gate = engine::Object::FindObjectOfType<MoreAppsRateBonus::StandartRateUsGate>(true);
    ASSERT_NE(gate, nullptr);
    PlayPizza(0);
    GoHome();
    driver.RunFor(0.5f);
    auto* popup = Up<Rate::PizzaReviewRateUsBonusPopupView>();
    ASSERT_NE(popup, nullptr);
    TapButton("CloseButton", *popup->_content);
    driver.RunFor(0.5f);

    *online = true;
    // With the check now answering true and the eighth run's prompt due, this return would bring
    // the gate up if the congratulations had not been shown earlier in the run.
    PlayPizza(1);
    GoHome();
    driver.RunFor(1.0f);
    EXPECT_FALSE(gate->_parentalGatePanel->gameObject()->activeSelf());
    EXPECT_FALSE(RatePrefs::IsRateShownSecondTime()) << "left for a later run";
}

// The gate's answer buttons are live until the prompt's next showing (a close
// button leaves the wait for an answer pending), so the gate must stop taking
// touches as soon as it starts to slide out.
TEST_F(RateWiring, ARightAnswerTappedWhileTheRateUsGateSlidesOutOpensNoStore) {
    engine::UrlOpener::Install();
    engine::UrlOpener::ClearOpenedUrls();
    BootToMenu();
    auto* gate = engine::Object::FindObjectOfType<MoreAppsRateBonus::StandartRateUsGate>(true);
    ASSERT_NE(gate, nullptr);
    MoreAppsRateBonus::RateUs::Instance()->ForceShowRate(true);
    driver.RunFor(0.6f);
    engine::Button* right = nullptr;
    // The answers are told apart by their label, so the right one is the button whose text equals
    // the gate's current correct answer, wherever it stands.
    for (const auto& button : gate->_answerButtons)
        if (button->GetComponentInChildren<engine::RichTextLabel>()->text == std::to_string(gate->CorrectAnswer()))
            right = button.get();
    ASSERT_NE(right, nullptr);
    // Measured while the gate stands still. The later tap goes to this same spot, 0.05 seconds
    // into the slide.
    const engine::Vector2 rightAt = ScreenCentre(*right);
    touch.Tap(ScreenCentre(*gate->_closeButtons[0]));
    driver.RunFor(0.05f);
    // Without this check the test would also pass with the gate already gone, when the tap could
    // not have reached an answer anyway.
    ASSERT_TRUE(gate->_parentalGatePanel->gameObject()->activeSelf()) << "still sliding out";
    touch.Tap(rightAt);
    driver.RunFor(1.0f);
    EXPECT_FALSE(gate->_parentalGatePanel->gameObject()->activeSelf());
    EXPECT_TRUE(engine::UrlOpener::OpenedUrls().empty());
}

TEST_F(RateWiring, APromptWhoseCheckAnswersAfterTheChildLeftTheMenuWaitsForTheNextMenu) {
    OstrelCore::Utils::Testing::SlowCheckServer check;
    check.AskIt();
    engine::UrlOpener::Install();
    engine::UrlOpener::ClearOpenedUrls();
    RatePrefs::RateSession(7);  // this start is the eighth run: the second prompt is due
    BootToMenu();
    auto* gate = engine::Object::FindObjectOfType<MoreAppsRateBonus::StandartRateUsGate>(true);
    ASSERT_NE(gate, nullptr);
    auto gateUp = [gate] { return gate->_parentalGatePanel->gameObject()->activeSelf(); };
    auto checkDone = [] { return !MoreAppsRateBonus::RateUs::Instance()->IsRateCheckRunning(); };
    ASSERT_TRUE(OstrelCore::Utils::Testing::DeliverUntil(driver, checkDone)) << "the first menu's check: no game yet";
    PlayPizza(0);
    // Slowed only after the first menu's check has ended, so the check that hangs is the one
    // started by the coming return to the menu.
    check.Slow();
    GoHome();
    ASSERT_FALSE(checkDone()) << "the menu's check waits for the server";
    // The child leaves while that check is still pending. Releasing it afterwards makes the answer
    // arrive during the game, which is the case under test.
    PlayPizza(1);
    check.Release();
    ASSERT_TRUE(OstrelCore::Utils::Testing::DeliverUntil(driver, checkDone));
    driver.RunFor(1.0f);
    EXPECT_FALSE(gateUp()) << "no gate over the game";
    EXPECT_TRUE(engine::UrlOpener::OpenedUrls().empty());
    EXPECT_FALSE(RatePrefs::IsRateShownSecondTime()) << "the prompt was not given, so it is still due";

    // The flag was left unset above, so this menu's own check, now answered without delay, finds
    // the prompt still due and shows the gate.
    GoHome();
    ASSERT_TRUE(OstrelCore::Utils::Testing::DeliverUntil(driver, checkDone));
    driver.RunFor(0.6f);
    EXPECT_TRUE(gateUp()) << "the next menu asks";
    EXPECT_TRUE(RatePrefs::IsRateShownSecondTime());
}

}  // namespace
}  // namespace PizzaGame::Testing
