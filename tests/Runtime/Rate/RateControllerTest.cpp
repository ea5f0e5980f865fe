#include <gtest/gtest.h>

#include "Content.h"
#include "Runtime/Menu/ShellFixture.h"
#include "Runtime/Rate/PizzaRateBonusPopupViews.h"
#include "Runtime/Rate/RateGiftProvider.h"
#include "engine/scene/Application.h"
#include "moreappsratebonus/Data/RateBonusConstants.h"
#include "moreappsratebonus/Popups/RateBonusLockedGiftItem.h"
#include "moreappsratebonus/RateUs/RatePrefs.h"

namespace PizzaGame::Testing {
namespace {

using MoreAppsRateBonus::RatePrefs;
namespace Keys = MoreAppsRateBonus::RateBonusConstants;

struct RateWiring : ::testing::Test, ShellFixture {
    // A device on which the gift was never taken and the congratulations never seen.
    static void FreshRatingState() {
        OstrelCore::Utils::Storage::PrefsStorage("RateBonusData")
            .Save(Keys::PrefsAcceptPresentGiftKey, std::optional<bool>());
        RatePrefs::PrefsUserHaveSeenGiftKey(false);
    }
    template <class Popup>
    Popup* Up() {
        for (Popup* popup : engine::Object::FindObjectsOfType<Popup>())
            if (popup->_content->gameObject()->activeInHierarchy()) return popup;
        return nullptr;
    }
    Rate::RateGiftProvider& Gift(int index) {
        return *Controller().IconViews()[index]->template GetComponent<Rate::RateGiftProvider>();
    }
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
    TapIcon(0);
    driver.RunFor(0.5f);
    auto* popup = Up<Rate::PizzaRateBonusPopupView>();
    ASSERT_NE(popup, nullptr) << "the gift popup shows instead of the pizza";
    EXPECT_FALSE(Controller().IsSwitching());
    TapButton("AcceptButton", *popup->_content);
    driver.RunFor(0.5f);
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
    EXPECT_EQ(RatePrefs::GameEnterCount(), 5);
    for (const auto& icon : Controller().IconViews()) {
        EXPECT_EQ(icon->GetComponents<MoreAppsRateBonus::RateBonusLockedGiftItem>().size(), 1u);
        EXPECT_TRUE(icon->Button->interactable);
    }
}

TEST_F(RateWiring, TheCongratulationsShowOnceADeviceAndKeepTouchesBlockedWhileTheySlideOut) {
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

}  // namespace
}  // namespace PizzaGame::Testing
