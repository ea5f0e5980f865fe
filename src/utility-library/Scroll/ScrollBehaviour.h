#pragma once
// The linear carousel: the root moves along x (Horizontal) or y (otherwise).
// A drag moves it by the pointer's travel × the drag factor; a release coasts
// with inertia, then the nearest item becomes current (the lower index of two
// equally near ones) and, with snapping, is tweened onto the centre. Without the
// infinite modifier the root stays within the borders, where an outermost item
// sits on the centre.
#include "engine/math/Vector2.h"
#include "utility-library/Scroll/BaseScrollBehaviour.h"
#include "utility-library/Scroll/IPauseScrollBehaviour.h"

namespace OstrelCore::Utils::Scroll {

class ScrollSnappingModifier;

class ScrollBehaviour : public BaseScrollBehaviour, public IPauseScrollBehaviour {
public:
    void OnBeginScroll(engine::Vector2 point) override;
    void OnContinueScroll(engine::Vector2 point) override;
    void ScrollContentToTargetById(int id, float duration, engine::Ease ease, std::function<void()> complete) override;
    void ScrollContentToTarget(engine::Vector3 target, float duration, engine::Ease ease,
                               std::function<void()> complete) override;
    void OnPauseScroll(bool isPause) override;
    // The axis coordinate kept within [−maxBorder, −minBorder].
    virtual engine::Vector2 ClampPosition(engine::Vector2 position);

    IScrollModifier* resizingModifier() const { return _scrollResizingModifier.get(); }

protected:
    bool HasSnapModifier() override;
    bool HasInfiniteModifier() override;
    bool HasResizeModifier() override;
    void ChildsInitialized() override;
    void CreateBorder() override;
    void SetInitialScale(int id, float value) override;
    void SetObjectStartPosition(engine::Transform& item, int multiplier) override;
    void ConfigureInfiniteScroll() override;
    void ConfigureSnappingScroll() override;
    void ConfigureResizingScroll() override;
    void OnInertialScroll() override;
    void OnCompleteMove() override;
    void TurnOffNeedlessObjects() override;
    void UpdateCurrentId() override;
    float DistanceFromCentre(const engine::Transform& item) const override;

private:
    ScrollType Type() const { return _scrollConfiguration->GetScrollType(); }
    float AxisOf(const engine::Transform& item) const {
        return ScrollDirection::GetCurrentVector(item.position(), Type());
    }
    void SetContentPosition(engine::Vector2 position);
    void MoveContent(engine::Vector2 position);
    void AddScrollSpeed(float speed);

    std::shared_ptr<IScrollModifier> _scrollResizingModifier;
    engine::Vector2 _contentBeginDragPosition;
    engine::Vector2 _startPressPosition;
    engine::Vector2 _pressPosition;
    std::shared_ptr<ScrollSnappingModifier> _scrollSnappingModifierRealize;
};

}  // namespace OstrelCore::Utils::Scroll
