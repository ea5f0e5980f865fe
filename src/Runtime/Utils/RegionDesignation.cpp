/*
 * Settles the region record from storage or the device's country and writes every change back;
 * Initialize comes first, since SetMetric builds on the record it loads.
 */
#include "Runtime/Utils/RegionDesignation.h"

#include <algorithm>

#include "utility-library/DeviceData/DeviceProperties.h"

namespace PizzaGame::Utils {

void RegionDesignation::Initialize() {
    // The country's record is worked out on every call, but serves only as Load's fallback.
    _regionData = _storage.Load(StorageKey, ForCountry(OstrelCore::Utils::DeviceData::DeviceProperties::DeviceCountry));
    _storage.Save(StorageKey, _regionData);
}

RegionData RegionDesignation::ForCountry(const std::optional<std::string>& country) const {
    if (country && *country == _usa) return {TargetRegion::USA, "$", MeasurementSystem::Imperial};
    if (country && std::find(_euroZone.begin(), _euroZone.end(), *country) != _euroZone.end())
        return {TargetRegion::Eurozone, "\xE2\x82\xAC", MeasurementSystem::Metric};
    return {TargetRegion::Other, "$", MeasurementSystem::Metric};
}

void RegionDesignation::SetMetric(bool isMetricSystem) {
    // Region and symbol are carried over; before Initialize they are still Other and an empty
    // string.
    _regionData = {_regionData.Region, _regionData.CurrencySymbol,
                   isMetricSystem ? MeasurementSystem::Metric : MeasurementSystem::Imperial};
    _storage.Save(StorageKey, _regionData);
}

}  // namespace PizzaGame::Utils
