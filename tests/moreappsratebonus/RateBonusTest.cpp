/*
 * Follows the rate bonus from its description to the lock on the free item. The downloader turns a
 * description into a stored flag and announces it; the gift icons and the lock rule read that flag
 * together with the one written when the gift is accepted or declined. The fixture's constructor
 * starts a run before anything else, because the driver and the rules object come from there. The
 * flags are checked in storage, since that is what these parts share.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "RateFixture.h"
#include "engine/device/Resources.h"
#include "engine/device/TextAsset.h"
#include "engine/net/NetTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "moreappsratebonus/Data/RateBonusConstants.h"
#include "moreappsratebonus/Data/RateBonusJsonDownloader.h"
#include "moreappsratebonus/Popups/RateBonusLockedGiftItem.h"
#include "moreappsratebonus/Popups/RateBonusPopup.h"
#include "utility-library/WebRequester/FramePump.h"

namespace MoreAppsRateBonus {
namespace {

namespace Keys = RateBonusConstants;
using OstrelCore::Utils::Storage::PrefsStorage;

// Tells a missing flag from a stored false. EXPECT_FALSE(Stored(key)) passes only when the key is
// missing, because it asks the optional whether it holds a value; EXPECT_EQ(Stored(key), false)
// needs a stored false.
std::optional<bool> Stored(const char* key) {
    PrefsStorage storage(Keys::PrefsGroupName);
    if (!storage.IsExists(key)) return std::nullopt;
    return storage.Load<bool>(key);
}

// A hidden popup of type P with its panel, backdrop and two buttons.
template <class P>
P* MakePopup(engine::Button*& first, engine::Button*& second) {
    engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("Popup");
    // The root is handed back still inactive: the caller sets the button fields of its own popup
    // type first and then activates it, so the popup wakes fully wired.
    root->SetActive(false);
    engine::GameObject* panel = engine::GameObject::Create<engine::RectTransform>("Content", root->transform());
    panel->SetActive(false);
    auto* backdrop =
        engine::GameObject::Create<engine::RectTransform>("Backdrop", root->transform())->AddComponent<engine::CanvasGroup>();
    first = engine::GameObject::Create<engine::RectTransform>("First", panel->transform())->AddComponent<engine::Button>();
    second = engine::GameObject::Create<engine::RectTransform>("Second", panel->transform())->AddComponent<engine::Button>();
    P* popup = root->AddComponent<P>();
    popup->_content = static_cast<engine::RectTransform*>(panel->transform());
    popup->_fadeScreen = backdrop;
    return popup;
}

struct RateBonusTest : ::testing::Test, RateFixture {
    RateBonusTest() {
        StartRun<RateUsBonusVersion>();
        RateBonusJsonDownloader::RateBonusDataInitComplete().Add([this](bool active) { announced.push_back(active); });
    }

    // One entry for each announcement, in order: 1 for active, 0 for inactive.
    std::vector<int> announced;

    RateBonusJsonDownloader* StartDownloader() {
        auto* downloader = engine::GameObject::Create("Downloader")->AddComponent<RateBonusJsonDownloader>();
        // The flag is first written when the component starts, which takes a frame.
        driver->Step();
        return downloader;
    }
    // A menu icon's gift: the picture starts as authored (hidden).
    engine::GameObject* AddGiftItem() {
        engine::GameObject* icon = engine::GameObject::Create("Icon");
        engine::GameObject* picture = engine::GameObject::Create("Gift", icon->transform());
        picture->SetActive(false);
        icon->AddComponent<RateBonusLockedGiftItem>()->SetMainGiftItem(picture);
        driver->Step();
        return picture;
    }
};

TEST_F(RateBonusTest, AFreshInstallStartsWithTheBonusActiveAndThePizzasLocked) {
    EXPECT_TRUE(RateUsBonusVersion::CanOpenFreeItem()) << "no downloader ran yet";
    StartDownloader();
    // The flag is now stored as true and no gift is accepted: of the states tried in these tests,
    // that is the one that locks the item. With no flag, with false, or with an accepted gift it
    // is open.
    EXPECT_EQ(Stored(Keys::PrefsDownloadedJsonDataKey), true);
    EXPECT_EQ(announced, (std::vector<int>{1}));
    EXPECT_FALSE(RateUsBonusVersion::CanOpenFreeItem());
}

TEST_F(RateBonusTest, AnInactiveBonusIsNeverSwitchedOnAgainButAnAcceptedGiftFreesThePizzasForGood) {
    StoreBonusFlag(Keys::PrefsDownloadedJsonDataKey, false);
    RateBonusJsonDownloader* downloader = StartDownloader();
    EXPECT_EQ(Stored(Keys::PrefsDownloadedJsonDataKey), false);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(RateUsBonusVersion::CanOpenFreeItem());

    // Put back to true by hand, so the switch to false below has something to change. The null
    // description after it is ignored and adds no announcement.
    StoreBonusFlag(Keys::PrefsDownloadedJsonDataKey, true);
    const RateBonusProperty inactive{false};
    downloader->SaveData(&inactive);
    EXPECT_EQ(Stored(Keys::PrefsDownloadedJsonDataKey), false);
    EXPECT_EQ(announced, (std::vector<int>{0}));
    downloader->SaveData(nullptr);
    EXPECT_EQ(announced.size(), 1u);

    StoreBonusFlag(Keys::PrefsDownloadedJsonDataKey, true);
    StoreBonusFlag(Keys::PrefsAcceptPresentGiftKey, true);
    EXPECT_TRUE(RateUsBonusVersion::CanOpenFreeItem());
}

TEST_F(RateBonusTest, AFetchedDescriptionIsStoredAndAFailedOrBadOneChangesNothing) {
    engine::testing::LoopbackServer server;
    server.server().Get("/off", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"isActive": false, "other": 3})", "application/json");
    });
    server.server().Get("/bad", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html>not json</html>", "text/html");
    });
    server.server().Get("/gone", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    server.Start();
    RateBonusJsonDownloader* downloader = StartDownloader();
    // The first path fails by its status and the second by its content. Both end in a faulted
    // task, and the true written at the start stays.
    for (const char* path : {"/gone", "/bad"}) {
        engine::Task<> fetch = downloader->LoadData(server.Url(path));
        ASSERT_TRUE(OstrelCore::Utils::Testing::DeliverUntil(*driver, [&] { return fetch.IsCompleted(); }));
        EXPECT_TRUE(fetch.IsFaulted()) << path;
        (void)fetch.Exception();
        EXPECT_EQ(Stored(Keys::PrefsDownloadedJsonDataKey), true) << path;
    }
    engine::Task<> fetch = downloader->LoadData(server.Url("/off"));
    ASSERT_TRUE(OstrelCore::Utils::Testing::DeliverUntil(*driver, [&] { return fetch.IsCompleted(); }));
    EXPECT_FALSE(fetch.IsFaulted());
    EXPECT_EQ(Stored(Keys::PrefsDownloadedJsonDataKey), false);
    // 1 comes from the downloader's start and 0 from the last fetch; the two failed ones announced
    // nothing.
    EXPECT_EQ(announced, (std::vector<int>{1, 0}));
    EXPECT_TRUE(downloader->LoadData("").IsCompleted());
}

TEST_F(RateBonusTest, TestDataReannouncesAStoredFlagAndOtherwiseReadsTheResource) {
    auto* downloader = engine::GameObject::Create("Downloader")->AddComponent<RateBonusJsonDownloader>();
    downloader->SetEnabled(false);  // not started: no flag stored yet
    downloader->LoadTestData("RateBonus/missing");
    EXPECT_FALSE(Stored(Keys::PrefsDownloadedJsonDataKey));
    EXPECT_TRUE(announced.empty());
    engine::Resources::Register("RateBonus/Test", std::make_shared<engine::TextAsset>("Test", R"({"isActive": true})"));
    downloader->LoadTestData("RateBonus/Test");
    EXPECT_EQ(Stored(Keys::PrefsDownloadedJsonDataKey), true) << "read from the resource";
    EXPECT_EQ(announced, (std::vector<int>{1}));

    // Now flag and resource disagree: false is stored and the resource says true. The stored side
    // wins, so a resource counts only while no flag exists.
    StoreBonusFlag(Keys::PrefsDownloadedJsonDataKey, false);
    engine::Resources::Register("RateBonus/Other", std::make_shared<engine::TextAsset>("Other", R"({"isActive": true})"));
    downloader->LoadTestData("RateBonus/Other");
    EXPECT_EQ(announced, (std::vector<int>{1, 0})) << "a stored flag is announced again, whatever the resource says";
    EXPECT_EQ(Stored(Keys::PrefsDownloadedJsonDataKey), false);
}

TEST_F(RateBonusTest, GiftItemsFollowTheStoredFlags) {
    // An empty input means the flag is not set. The five cases fit one rule: the picture is on
    // when the gift is not accepted and the bonus is active or the gift was seen before. {false,
    // false, true} stays on though the bonus is inactive, while {false, false, empty} stays off.
    // Showing the picture also records it as seen, so seenAfter equals pictureOn in each case.
    struct Case {
        std::optional<bool> bonus, accepted, seen;
        bool pictureOn;
        bool seenAfter;
    };
    for (const Case& c : {Case{std::nullopt, std::nullopt, std::nullopt, false, false},
                          Case{true, std::nullopt, std::nullopt, true, true}, Case{true, true, std::nullopt, false, false},
                          Case{false, false, true, true, true}, Case{false, false, std::nullopt, false, false}}) {
        StartRun<RateUsBonusVersion>();
        PrefsStorage storage(Keys::PrefsGroupName);
        for (auto [key, value] : {std::pair{Keys::PrefsDownloadedJsonDataKey, c.bonus},
                                  std::pair{Keys::PrefsAcceptPresentGiftKey, c.accepted},
                                  std::pair{Keys::PrefsUserHaveSeenGiftKey, c.seen}}) {
            if (value) storage.Save(key, *value);
            else storage.Save(key, std::optional<bool>());
        }
        engine::GameObject* picture = AddGiftItem();
        EXPECT_EQ(picture->activeSelf(), c.pictureOn);
        EXPECT_EQ(Stored(Keys::PrefsUserHaveSeenGiftKey).value_or(false), c.seenAfter);
    }
}

TEST_F(RateBonusTest, AcceptingTheGiftHidesItOnEveryIconAndClosingKeepsTheLock) {
    StartDownloader();
    engine::GameObject* first = AddGiftItem();
    engine::GameObject* second = AddGiftItem();
    ASSERT_TRUE(first->activeSelf() && second->activeSelf());
    engine::Button* close = nullptr;
    engine::Button* accept = nullptr;
    auto* popup = MakePopup<RateBonusPopup>(close, accept);
    popup->_closeButton = close;
    popup->_acceptButton = accept;
    popup->gameObject()->SetActive(true);

    RateBonusLockedGiftItem::RateBonusPopupShow().Invoke();
    // At 0.2 s the show is still running, so neither press stores anything, not even a false.
    driver->RunFor(0.2f);
    accept->Press();
    close->Press();
    EXPECT_FALSE(Stored(Keys::PrefsAcceptPresentGiftKey)) << "taps during the show animation do nothing";
    driver->RunFor(0.3f);
    close->Press();
    // Closing stores a false where there was no key at all; accepting stores true. The lock treats
    // both a missing answer and a false as not accepted.
    EXPECT_EQ(Stored(Keys::PrefsAcceptPresentGiftKey), false);
    driver->RunFor(0.1f);
    accept->Press();
    EXPECT_EQ(Stored(Keys::PrefsAcceptPresentGiftKey), false) << "taps during the hide do nothing either";
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(RateUsBonusVersion::CanOpenFreeItem());

    driver->RunFor(0.5f);
    RateBonusLockedGiftItem::RateBonusPopupShow().Invoke();
    driver->RunFor(0.5f);
    accept->Press();
    EXPECT_EQ(Stored(Keys::PrefsAcceptPresentGiftKey), true);
    // No frame passes between the press and these checks: the icons are switched off within the
    // press itself.
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(RateUsBonusVersion::CanOpenFreeItem());
}

TEST_F(RateBonusTest, TheRateButtonOfflineShowsTheConnectionErrorAndChangesNoCounter) {
    online = false;
    engine::Button* ok = nullptr;
    engine::Button* errorClose = nullptr;
    auto* error = MakePopup<ConnectionErrorPopup>(ok, errorClose);
    error->_okButton = ok;
    error->_closeButton = errorClose;
    error->gameObject()->SetActive(true);
    engine::Button* close = nullptr;
    engine::Button* rateButton = nullptr;
    auto* review = MakePopup<ReviewRateUsBonusPopup>(close, rateButton);
    review->_closeButton = close;
    review->_showRateButton = rateButton;
    review->_connectionErrorPopup = error;
    review->gameObject()->SetActive(true);

    review->Show();
    driver->RunFor(0.5f);
    rateButton->Press();
    // The button is off from the press until the hide has ended, so a second press cannot ask
    // again in between.
    EXPECT_FALSE(rateButton->interactable);
    // Half a second covers both the hide of the review popup and the show of the error popup.
    driver->RunFor(0.5f);
    EXPECT_TRUE(error->_content->gameObject()->activeSelf());
    EXPECT_FALSE(review->_content->gameObject()->activeSelf());
    EXPECT_TRUE(rateButton->interactable) << "usable again once the hide has ended";
    EXPECT_EQ(RatePrefs::ShowQueue(), 0);
    EXPECT_FALSE(RatePrefs::IsRateShownFirstTime());
    EXPECT_EQ(prompts, 0);

    ok->Press();
    driver->RunFor(0.5f);
    EXPECT_FALSE(error->_content->gameObject()->activeSelf());

    online = true;
    review->Show();
    driver->RunFor(0.5f);
    rateButton->Press();
    driver->Step();
    // This is still the first run and no game was entered, a state in which the automatic check
    // gives no prompt. The button does not go by the run count.
    EXPECT_EQ(prompts, 1) << "online it leads to the rate-us gate";
    EXPECT_EQ(RatePrefs::ShowQueue(), -1);
    EXPECT_TRUE(RatePrefs::IsRateShownFirstTime());
}

}  // namespace
}  // namespace MoreAppsRateBonus
