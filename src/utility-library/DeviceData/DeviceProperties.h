#pragma once
// DeviceProperties: facts about the device that any code may read once Load has
// run: the persistent device identifier, the device's country as an English
// name, and three further identifiers. The application calls Load once, before
// the first scene loads.
//
// The identifier lives in the file-backed preferences store "user-prefs" under
// "device-id". Choices made so that it is never lost or leaked:
// - a failing country lookup is logged and leaves the country null; the
//   identifier steps still run;
// - a stored identifier that is not a non-empty string is replaced by a new
//   one, which is saved at once;
// - identifiers are never written to the log, only that the persistent one
//   was created (not on the starts that reuse it).
#include <optional>
#include <string>

namespace OstrelCore::Utils::DeviceData {

class DeviceProperties {
public:
    // The start-up step: country, then the persistent identifier, then AndroidId.
    static void Load();
    // Reads the identifier from "user-prefs", or creates, stores and saves one.
    static void SetDeviceID();
    // A new identifier in its 36-character hyphenated form; every call makes a new one.
    static std::string GetDeviceId();

    static std::string DeviceId;
    // Null when the country is unknown or could not be looked up.
    static std::optional<std::string> DeviceCountry;
    static std::string IDFA;
    static std::string IDFV;
    // New on every start; not persisted.
    static std::string AndroidId;
};

}  // namespace OstrelCore::Utils::DeviceData
