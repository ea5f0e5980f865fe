/*
 * Drives the terms alert through showing, accepting, opening its links and being destroyed early.
 * Place stores an optional flag, builds the alert with its panels and links while it is inactive,
 * then activates it and runs a frame. The tests advance time in short runs and look at the object,
 * the preferences and the list of opened addresses. Preferences live under a temporary data root
 * that is set before anything is stored.
 */
#include "PrivacyPolicy/PrivacyPolicyAlert.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/device/UrlOpener.h"
#include "engine/scene/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/testing/FrameDriver.h"

namespace PizzaGame::PrivacyPolicy {
namespace {

struct PrivacyPolicyAlertTest : ::testing::Test {
    engine::testing::TempFolder folder;
    engine::testing::FrameDriver driver;
    // Points to the alert of the latest Place call and is null before the first one.
    PrivacyPolicyAlert* alert = nullptr;

    PrivacyPolicyAlertTest() {
        engine::Application::SetDataRoot(folder.path().string());
        engine::UrlOpener::Install();
    }
    // The alert as the menu scene holds it: active, woken and started in the next frame.
    void Place(std::optional<int> accepted) {
        // Written before the alert wakes, so its start finds the flag; without a value the key is
        // left untouched.
        if (accepted) engine::PlayerPrefs::SetInt(PrivacyPolicyAlert::TermsAcceptedPrefKey, *accepted);
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Alert");
        // Kept inactive while its fields are filled, since activating it earlier would wake an
        // alert without panels or links.
        object->SetActive(false);
        alert = object->AddComponent<PrivacyPolicyAlert>();
        alert->content = static_cast<engine::RectTransform*>(
            engine::GameObject::Create<engine::RectTransform>("Panel", object->transform())->transform());
        alert->fade = engine::GameObject::Create<engine::RectTransform>("Fade", object->transform())
                          ->AddComponent<engine::CanvasGroup>();
        alert->termOfUseView = engine::GameObject::Create("TermsOffline", object->transform());
        alert->privacyPolicyView = engine::GameObject::Create("PrivacyOffline", object->transform());
        alert->termOfUseView->SetActive(false);
        alert->privacyPolicyView->SetActive(false);
        alert->_termsOfUseLink = "https://example.org/terms";
        alert->_privacyPolicyLink = "https://example.org/privacy";
        object->SetActive(true);
        driver.Step();
    }
    bool Shown() const { return alert->gameObject()->activeSelf(); }
};

TEST_F(PrivacyPolicyAlertTest, ItShowsUntilAcceptedAndNeverAfter) {
    // The empty case has to come first: once 0 is stored, the key stays for the rest of the test.
    for (std::optional<int> stored : {std::optional<int>(), std::optional<int>(0)}) {
        Place(stored);
        EXPECT_TRUE(Shown()) << (stored ? "0 stored" : "nothing stored");
        driver.RunFor(0.3f);
        EXPECT_FLOAT_EQ(alert->fade->alpha, 1.0f);
        EXPECT_EQ(alert->content->localScale(), engine::Vector3::one);
        // Each round removes its alert because the next Place builds another.
        engine::Object::Destroy(alert->gameObject());
    }
    Place(1);
    EXPECT_FALSE(Shown());
}

TEST_F(PrivacyPolicyAlertTest, AcceptingStoresTheFlagAtOnceAndHidesTheAlert) {
    Place(std::nullopt);
    // The show is allowed to finish, so that hiding starts from a fully visible alert.
    driver.RunFor(0.3f);
    alert->SavePrefs();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrivacyPolicyAlert::TermsAcceptedPrefKey), 1);
    EXPECT_TRUE(std::filesystem::exists(engine::PlayerPrefs::FilePath())) << "saved to disk at once";
    // Brackets the length of the hiding: the object is still active after 0.2 s and inactive by
    // 0.3 s, with its content scaled to zero.
    driver.RunFor(0.2f);
    EXPECT_TRUE(Shown());
    driver.RunFor(0.1f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(alert->content->localScale(), engine::Vector3::zero);
}

TEST_F(PrivacyPolicyAlertTest, LinksOpenOnlineAndShowTheOfflineViewOtherwise) {
    Place(std::nullopt);
    // A mobile data connection counts as online, so the address is opened and no offline view is
    // needed.
    engine::Application::SetReachabilityOverride([] { return engine::NetworkReachability::ReachableViaCarrierDataNetwork; });
    alert->OpenTermOfUse();
    EXPECT_EQ(engine::UrlOpener::OpenedUrls(), std::vector<std::string>{"https://example.org/terms"});
    engine::Application::SetReachabilityOverride([] { return engine::NetworkReachability::NotReachable; });
    alert->OpenPrivacyOfPolicy();
    // The count stays at the one address opened earlier, so the offline call opened nothing.
    EXPECT_EQ(engine::UrlOpener::OpenedUrls().size(), 1u);
    EXPECT_TRUE(alert->privacyPolicyView->activeSelf());
    EXPECT_FALSE(alert->termOfUseView->activeSelf());
}

TEST_F(PrivacyPolicyAlertTest, DestroyingItDuringTheShowStopsTheAnimation) {
    Place(std::nullopt);
    // A tenth of a second falls inside the show, which the other tests give 0.3 s to finish.
    driver.RunFor(0.1f);
    engine::Object::Destroy(alert->gameObject());
    driver.RunFor(0.5f);  // nothing runs into the destroyed alert
}

}  // namespace
}  // namespace PizzaGame::PrivacyPolicy
