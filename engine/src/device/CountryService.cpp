/*
 * Answers with a two-letter country code in upper case, or an empty string when the country is
 * unknown. A code set explicitly wins over the locale in the environment, and both sources go
 * through Normalized.
 */
#include "engine/device/CountryService.h"

#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

// nullopt: no setting, follow the locale; empty: set to unknown.
std::optional<std::string>& Setting() {
    static std::optional<std::string>& setting = RuntimeReset::Keep<std::optional<std::string>>();
    return setting;
}

// Two ASCII letters in upper case, or nullopt.
std::optional<std::string> Normalized(std::string_view code) {
    if (code.size() != 2) return std::nullopt;
    std::string out;
    for (char c : code) {
        // The casts keep negative char values out of isalpha, where they are undefined. The 0x7F
        // test refuses letters that only a single-byte C locale accepts.
        if (!std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) > 0x7F) return std::nullopt;
        out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return out;
}

}  // namespace

std::string CountryService::DeviceCountryCode() {
    if (const auto& setting = Setting()) return *setting;
    // The first variable that is not empty decides, even without a region: LC_ALL=C with
    // LANG=de_DE gives an empty result.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return RegionOfLocale(value);
    }
    return {};
}

void CountryService::SetCountryCode(std::string_view code) {
    // Empty input returns to the locale, whereas a malformed code is stored as an empty string and
    // so hides the locale.
    if (code.empty()) {
        Setting().reset();
        return;
    }
    auto normalized = Normalized(code);
    if (!normalized)
        Debug::LogWarningFormat("[CountryService] \"{0}\" is not a two-letter country code; the country is unknown",
                                code);
    Setting() = normalized.value_or(std::string());
}

std::string CountryService::RegionOfLocale(std::string_view locale) {
    std::size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return {};
    std::string_view region = locale.substr(underscore + 1);
    // "de_DE.UTF-8" leaves "DE.UTF-8" after the underscore and "DE" after this cut. With no "." or
    // "@" the whole rest is kept.
    region = region.substr(0, region.find_first_of(".@"));
    return Normalized(region).value_or(std::string());
}

}  // namespace engine
