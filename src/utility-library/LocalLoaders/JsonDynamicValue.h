#pragma once
// Conversions between JSON values and dynamic values, for caches that keep
// JSON-serializable data in a binary format.
//
// JSON to dynamic: objects become maps with string keys (in member order),
// arrays lists, strings strings, booleans booleans; integers become 32-bit
// integers when they fit and 64-bit floats otherwise, and other numbers 64-bit
// floats, so that no number turns into null.
// Dynamic to JSON: maps become objects (a key that is not a string by its text
// form), lists, queues, stacks and typed arrays arrays, integers and floats
// numbers (NaN and infinities null, as JSON has no such numbers), vectors,
// colours and rectangles objects of their components, date-times round-trip
// text; record objects and values without a code null.
#include "engine/json/JsonValue.h"
#include "utility-library/Prefs/Serialization/DynamicValue.h"

namespace OstrelCore::Utils::LocalLoaders {

Prefs::Serialization::DynamicValue FromJson(const engine::JsonValue& json);
engine::JsonValue ToJson(const Prefs::Serialization::DynamicValue& value);

}  // namespace OstrelCore::Utils::LocalLoaders
