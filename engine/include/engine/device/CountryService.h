#pragma once
// The device's country, as an upper-case ISO 3166-1 alpha-2 code ("DE").
//
// The desktop has no SIM or network country: the code is the setting when one is
// made (the runner's option, a test), else the region of the user's locale
// (LC_ALL, then LC_MESSAGES, then LANG, as in "de_DE.UTF-8"), else unknown. An
// unknown country is empty text. Main thread only; RuntimeReset clears the setting.
#include <string>
#include <string_view>

namespace engine {

class CountryService {
public:
    static std::string DeviceCountryCode();

    // Two ASCII letters, any case (stored upper-case); empty text removes the
    // setting (the locale decides again). Anything else is bad data: a warning,
    // and the country reads as unknown rather than as a wrong code.
    static void SetCountryCode(std::string_view code);
    // The region of a POSIX locale name ("pt_BR.UTF-8@euro" → "BR"); empty when it has none.
    static std::string RegionOfLocale(std::string_view locale);
};

}  // namespace engine
