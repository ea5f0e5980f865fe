#pragma once
// One carousel item. The behaviour tells each item its id and hands it a tap
// callback through which the item can have itself scrolled to the centre.
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {
class Transform;
}

namespace OstrelCore::Utils::Scroll {

// (id, duration, ease, completion)
using ScrollToTargetCallback = std::function<void(int, float, engine::Ease, std::function<void()>)>;

class IContentView {
public:
    virtual ~IContentView() = default;
    virtual void SetIdOfObject(int id) = 0;
    virtual void OnStartScroll() = 0;
    virtual void OnEndScroll() = 0;
    virtual void OnCenterPosition() = 0;
    virtual void SubscribeToTap(ScrollToTargetCallback callback) = 0;
    virtual engine::Transform* GetTransform() = 0;
};

}  // namespace OstrelCore::Utils::Scroll
