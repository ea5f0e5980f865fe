#pragma once
// EnumExtensions: the declared values of a flags enumeration that a value
// contains. The declared values come from the engine's type registry, so the
// enumeration is registered with ENGINE_ENUM. A declared value v is contained
// in e when e has every bit of v; a declared zero is therefore always included,
// and a declared combination when all its bits are set. The values come in
// ascending order of their numbers read as unsigned.
#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace Core::Utils::Extensions::EnumExtensions {

template <class E>
    requires std::is_enum_v<E>
std::vector<E> GetFlags(E e) {
    using Bits = std::make_unsigned_t<std::underlying_type_t<E>>;
    const Bits bits = static_cast<Bits>(e);
    std::vector<E> flags;
    for (const auto& declared : engine::TypeRegistry::Of<E>().EnumValues()) {
        const Bits value = static_cast<Bits>(declared.value);
        if ((bits & value) == value) flags.push_back(static_cast<E>(declared.value));
    }
    std::stable_sort(flags.begin(), flags.end(), [](E a, E b) { return static_cast<Bits>(a) < static_cast<Bits>(b); });
    return flags;
}

// GetFlags with each value converted to the enumeration T.
template <class T, class E>
    requires std::is_enum_v<E> && std::is_enum_v<T>
std::vector<T> GetCastedFlags(E e) {
    std::vector<T> casted;
    for (E flag : GetFlags(e)) casted.push_back(static_cast<T>(flag));
    return casted;
}

}  // namespace Core::Utils::Extensions::EnumExtensions
