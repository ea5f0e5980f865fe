/*
 * Supplies IFactory consumers with default-constructed objects, a separate shared_ptr for each
 * Create.
 */
#pragma once
#include <memory>
#include <type_traits>

#include "Core/Runtime/Factories/IFactory.h"
#include "engine/scene/Object.h"

namespace Core::Factories {

// Makes plain objects with their parameterless constructor.
template <class T>
class ObjectFactory : public IFactory<T> {
    // Types derived from engine::Object are refused because Create makes its items with
    // make_shared, not through the engine.
    static_assert(std::is_default_constructible_v<T> && !std::is_base_of_v<engine::Object, T>,
                  "ObjectFactory makes plain objects with a parameterless constructor");

public:
    std::shared_ptr<T> Create() override { return std::make_shared<T>(); }
};

}  // namespace Core::Factories
