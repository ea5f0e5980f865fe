/*
 * Asks the Android package manager, through the current activity, for a package's launch intent
 * and reduces the answer to a bool.
 */
#include "utility-library/InstalledAppsChecker/InstalledAppChecker.h"

#include <exception>

#include "engine/core/Debug.h"
#include "utility-library/DeviceData/AndroidPlayer.h"

namespace OstrelCore::Utils::InstalledAppsChecker {

// CheckInstallApp does not consult this table. Passing "pizza" would query a package of that very
// name, so a caller first looks the key up and passes on "com.pizzakitchen.pizza".
const std::map<std::string, std::string> InstalledAppChecker::AppIdCheck = {
    {"pizza", "com.pizzakitchen.pizza"},
    {"burger", "com.pizzakitchen.burger"},
    {"icecream", "com.pizzakitchen.icecream"},
    {"cupcake", "com.pizzakitchen.cupcake"},
    {"sushi", "com.pizzakitchen.sushi"},
    {"pancake", "com.pizzakitchen.pancake"},
    {"lemonade", "com.pizzakitchen.lemonade"},
    {"bakery", "com.pizzakitchen.bakery"},
    {"donut", "com.pizzakitchen.donut"},
    {"smoothie", "com.pizzakitchen.smoothie"},
    {"sandwich", "com.pizzakitchen.sandwich"},
    {"candy", "com.pizzakitchen.candy"},
};

bool InstalledAppChecker::CheckInstallApp(const std::string& idApp) {
    if (idApp.empty()) {
        engine::Debug::LogWarning("[Utils Module], InstalledAppChecker is empty app id");
        return false;
    }
    // Each Java call may throw, so the whole chain sits in one try. A failed query and an absent
    // app both return false; only the warning in the log tells them apart.
    try {
        engine::AndroidJavaObject activity = DeviceData::AndroidPlayer::CurrentActivity();
        engine::AndroidJavaObject packageManager = activity.Call<engine::AndroidJavaObject>("getPackageManager");
        // The intent is null for a package without a launch entry. From Android 11 on it is also
        // null for an installed package that the app's manifest does not make visible.
        engine::AndroidJavaObject launchIntent =
            packageManager.Call<engine::AndroidJavaObject>("getLaunchIntentForPackage", idApp);
        return !launchIntent.IsNull();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("[Utils Module], InstalledAppChecker: " + std::string(e.what()));
        return false;
    }
}

}  // namespace OstrelCore::Utils::InstalledAppsChecker
