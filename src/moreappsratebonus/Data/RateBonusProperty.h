#pragma once
// The bonus description, in JSON an object such as {"isActive": true}; other
// members are ignored and a missing "isActive" leaves it false.
#include "engine/json/JsonObjectReader.h"

namespace MoreAppsRateBonus {

struct RateBonusProperty {
    bool IsActive = false;
};

inline void to_json(engine::JsonValue& json, const RateBonusProperty& value) {
    json = engine::JsonValue::object();
    json["isActive"] = value.IsActive;
}

inline void from_json(const engine::JsonValue& json, RateBonusProperty& value) {
    engine::JsonObjectReader(json).Read("isActive", value.IsActive);
}

}  // namespace MoreAppsRateBonus
