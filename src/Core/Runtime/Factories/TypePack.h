#pragma once
// The families of factories and pools take their parameter types first and the
// item type last (IFactory<TParam1, TParam2, TValue>). These split such a list.
#include "engine/di/Dependencies.h"

namespace Core::Factories {
namespace detail {

template <class T, class List>
struct Prepend;
template <class T, class... Ts>
struct Prepend<T, engine::TypeList<Ts...>> {
    using type = engine::TypeList<T, Ts...>;
};

template <class... Ts>
struct SplitLast;
template <class T>
struct SplitLast<T> {
    using Last = T;
    using Init = engine::TypeList<>;
};
template <class T, class Next, class... Rest>
struct SplitLast<T, Next, Rest...> {
    using Last = typename SplitLast<Next, Rest...>::Last;
    using Init = typename Prepend<T, typename SplitLast<Next, Rest...>::Init>::type;
};

}  // namespace detail

// The last type of the list (the item type).
template <class... Ts>
using LastOf = typename detail::SplitLast<Ts...>::Last;
// Every type but the last, as an engine::TypeList (the parameter types).
template <class... Ts>
using ParametersOf = typename detail::SplitLast<Ts...>::Init;

}  // namespace Core::Factories
