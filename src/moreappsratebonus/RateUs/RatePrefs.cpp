/*
 * Gives typed access to the rating module's stored values, with one getter and one setter overload
 * for each. Every call goes through Read or Write to a single storage object, which is made on
 * first use. Making it also seeds the three gift flags when the group lacks them, so the seeding
 * comes before any value is read or written here. Nothing is cached in this class: each getter
 * asks the storage again.
 */
#include "moreappsratebonus/RateUs/RatePrefs.h"

#include <optional>

#include "engine/core/RuntimeReset.h"
#include "utility-library/Storage/PrefsStorage.h"

namespace MoreAppsRateBonus {
namespace {

using OstrelCore::Utils::Storage::PrefsStorage;

constexpr const char* DownloadedJsonDataKey = "MoreApps_RateBonus_DownloadedJsonData";
constexpr const char* AcceptPresentGiftKey = "MoreApps_RateBonus_AcceptTheGift";
constexpr const char* UserHaveSeenGiftKey = "MoreApps_RateBonus_UserHaveSeenGift";

// Made (and the group seeded) on first use in a run.
PrefsStorage& Storage() {
    // Optional, so that a runtime reset can drop the object; the next access makes a new one and
    // repeats the seed test.
    static std::optional<PrefsStorage> storage;
    static const bool resetRegistered = (engine::RuntimeReset::Register([] { storage.reset(); }), true);
    (void)resetRegistered;
    if (!storage) {
        storage.emplace(RatePrefs::PrefsPrefix);
        // This one key marks the group as seeded. When it exists, none of the three flags is
        // touched, so answers from earlier runs survive.
        if (!storage->IsExists(DownloadedJsonDataKey)) {
            storage->Save(DownloadedJsonDataKey, true);
            storage->Save(AcceptPresentGiftKey, false);
            storage->Save(UserHaveSeenGiftKey, false);
        }
    }
    return *storage;
}

// The type follows from the fallback: 0 reads an int, false a bool. Keep it equal to the type the
// matching setter writes.
template <class T>
T Read(const std::string& key, T fallback) {
    return Storage().Load(key, fallback);
}

template <class T>
void Write(const std::string& key, T value) {
    Storage().Save(key, value);
}

}  // namespace

// Getter and setter must build the key with the same postfix, or a written value would not be
// found again.
int RatePrefs::RateSession() { return Read("rate_session_count" + GetPrefsUniquePostfix(), 0); }
void RatePrefs::RateSession(int value) { Write("rate_session_count" + GetPrefsUniquePostfix(), value); }
int RatePrefs::GameEnterCount() { return Read("mini_game_enter_count", 0); }
void RatePrefs::GameEnterCount(int value) { Write("mini_game_enter_count", value); }
// This flag and the next two are independent of each other. RateUs sets each one as it grants that
// prompt, which keeps the prompt from being granted again.
bool RatePrefs::IsRateShownFirstTime() { return Read("is_rate_shown_first_time", false); }
void RatePrefs::IsRateShownFirstTime(bool value) { Write("is_rate_shown_first_time", value); }
bool RatePrefs::IsRateShownSecondTime() { return Read("is_rate_shown_second_time", false); }
void RatePrefs::IsRateShownSecondTime(bool value) { Write("is_rate_shown_second_time", value); }
bool RatePrefs::IsRateShownThirdTime() { return Read("is_rate_shown_third_time", false); }
void RatePrefs::IsRateShownThirdTime(bool value) { Write("is_rate_shown_third_time", value); }
int RatePrefs::NativeRateShowCount() { return Read("native_rate_show_count" + GetPrefsUniquePostfix(), 0); }
void RatePrefs::NativeRateShowCount(int value) { Write("native_rate_show_count" + GetPrefsUniquePostfix(), value); }
// Starts at 0, so the first prompt granted stores -1.
int RatePrefs::ShowQueue() { return Read("show_queue", 0); }
void RatePrefs::ShowQueue(int value) { Write("show_queue", value); }
// Once true, the star rule in RateUs no longer asks for the number of games entered.
bool RatePrefs::IsStarShown() { return Read("is_star_shown", false); }
void RatePrefs::IsStarShown(bool value) { Write("is_star_shown", value); }
bool RatePrefs::IsStarDiscarded() { return Read("is_star_discarded", false); }
void RatePrefs::IsStarDiscarded(bool value) { Write("is_star_discarded", value); }
bool RatePrefs::IsRateUsPopupShown() { return Read("is_rate_us_popup_shown", false); }
void RatePrefs::IsRateUsPopupShown(bool value) { Write("is_rate_us_popup_shown", value); }
// A fresh group reads true here despite the fallback of false, because the seeding has run before
// the lookup.
bool RatePrefs::PrefsDownloadedJsonDataKey() { return Read(DownloadedJsonDataKey, false); }
void RatePrefs::PrefsDownloadedJsonDataKey(bool value) { Write(DownloadedJsonDataKey, value); }
bool RatePrefs::PrefsAcceptPresentGiftKey() { return Read(AcceptPresentGiftKey, false); }
void RatePrefs::PrefsAcceptPresentGiftKey(bool value) { Write(AcceptPresentGiftKey, value); }
bool RatePrefs::PrefsUserHaveSeenGiftKey() { return Read(UserHaveSeenGiftKey, false); }
void RatePrefs::PrefsUserHaveSeenGiftKey(bool value) { Write(UserHaveSeenGiftKey, value); }

}  // namespace MoreAppsRateBonus
