#pragma once
// Keeps the rate-bonus switch (the bonus flag of "RateBonusData"). When it
// starts it marks the bonus active; a description can also be fetched (LoadData)
// or read from a text resource (LoadTestData). Once stored as inactive, the
// bonus is never switched on again. Every store raises RateBonusDataInitComplete
// with the stored value.
//
// A fetch goes through the JSON client (a lenient decode); a failed request, or
// a reply that is not a JSON object, fails the task and stores nothing.
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Event.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "moreappsratebonus/Data/RateBonusDataConfig.h"
#include "moreappsratebonus/Data/RateBonusProperty.h"
#include "utility-library/InternetConnection/InternetChecker.h"
#include "utility-library/Storage/PrefsStorage.h"
#include "utility-library/WebRequester/WebRequestSender.h"

namespace MoreAppsRateBonus {

class RateBonusJsonDownloader : public engine::MonoBehaviour {
public:
    static engine::Event<bool>& RateBonusDataInitComplete();

    // Stores the description's flag (see the top of this file); nothing for none.
    void SaveData(const RateBonusProperty* description);
    // Fetches a description from `url` and stores it; nothing for an empty address.
    engine::Task<> LoadData(std::string url);
    // Re-announces a stored flag; otherwise reads the text resource at `path`.
    void LoadTestData(const std::string& path);

    engine::Ref<RateBonusDataConfig> _rateBonusDataConfig;

protected:
    void Start() override;

private:
    OstrelCore::Utils::Storage::PrefsStorage& Storage();

    OstrelCore::Utils::WebRequestSender _webRequestSender;
    std::unique_ptr<OstrelCore::Utils::InternetConnection::InternetChecker> _internetChecker;
    std::optional<OstrelCore::Utils::Storage::PrefsStorage> _prefsStorage;
};

}  // namespace MoreAppsRateBonus

ENGINE_TYPE(MoreAppsRateBonus::RateBonusJsonDownloader, "MoreAppsRateBonus", "RateBonusJsonDownloader");
