#pragma once
// Runs of the game for the rating rules: each StartRun is a fresh engine over
// the same data folder (so the counters persist and the run count grows), with
// the network reachable and the connection check answered by `online`, or,
// when `checkUrl` is set, asked of that address.
#include <optional>
#include <string>

#include "../engine/storage/StorageTestSupport.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "moreappsratebonus/Data/RateUsBonusVersion.h"
#include "moreappsratebonus/RateUs/RatePrefs.h"
#include "moreappsratebonus/RateUs/RateUs.h"
#include "utility-library/InternetConnection/InternetChecker.h"
#include "utility-library/Storage/PrefsStorage.h"

namespace MoreAppsRateBonus {

struct RateFixture {
    engine::testing::TempFolder folder;
    std::optional<engine::testing::FrameDriver> driver;
    bool online = true;
    std::string checkUrl;
    RateUs* rate = nullptr;
    int prompts = 0;  // ShowCustomRatePopup raised in this run

    ~RateFixture() {
        OstrelCore::Utils::InternetConnection::InternetChecker::SetCheckAnswer(nullptr);
        OstrelCore::Utils::InternetConnection::InternetChecker::SetDefaultUrl("");
    }

    template <class Rules = StandartRateUs>
    Rules* StartRun() {
        driver.reset();
        engine::Application::SetDataRoot(folder.path().string());
        driver.emplace();
        engine::Application::SetReachabilityOverride(
            [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
        using OstrelCore::Utils::InternetConnection::InternetChecker;
        InternetChecker::SetDefaultUrl(checkUrl);
        if (checkUrl.empty()) InternetChecker::SetCheckAnswer([this] { return online; });
        auto* rules = engine::GameObject::Create("RateUs")->AddComponent<Rules>();
        rate = rules;
        prompts = 0;
        rate->ShowCustomRatePopup.Add([this] { ++prompts; });
        return rules;
    }
    void EnterGames(int count) {
        for (int i = 0; i < count; ++i) rate->MiniGameEntered.Invoke();
    }
    // One automatic check, run to its end: whether it prompted.
    bool Check() {
        engine::Task<bool> check = rate->TryShowRateAsync();
        driver->Step();
        return check.Result();
    }
    static void StoreBonusFlag(const char* key, bool value) {
        OstrelCore::Utils::Storage::PrefsStorage("RateBonusData").Save(key, value);
    }
};

}  // namespace MoreAppsRateBonus
