#pragma once
// The shared state of the carousel modifiers: axis, items, spacing and the
// carousel's axis helper. Handing over the items runs OnInitChilds; every
// content event runs OnUpdateContentPosition.
#include <memory>

#include "utility-library/Scroll/IScrollModifier.h"
#include "utility-library/Scroll/ScrollDirection.h"

namespace OstrelCore::Utils::Scroll {

class BaseScrollModifier : public IScrollModifier {
public:
    void SetScrollType(ScrollType type) override { _scrollType = type; }
    void UpdateContentPosition() override { OnUpdateContentPosition(); }
    void SetScrollingObjects(const ScrollObjects& objects) override {
        _childObjects = objects;
        OnInitChilds();
    }
    void SetDistanceBetweenObjects(float distance) override { _distanceBetweenObjects = distance; }
    void SetScrollDirection(std::shared_ptr<const ScrollDirection> direction) override {
        _scrollDirection = std::move(direction);
    }

protected:
    virtual void OnUpdateContentPosition() {}
    virtual void OnInitChilds() {}

    // The item's world coordinate on the axis.
    float AxisOf(const engine::Transform& item) const {
        return ScrollDirection::GetCurrentVector(item.position(), _scrollType);
    }

    ScrollType _scrollType = ScrollType::Horizontal;
    ScrollObjects _childObjects;
    float _distanceBetweenObjects = 0.0f;
    std::shared_ptr<const ScrollDirection> _scrollDirection = std::make_shared<ScrollDirection>();
};

}  // namespace OstrelCore::Utils::Scroll
