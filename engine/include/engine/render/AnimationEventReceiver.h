#pragma once
// The named callbacks through which animation events reach a component. There is
// no reflection: a component that answers animation events derives from
// AnimationEventReceiver as well as from its component base, and registers a
// handler per function name (usually in its constructor or Awake):
//
//   class StirrerView : public MonoBehaviour, public AnimationEventReceiver {
//       StirrerView() { RegisterAnimationEvent("OnStirEnd", [this] { ... }); }
//   };
//
// A handler takes nothing, the AnimationEvent, or the one argument of the event:
// float, int, std::string (by value or const reference) or a pointer to an Object
// type (the event's object argument cast to it, null when it is not one).
//
// When an event fires, the animator calls the handler of that name on every
// component of its own object that has one, in component order, enabled or not.
// An event that no component answers logs a warning. A handler that throws is
// logged and the other handlers still run.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/render/AnimationEvent.h"

namespace engine {

namespace detail {
template <class T> struct FirstArgument : FirstArgument<decltype(&T::operator())> {};
template <class R, class C, class A> struct FirstArgument<R (C::*)(A) const> { using type = A; };
template <class R, class C, class A> struct FirstArgument<R (C::*)(A)> { using type = A; };
template <class R, class A> struct FirstArgument<R (*)(A)> { using type = A; };
template <class> inline constexpr bool UnsupportedHandler = false;
}  // namespace detail

class AnimationEventReceiver {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    virtual ~AnimationEventReceiver() = default;

    // Registers (or replaces) the handler of `functionName`.
    template <class F> void RegisterAnimationEvent(std::string functionName, F handler);
    void UnregisterAnimationEvent(std::string_view functionName);
    bool HasAnimationEvent(std::string_view functionName) const;
    // Calls the handler of the event's function name; false when there is none.
    bool ReceiveAnimationEvent(const AnimationEvent& event);

private:
    void SetHandler(std::string functionName, Handler handler);

    std::vector<std::pair<std::string, Handler>> handlers_;
};

template <class F> void AnimationEventReceiver::RegisterAnimationEvent(std::string functionName, F handler) {
    if constexpr (std::is_invocable_v<F&>) {
        SetHandler(std::move(functionName), [h = std::move(handler)](const AnimationEvent&) mutable { h(); });
    } else {
        using Arg = std::remove_cvref_t<typename detail::FirstArgument<std::decay_t<F>>::type>;
        if constexpr (std::is_same_v<Arg, AnimationEvent>) {
            SetHandler(std::move(functionName), std::move(handler));
        } else if constexpr (std::is_same_v<Arg, float>) {
            SetHandler(std::move(functionName),
                       [h = std::move(handler)](const AnimationEvent& e) mutable { h(e.floatParameter); });
        } else if constexpr (std::is_same_v<Arg, int>) {
            SetHandler(std::move(functionName),
                       [h = std::move(handler)](const AnimationEvent& e) mutable { h(e.intParameter); });
        } else if constexpr (std::is_same_v<Arg, std::string>) {
            SetHandler(std::move(functionName),
                       [h = std::move(handler)](const AnimationEvent& e) mutable { h(e.stringParameter); });
        } else if constexpr (std::is_pointer_v<Arg> &&
                             std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<Arg>>>) {
            SetHandler(std::move(functionName), [h = std::move(handler)](const AnimationEvent& e) mutable {
                h(dynamic_cast<Arg>(e.objectReferenceParameter.get()));
            });
        } else {
            static_assert(detail::UnsupportedHandler<F>,
                          "an animation event handler takes nothing, the event, float, int, std::string or an Object*");
        }
    }
}

}  // namespace engine
