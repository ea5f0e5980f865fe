#pragma once
// The rating module's persisted counters and flags, in the preferences group
// "user-prefs-rates" (stored key: the group, a dot and the key). A value that
// was never stored, or is damaged (dropped with a warning), reads as its
// default; every write is flushed at once. The counters are raised with
// saturation: at the end of an int's range they stay there.
//
// On first use in a run, a group without "MoreApps_RateBonus_DownloadedJsonData"
// is seeded with that flag true and the accepted and seen flags false. These
// three flags are the rating module's own: the rate-bonus group "RateBonusData"
// keeps entries of the same names that mean other things.
#include <string>

namespace MoreAppsRateBonus {

class RatePrefs {
public:
    static constexpr const char* PrefsPrefix = "user-prefs-rates";

    static int RateSession();
    static void RateSession(int value);
    static int GameEnterCount();
    static void GameEnterCount(int value);
    static bool IsRateShownFirstTime();
    static void IsRateShownFirstTime(bool value);
    static bool IsRateShownSecondTime();
    static void IsRateShownSecondTime(bool value);
    static bool IsRateShownThirdTime();
    static void IsRateShownThirdTime(bool value);
    static int NativeRateShowCount();
    static void NativeRateShowCount(int value);
    // Counts down for every prompt allowed; no rule reads it, so it goes below 0.
    static int ShowQueue();
    static void ShowQueue(int value);
    static bool IsStarShown();
    static void IsStarShown(bool value);
    static bool IsStarDiscarded();
    static void IsStarDiscarded(bool value);
    static bool IsRateUsPopupShown();
    static void IsRateUsPopupShown(bool value);
    static bool PrefsDownloadedJsonDataKey();
    static void PrefsDownloadedJsonDataKey(bool value);
    static bool PrefsAcceptPresentGiftKey();
    static void PrefsAcceptPresentGiftKey(bool value);
    // The game's congratulations popup was seen (set when it hides).
    static bool PrefsUserHaveSeenGiftKey();
    static void PrefsUserHaveSeenGiftKey(bool value);

    // Appended to the keys of RateSession and NativeRateShowCount; empty.
    static std::string GetPrefsUniquePostfix() { return {}; }
};

}  // namespace MoreAppsRateBonus
