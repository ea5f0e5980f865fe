/*
 * Fills the static device fields at start-up and keeps one identifier across runs through a
 * preferences store. Load opens the store, looks up the country and then calls SetDeviceID, which
 * reuses the stored identifier or creates and saves another. Both first register a callback that
 * returns this static state to empty.
 */
#include "utility-library/DeviceData/DeviceProperties.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Guid.h"
#include "engine/core/RuntimeReset.h"
#include "utility-library/DeviceData/CountryName.h"
#include "utility-library/Prefs/Prefs.h"

namespace OstrelCore::Utils::DeviceData {
namespace {

constexpr const char* kStoreId = "user-prefs";
constexpr const char* kDeviceIdKey = "device-id";

// Null until Load or SetDeviceID opens the store, and null again after a reset.
std::unique_ptr<Prefs::Prefs::Data>& UserPrefs() {
    static std::unique_ptr<Prefs::Prefs::Data> store;
    return store;
}

void RegisterReset() {
    // The static initialiser runs once, so repeated loads do not add further callbacks.
    static const bool registered = [] {
        engine::RuntimeReset::Register([] {
            UserPrefs().reset();
            DeviceProperties::DeviceId.clear();
            DeviceProperties::DeviceCountry.reset();
            DeviceProperties::IDFA.clear();
            DeviceProperties::IDFV.clear();
            DeviceProperties::AndroidId.clear();
        });
        return true;
    }();
    (void)registered;
}

}  // namespace

std::string DeviceProperties::DeviceId;
std::optional<std::string> DeviceProperties::DeviceCountry;
std::string DeviceProperties::IDFA;
std::string DeviceProperties::IDFV;
std::string DeviceProperties::AndroidId;

void DeviceProperties::Load() {
    RegisterReset();
    IDFA.clear();
    IDFV.clear();
    CountryName country;
    UserPrefs() = std::make_unique<Prefs::Prefs::Data>(Prefs::Prefs::Load(kStoreId, false));
    try {
        DeviceCountry = country.GetCountryName();
    } catch (const std::exception& e) {
        // Drops a country left by an earlier Load.
        DeviceCountry.reset();
        engine::Debug::LogError(std::string("[DeviceProperties] The country lookup failed: ") + e.what());
    }
    SetDeviceID();
    AndroidId = GetDeviceId();
}

void DeviceProperties::SetDeviceID() {
    RegisterReset();
    auto& store = UserPrefs();
    // Lets SetDeviceID work without Load; after Load the store already open is reused.
    if (!store) store = std::make_unique<Prefs::Prefs::Data>(Prefs::Prefs::Load(kStoreId, false));
    const Prefs::DynamicValue& stored = store->Item(kDeviceIdKey);
    // Text is held as UTF-16 in the store, hence the conversion. A value of another type fails
    // this test and goes on to be replaced.
    if (const auto* text = stored.TryGet<std::u16string>(); text && !text->empty()) {
        DeviceId = Prefs::Serialization::ToUtf8(*text);
        return;
    }
    // Tells an unusable stored value from a missing one, which gets a new identifier without the
    // warning.
    if (store->HasKey(kDeviceIdKey)) {
        engine::Debug::LogWarning("[DeviceProperties] The stored device identifier is not valid; it is replaced.");
    }
    DeviceId = GetDeviceId();
    engine::Debug::Log("[DeviceProperties] A new device identifier was created.");
    store->Set(kDeviceIdKey, DeviceId);
    store->Save();  // a failed write is logged by the file writer; the next run tries again
}

std::string DeviceProperties::GetDeviceId() {
    return engine::Guid::NewGuid().ToString();
}

}  // namespace OstrelCore::Utils::DeviceData
