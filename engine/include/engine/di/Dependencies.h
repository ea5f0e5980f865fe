#pragma once
// How a type tells the container what it needs and what it is, without reflection.
//
//   class HintsController : public IInitializable, public IDisposable {
//   public:
//       using Dependencies = TypeList<Ref<HintView>, std::shared_ptr<HintsModel>>;
//       using Interfaces = TypeList<IHintsController>;
//       HintsController(Ref<HintView> view, std::shared_ptr<HintsModel> model);
//   };
//
// Dependencies lists the constructor's parameter types, in order. Each argument is
// a WithParameter value of exactly that type when the registration has one;
// otherwise std::shared_ptr<X> resolves the service X and Ref<X> the scene object X.
// Any other parameter type must be given by WithParameter. Arguments are resolved
// left to right. A type without Dependencies is default-constructed.
//
// Interfaces lists what AsImplementedInterfaces exposes besides the container's own
// interfaces (the entry points and IDisposable), which it finds by inheritance.
//
// Field injection after construction is IInjectable (IInjectable.h).
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

template <class... T>
struct TypeList {};

// What Resolve<T>() hands out: a weak handle for scene objects (owned by their game
// objects), a shared pointer for services (owned by the container that made them).
template <class T>
using Resolved = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, std::shared_ptr<T>>;

namespace detail {

template <class T>
concept HasDependencies = requires { typename T::Dependencies; };
template <class T>
concept HasInterfaces = requires { typename T::Interfaces; };

template <class List, class X>
struct ListContains : std::false_type {};
template <class X, class... T>
struct ListContains<TypeList<T...>, X> : std::bool_constant<(std::is_same_v<T, X> || ...)> {};

template <class T, class P>
constexpr bool DependsOn() {
    if constexpr (HasDependencies<T>) return ListContains<typename T::Dependencies, P>::value;
    else return false;
}

// The type a constructor argument resolves: X for std::shared_ptr<X> and Ref<X>;
// void for arguments that only a parameter can supply.
template <class Arg>
struct ArgumentTarget {
    using type = void;
};
template <class X>
struct ArgumentTarget<std::shared_ptr<X>> {
    using type = X;
};
template <class X>
struct ArgumentTarget<Ref<X>> {
    using type = X;
};

}  // namespace detail
}  // namespace engine
