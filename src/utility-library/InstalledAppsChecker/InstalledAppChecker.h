#pragma once
// InstalledAppChecker: whether another app of the maker is installed and can be
// launched, asked of the Android package manager (an app without a launch entry
// counts as not installed). AppIdCheck maps short keys of the maker's other apps
// to their package identifiers, for callers that start from a key; the check
// itself takes the package identifier.
#include <map>
#include <string>

namespace OstrelCore::Utils::InstalledAppsChecker {

class InstalledAppChecker {
public:
    static const std::map<std::string, std::string> AppIdCheck;

    // True when the package has a launch intent. An empty identifier, and any
    // failure of the query, give false with a warning; nothing is thrown.
    static bool CheckInstallApp(const std::string& idApp);
};

}  // namespace OstrelCore::Utils::InstalledAppsChecker
