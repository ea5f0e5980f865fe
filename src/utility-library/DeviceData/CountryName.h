#pragma once
// CountryName: the device's country as an English short name. The country code
// comes from the maker's country-helper plug-in on the Android side (through
// the engine's Java bridge): its static "getInstance" gives the plug-in, and
// its "getCountry" answers an upper-case ISO 3166-1 alpha-2 code for the
// application context of the engine's current activity. A built-in table of
// 249 countries and territories (names as an older edition of ISO 3166-1
// spells them) turns the code into the name.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/device/AndroidJavaObject.h"
#include "utility-library/DeviceData/AndroidPlayer.h"

namespace OstrelCore::Utils::DeviceData {

class CountryName {
public:
    // The Java class of the country-helper plug-in.
    static constexpr const char* PluginName = "com.ostrelcore.countryhelper.CountryHelperPlugin";
    // The engine's Android player class, whose static currentActivity is the activity.
    static constexpr const char* PlayerClassName = AndroidPlayer::ClassName;

    CountryName();

    // The English name of the device's country; nothing when the plug-in's code
    // is not in the table (exact, case-sensitive). A failure of the Java bridge
    // raises engine::AndroidJavaException.
    std::optional<std::string> GetCountryName();

    // Table lookups; nothing for an unknown code or name.
    std::optional<std::string> NameOf(std::string_view code) const;
    std::optional<std::string> CodeOf(std::string_view name) const;
    std::size_t Count() const { return codeToName_.size(); }

    // The Java objects, made on first use and kept.
    engine::AndroidJavaObject& PluginInstance();
    engine::AndroidJavaObject& Context();

private:
    std::unordered_map<std::string, std::string> nameToCode_;
    std::unordered_map<std::string, std::string> codeToName_;
    std::optional<engine::AndroidJavaObject> pluginClass_;
    std::optional<engine::AndroidJavaObject> pluginInstance_;
    std::optional<engine::AndroidJavaObject> activity_;
    std::optional<engine::AndroidJavaObject> context_;
};

}  // namespace OstrelCore::Utils::DeviceData
