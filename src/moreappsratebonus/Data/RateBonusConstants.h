#pragma once
// The preferences group of the rate bonus and its keys. Each holds a JSON
// boolean. The rating module keeps entries of the same key names in its own
// group "user-prefs-rates"; those are other flags.
namespace MoreAppsRateBonus::RateBonusConstants {

inline constexpr const char* PrefsGroupName = "RateBonusData";
// The bonus flag: the bonus is active (written by the downloader).
inline constexpr const char* PrefsDownloadedJsonDataKey = "MoreApps_RateBonus_DownloadedJsonData";
// The child accepted the gift (written by the gift popup).
inline constexpr const char* PrefsAcceptPresentGiftKey = "MoreApps_RateBonus_AcceptTheGift";
// An active gift was shown (written by the gift items).
inline constexpr const char* PrefsUserHaveSeenGiftKey = "MoreApps_RateBonus_UserHaveSeenGift";

}  // namespace MoreAppsRateBonus::RateBonusConstants
