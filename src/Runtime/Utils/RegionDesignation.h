#pragma once
// The sales region of the device, with its currency symbol and measurement
// system, decided from the device's country on the first Initialize of an
// installation and stored under "selected-region" of the storage it is given:
// "United States" is USA ("$", imperial), a euro-zone country Eurozone ("€",
// metric), anything else, an unknown country included, Other ("$", metric).
// SetMetric changes only the measurement system.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonObjectReader.h"
#include "utility-library/Storage/PrefsStorage.h"

namespace PizzaGame::Utils {

enum class TargetRegion { Eurozone = 0, USA = 1, Other = 2 };
enum class MeasurementSystem { Any = 0, Metric = 1, Imperial = 2 };

struct RegionData {
    TargetRegion Region = TargetRegion::Other;
    std::string CurrencySymbol;
    Utils::MeasurementSystem MeasurementSystem = Utils::MeasurementSystem::Any;
};
ENGINE_JSON_RECORD(RegionData, Region, CurrencySymbol, MeasurementSystem)

class RegionDesignation {
public:
    static constexpr const char* StorageKey = "selected-region";

    explicit RegionDesignation(OstrelCore::Utils::Storage::PrefsStorage storage) : _storage(std::move(storage)) {}

    void Initialize();
    void SetMetric(bool isMetricSystem);
    const RegionData& GetRegionData() const { return _regionData; }

    // The record of a country (an English short name; none when unknown).
    RegionData ForCountry(const std::optional<std::string>& country) const;

private:
    OstrelCore::Utils::Storage::PrefsStorage _storage;
    std::string _usa = "United States";
    std::vector<std::string> _euroZone{"Austria", "Belgium",    "Croatia",    "Cyprus",   "Estonia",
                                       "Finland", "France",     "Germany",    "Greece",   "Ireland",
                                       "Italy",   "Latvia",     "Lithuania",  "Luxembourg", "Malta",
                                       "Netherlands", "Portugal", "Slovakia", "Slovenia", "Spain"};
    RegionData _regionData;
};

}  // namespace PizzaGame::Utils
