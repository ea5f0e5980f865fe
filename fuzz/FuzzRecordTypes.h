#pragma once
// Record types the tagged message fuzz target registers, so that fuzzed input
// reaches the record paths of the reader: creation by name, fields of every
// converter family (scalars, strings, an enumeration, nested and chained
// records, any value), a non-serialised field, and arrays typed by them.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "utility-library/Prefs/Serialization/DynamicValue.h"
#include "utility-library/Prefs/Serialization/RecordObject.h"

namespace FuzzTypes {
enum class Shape { Round, Square, Heart };
struct Topping {
    std::string name;
    std::int32_t grams = 0;
    float weight = 0;
    Shape shape = Shape::Round;
};
struct Pizza {
    std::u16string title;
    std::shared_ptr<Topping> topping;
    std::shared_ptr<Pizza> next;
    OstrelCore::Utils::Prefs::Serialization::DynamicValue extra;
    std::int32_t cache = 0;
};
}  // namespace FuzzTypes

ENGINE_ENUM(FuzzTypes::Shape, "Fuzz", "Shape", Round, Square, Heart)
ENGINE_RECORD(FuzzTypes::Topping, "Fuzz", "Topping", name, grams, weight, shape)
ENGINE_TYPE_DESCRIBE(FuzzTypes::Pizza) {
    type.Names("Fuzz", "Pizza")
        .Field("title", &FuzzTypes::Pizza::title)
        .Field("topping", &FuzzTypes::Pizza::topping)
        .Field("next", &FuzzTypes::Pizza::next)
        .Field("extra", &FuzzTypes::Pizza::extra)
        .Field("cache", &FuzzTypes::Pizza::cache, engine::FieldFlags::NonSerialized)
        .Creatable();
}

namespace FuzzTypes {
inline void AddConverters() {
    using OstrelCore::Utils::Prefs::Serialization::FieldConverters;
    engine::TypeRegistry::SetDefaultModule("PizzaGame");  // the module the corpus names
    FieldConverters::AddEnum<Shape>();
    FieldConverters::AddRecord<Topping>();
    FieldConverters::AddRecord<Pizza>();
}
}  // namespace FuzzTypes
