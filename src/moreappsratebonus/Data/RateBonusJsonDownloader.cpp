/*
 * Decides whether the rate bonus is on, stores that flag and announces it. Start, LoadData and
 * LoadTestData each obtain a description and pass it to SaveData, the one place here that writes
 * the flag. LoadTestData can also announce a flag already stored, without writing.
 */
#include "moreappsratebonus/Data/RateBonusJsonDownloader.h"

#include <optional>

#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"
#include "engine/device/Resources.h"
#include "engine/device/TextAsset.h"
#include "engine/json/Json.h"
#include "moreappsratebonus/Data/RateBonusConstants.h"

namespace MoreAppsRateBonus {

using OstrelCore::Utils::Storage::PrefsStorage;
namespace Keys = RateBonusConstants;

engine::Event<bool>& RateBonusJsonDownloader::RateBonusDataInitComplete() {
    static engine::Event<bool> event;
    // Initialised on the first call only, so the reset that drops the listeners is registered
    // once.
    static const bool resetRegistered = (engine::RuntimeReset::Register([] { event.Clear(); }), true);
    (void)resetRegistered;
    return event;
}

PrefsStorage& RateBonusJsonDownloader::Storage() {
    if (!_prefsStorage) _prefsStorage.emplace(Keys::PrefsGroupName);
    return *_prefsStorage;
}

void RateBonusJsonDownloader::Start() {
    _internetChecker = std::make_unique<OstrelCore::Utils::InternetConnection::InternetChecker>();
    Storage();
    const RateBonusProperty active{true};
    SaveData(&active);
}

void RateBonusJsonDownloader::SaveData(const RateBonusProperty* description) {
    if (!description) return;
    PrefsStorage& storage = Storage();
    // A missing flag counts as true here, so the first store goes through. With false stored, an
    // active description returns without a write or an event, while an inactive one is written and
    // announced again.
    if (!storage.Load(Keys::PrefsDownloadedJsonDataKey, std::optional<bool>()).value_or(true) && description->IsActive)
        return;
    storage.Save(Keys::PrefsDownloadedJsonDataKey, description->IsActive);
    RateBonusDataInitComplete().Invoke(description->IsActive);
}

engine::Task<> RateBonusJsonDownloader::LoadData(std::string url) {
    if (url.empty()) co_return;
    // Taken before the await because the component may be gone when the reply arrives; this local
    // can still be checked then.
    const engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    std::shared_ptr<RateBonusProperty> description =
        co_await _webRequestSender.GetRequest<std::shared_ptr<RateBonusProperty>>(url);
    if (!description) throw engine::SerializationException("The rate-bonus description is not a JSON object");
    if (destroyed.IsCancellationRequested()) co_return;
    SaveData(description.get());
}

void RateBonusJsonDownloader::LoadTestData(const std::string& path) {
    PrefsStorage& storage = Storage();
    if (auto downloaded = storage.Load(Keys::PrefsDownloadedJsonDataKey, std::optional<bool>())) {
        RateBonusDataInitComplete().Invoke(*downloaded);
        return;
    }
    if (path.empty()) return;
    std::shared_ptr<engine::TextAsset> resource = engine::Resources::Load<engine::TextAsset>(path);
    if (!resource) return;
    // A resource without "isActive" decodes to false, which SaveData stores and later active
    // descriptions cannot undo.
    const auto description = engine::Json::Deserialize<RateBonusProperty>(resource->text());
    SaveData(&description);
}

}  // namespace MoreAppsRateBonus
