#pragma once
// A tween of one value read by a getter and written by a setter. The plugin
// knows the value type: how to capture the start, how far the tween goes (for
// speed-based durations) and the value at an eased time.
//
//   struct Plugin {
//       using Value = ...;
//       void Start(const Value& current, bool relative);
//       double Distance() const;
//       // eased: progress along the ease; loops: whole changes already added (incremental loops)
//       Value Evaluate(double eased, double loops, const std::function<Value()>& getter) const;
//   };
#include <functional>
#include <memory>
#include <utility>

#include "TweenCore.h"
#include "TweenManager.h"
#include "engine/core/Debug.h"

namespace engine::detail {

template <class Plugin>
class TweenerCore final : public TweenCore {
public:
    using Value = typename Plugin::Value;

    TweenerCore(std::function<Value()> getter, std::function<void(Value)> setter, Plugin plugin)
        : plugin(std::move(plugin)), getter_(std::move(getter)), setter_(std::move(setter)) {}

    Plugin plugin;

protected:
    bool Startup() override {
        Value current{};
        try {
            current = getter_();
        } catch (...) {
            FailWrite("getter");
            return false;
        }
        plugin.Start(current, relative);
        if (speedBased && !parent) {
            const double speed = duration;
            if (!(speed > 0.0)) Debug::LogWarning("A speed-based tween needs a positive speed; it ends at once.");
            duration = speed > 0.0 ? plugin.Distance() / speed : 0.0;
            speedBased = false;
        }
        return true;
    }

    bool Apply(double u, std::int64_t loop, MoveMode) override {
        if (TargetGone()) {
            Kill();
            return false;
        }
        const double eased = Easing::Evaluate(ease, u, static_cast<double>(overshoot), static_cast<double>(period));
        const double loopsAdded = loopType == LoopType::Incremental ? static_cast<double>(loop) : 0.0;
        try {
            setter_(plugin.Evaluate(eased, loopsAdded, getter_));
        } catch (...) {
            FailWrite("setter");
            return false;
        }
        return active;
    }

private:
    std::function<Value()> getter_;
    std::function<void(Value)> setter_;
};

// Makes a tweener, hands it to the manager and returns its handle.
template <class Plugin>
Tweener MakeTweener(std::function<typename Plugin::Value()> getter, std::function<void(typename Plugin::Value)> setter,
                    Plugin plugin, float duration, const std::shared_ptr<ObjectLife>& writes = nullptr) {
    auto core = std::make_shared<TweenerCore<Plugin>>(std::move(getter), std::move(setter), std::move(plugin));
    core->duration = duration > 0.0f ? duration : 0.0f;
    core->writes = writes;
    core->target = writes;
    TweenManager::Get().Add(core);
    return TweenAccess::Make<Tweener>(core);
}

}  // namespace engine::detail
