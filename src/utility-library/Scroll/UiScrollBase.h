#pragma once
// A paged list on the UI scroll view of the same object: the children of the
// view's content are its items, `_offset` apart on the view's axis (vertical
// when the view scrolls vertically, horizontal otherwise). At every value change
// the item within half an offset of the view's origin becomes current.
// UiSnapScroll and UiInfiniteScroll on the same object, when present, settle the
// list on an item and wrap items around; the base initialises both.
//
// The edges are taken once, at the first value change: half the content's length
// (where items wrap) and its length (how far a wrapping item moves). With
// wrapping, the content's layout group and size fitter are turned off then, so
// they no longer place the items. An empty list has no current item to change.
#include <vector>

#include "engine/async/Event.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "utility-library/Scroll/ScrollType.h"

namespace OstrelCore::Utils::Scroll {

class UiSnapScroll;
class UiInfiniteScroll;

class UiScrollBase : public engine::MonoBehaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    engine::Event<engine::PointerEventData&> BeginDrag;
    engine::Event<engine::PointerEventData&> EndDrag;
    bool _initByUser = false;  // the owner calls Init() instead of waking doing it
    float _offset = 200.0f;    // between neighbouring item centres on the axis

    int CurrentId() const { return _currentId; }
    float DisableEdge() const { return _disableEdge; }
    float DistanceEdge() const { return _distanceEdge; }
    ScrollType GetScrollType() const { return _scrollType; }
    const std::vector<engine::Ref<engine::RectTransform>>& Items() const { return _items; }
    engine::ScrollRect* ScrollView() const { return _scrollView.get(); }
    float Offset() const { return _offset; }
    // Offsets must stay positive: other values are ignored.
    void SetOffset(float value) {
        if (value > 0.0f) _offset = value;
    }

    void Init();
    // The item index of a possibly out-of-range count: wrapped (a true modulo)
    // with wrapping, clamped to the list otherwise; 0 for an empty list.
    int GetId(int count) const;
    void SetCurrentId(int id) { _currentId = GetId(id); }
    // Takes the edges, once.
    void Configure();

    void OnBeginDrag(engine::PointerEventData& eventData) override { BeginDrag.Invoke(eventData); }
    void OnEndDrag(engine::PointerEventData& eventData) override { EndDrag.Invoke(eventData); }
    void Awake() override;
    void Start() override { OnStart(); }
    void OnDestroy() override;

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}

private:
    void OnScroll(engine::Vector2 normalizedPosition);
    int Count() const { return static_cast<int>(_items.size()); }

    int _currentId = 0;
    bool _hasConfigurated = false;
    bool _hasInfinite = false;
    float _disableEdge = 0.0f;
    float _distanceEdge = 0.0f;
    ScrollType _scrollType = ScrollType::Horizontal;
    engine::Vector3 _inversePoint;
    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<UiSnapScroll> _scrollSnap;
    engine::Ref<UiInfiniteScroll> _scrollInfinite;
    engine::Ref<engine::ContentSizeFitter> _contentSizeFitter;
    engine::Ref<engine::VerticalLayoutGroup> _verticalLayoutGroup;
    engine::Ref<engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
    std::vector<engine::Ref<engine::RectTransform>> _items;
    engine::EventHandle _valueChanged;
};

}  // namespace OstrelCore::Utils::Scroll
