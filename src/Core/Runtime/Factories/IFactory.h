#pragma once
// IFactory: the factories that pools consume and that some pools are.
//  - IFactory<> is the marker every factory shares.
//  - IFactory<TParam1, ..., TValue> (zero to ten parameters, the item type last)
//    has one operation, Create(parameters...), returning a new item.
// Items are handed out as the container hands out objects (Handle): a
// std::shared_ptr for a plain object, an engine::Ref for a scene component.
#include "Core/Runtime/Factories/TypePack.h"
#include "engine/di/Dependencies.h"

namespace Core::Factories {

template <class T>
using Handle = engine::Resolved<T>;

template <class... Ts>
class IFactory;

template <>
class IFactory<> {
public:
    virtual ~IFactory() = default;
};

namespace detail {
template <class Value, class Parameters>
class FactoryOf;
template <class Value, class... Parameters>
class FactoryOf<Value, engine::TypeList<Parameters...>> : public virtual IFactory<> {
public:
    using ValueType = Value;
    virtual Handle<Value> Create(Parameters... parameters) = 0;
};
}  // namespace detail

template <class... Ts>
class IFactory : public detail::FactoryOf<LastOf<Ts...>, ParametersOf<Ts...>> {
    static_assert(sizeof...(Ts) <= 11, "a factory takes at most ten parameters");
};

}  // namespace Core::Factories
