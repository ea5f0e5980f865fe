#pragma once
// An optional part of a carousel's behaviour (wrap-around, snapping, resizing)
// that follows every movement of the content through UpdateContentPosition.
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "utility-library/Scroll/ScrollType.h"

namespace OstrelCore::Utils::Scroll {

class ScrollDirection;

// Item transforms, indexed by item id.
using ScrollObjects = std::vector<engine::Ref<engine::Transform>>;

class IScrollModifier {
public:
    virtual ~IScrollModifier() = default;
    virtual void SetScrollType(ScrollType type) = 0;
    virtual void UpdateContentPosition() = 0;
    virtual void SetScrollingObjects(const ScrollObjects& objects) = 0;
    virtual void SetDistanceBetweenObjects(float distance) = 0;
    virtual void SetScrollDirection(std::shared_ptr<const ScrollDirection> direction) = 0;
};

}  // namespace OstrelCore::Utils::Scroll
