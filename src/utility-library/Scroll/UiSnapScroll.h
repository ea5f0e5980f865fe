#pragma once
// Settles the UI list on one item after each drag: a release between the two
// fling thresholds (both strict) moves one item on (a positive velocity to the
// previous item, a negative one to the next); any other release lets the view
// coast until its speed is at most the lower threshold, checked at every frame's
// end, and then settles on the current item. Settling tweens the content so the
// item sits at the view's origin.
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "utility-library/Threading/FrameRoutine.h"

namespace OstrelCore::Utils::Scroll {

class UiScrollBase;

class UiSnapScroll : public engine::MonoBehaviour {
public:
    engine::Ease _typeEase = engine::Ease::Unset;
    float _minThresholdVelocity = 1000.0f;
    float _maxThresholdVelocity = 5000.0f;
    float _tweenDuration = 0.4f;
    bool _autoCorrectOnInit = false;  // settle on item 0 0.2 s (unscaled) after initialisation

    // Called by the base's Init().
    void InitScroll();
    void GoPage(int to);
    void StopOnEndDragWait();
    void Move(int id);

    virtual void OnBeginDrag(engine::PointerEventData& eventData);
    virtual void OnEndDrag(engine::PointerEventData& eventData);
    void OnDestroy() override;

    bool IsWaitingForLowVelocity() const { return _onEndDrag.IsRunning(); }
    const engine::Tween& settlingTween() const { return _tweenContent; }

private:
    engine::Task<> WaitForLowVelocity(engine::CancellationToken token);
    float Axis(engine::Vector2 vector) const;
    void Unsubscribe();

    engine::Ref<UiScrollBase> _uiScrollBase;
    Threading::FrameRoutine _onEndDrag;
    engine::Vector2 _inverseDistance;
    engine::Vector2 _rectVelocity;
    engine::Tween _tweenContent;
    engine::Tween _autoCorrect;
    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<engine::RectTransform> _scrollContent;
};

}  // namespace OstrelCore::Utils::Scroll
