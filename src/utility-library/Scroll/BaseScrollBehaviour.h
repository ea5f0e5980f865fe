#pragma once
// What both carousels share: item ids and layout around the current item, the
// current-id notification, the end of a drag, settling (CompleteMove), content
// changes and the wiring of the optional modifiers.
//
// The centre is the world origin: items are laid out at world positions counted
// from it, and the current item is the one nearest it. UpdateContentPositionHandler
// is raised after every movement of the root; its listeners run in subscription
// order (the modifiers wired at start-up, then the hiding of far items).
//
// Items are held by handles that read as null once destroyed (see
// DropDestroyedItems). An empty item list is a no-op everywhere. Ids wrap with a true modulo, so a
// layout whose first id would be negative, or a current id left outside the list
// after a removal, lands on a valid item. Tween callbacks hold the behaviour
// weakly: a tween that outlives it does nothing.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/async/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "utility-library/Scroll/BaseScrollConfiguration.h"
#include "utility-library/Scroll/IScrollBehaviour.h"
#include "utility-library/Scroll/IScrollModifier.h"
#include "utility-library/Scroll/ScrollDirection.h"

namespace OstrelCore::Utils::Scroll {

class BaseScrollBehaviour : public IScrollBehaviour, public std::enable_shared_from_this<BaseScrollBehaviour> {
public:
    BaseScrollBehaviour() : _scrollDirection(std::make_shared<ScrollDirection>()) {}

    engine::Event<int>& ChangedCurrentObjectId() override { return _changedCurrentObjectId; }
    int CurrentIdOfObject() const { return _currentIdOfObject; }
    // The id wrapped into the item list; stored and announced when it changed.
    void CurrentIdOfObject(int value);

    void SetScrollConfiguration(BaseScrollConfiguration* configuration) override;
    void SetContentRoot(engine::Transform* root, IContentHolder* holder) override;
    // Stores the id silently; the next layout centres that item.
    void SetCurrentIdOfObject(int id) override { _currentIdOfObject = id; }
    void OnBeginScroll(engine::Vector2) override {}
    void OnContinueScroll(engine::Vector2) override {}
    // The release position is the last drag move's; the end event's point is not used.
    void OnEndScroll(engine::Vector2 point) override;
    void UpdateContent() override;

    virtual void ScrollContentToTargetById(int /*id*/, float /*duration*/, engine::Ease /*ease*/,
                                           std::function<void()> /*complete*/) {}
    virtual void ScrollContentToTarget(engine::Vector3 /*target*/, float /*duration*/, engine::Ease /*ease*/,
                                       std::function<void()> /*complete*/) {}

    engine::EventHandle SubscribeToUpdateContent(std::function<void()> listener) {
        return _updateContentPositionHandler.Add(std::move(listener));
    }
    void UnSubscribeToUpdateContent(const engine::EventHandle& handle) { _updateContentPositionHandler.Remove(handle); }

    // Stops every tween the behaviour runs (the carousel calls it when it is destroyed).
    void KillTweens();

    const ScrollObjects& childObjects() const { return _childObjects; }
    const std::vector<engine::Ref<IContentView>>& contentViews() const { return _contentViews; }
    float minBorder() const { return _minBorder; }
    float maxBorder() const { return _maxBorder; }
    const engine::Tween& moveTween() const { return _moveTween; }
    IScrollModifier* infiniteModifier() const { return _scrollInfiniteModifier.get(); }
    IScrollModifier* snappingModifier() const { return _scrollSnappingModifier.get(); }

protected:
    virtual bool HasSnapModifier() { return _scrollConfiguration->isScrollSnapping; }
    virtual bool HasInfiniteModifier() { return _scrollConfiguration->isScrollInfinite; }
    virtual bool HasResizeModifier() { return _scrollConfiguration->isScrollShouldResizing; }
    virtual void OnInitScroll() {}
    virtual void ChildsInitialized() {}
    virtual void CreateBorder() {}
    virtual void SetInitialScale(int /*id*/, float /*value*/) {}
    virtual void SetObjectStartPosition(engine::Transform& /*item*/, int /*multiplier*/) {}
    virtual void ConfigureInfiniteScroll() {}
    virtual void ConfigureSnappingScroll() {}
    virtual void ConfigureResizingScroll() {}
    // Wires a new modifier: axis helper, axis, spacing, items, then its listener.
    virtual void SetScrollBehaviour(const std::shared_ptr<IScrollModifier>& modifier);
    // Unwires and drops the modifier (nothing when there is none), then onComplete.
    virtual void DestroyModifier(std::shared_ptr<IScrollModifier>& modifier, const std::function<void()>& onComplete);
    virtual void OnUpdateContent() {}
    virtual void OnInertialScroll() { CompleteMove(); }
    virtual void OnCompleteMove() {}
    virtual void TurnOffNeedlessObjects() {}
    virtual void UpdateCurrentId() {}

    void InitScroll();
    void InitChildObjects();
    // Settles: the current id, every item's OnEndScroll, the centre item's OnCenterPosition, OnCompleteMove.
    void CompleteMove();
    void OnUpdateContentPosition();
    // An item destroyed by other code than RemoveContent leaves the row as a
    // removal would: the row is laid out again with the items left. Every entry
    // point (drag, move, settle, content event) does this before it touches an item.
    void DropDestroyedItems();

    // Brings a modifier in line with its flag: configure when on, drop (then
    // onDropped) when off. Returns the flag.
    bool SyncModifier(bool on, std::shared_ptr<IScrollModifier>& modifier, const std::function<void()>& configure,
                      const std::function<void()>& onDropped);
    // The inertia: `speed` (a displacement per frame, capped to the restriction;
    // none when not finite) eases to 0 over |speed| × the inertia delay; `step`
    // gets the value at every update, CompleteMove runs at the end.
    void Coast(float speed, std::function<void(float)> step);
    // A programmatic move of the root: items told OnStartScroll when it starts,
    // the content event at every update, CompleteMove and then `complete` at its end.
    void PlayMove(engine::Tweener tween, engine::Ease ease, std::function<void()> complete);
    // `action`, run only while this behaviour lives.
    std::function<void()> Guarded(std::function<void()> action);
    void ForEachView(const std::function<void(IContentView&)>& action) const;
    // How far an item stands from the centre (axis distance or angle), for the
    // current item and the hiding of far ones.
    virtual float DistanceFromCentre(const engine::Transform& /*item*/) const { return 0.0f; }
    // The index of the item nearest the centre (the current id when there is
    // none); of equally near ones the first, or the last with lastOfEqual.
    int NearestItem(bool lastOfEqual) const;
    // Each item is active exactly while it is nearer than the hide border.
    void HideFarItems();
    int ItemCount() const { return static_cast<int>(_contentViews.size()); }
    bool HasItem(int id) const { return id >= 0 && id < ItemCount(); }

    engine::Event<int> _changedCurrentObjectId;
    BaseScrollConfiguration* _scrollConfiguration = nullptr;
    std::shared_ptr<const ScrollDirection> _scrollDirection;
    std::shared_ptr<IScrollModifier> _scrollInfiniteModifier;
    std::shared_ptr<IScrollModifier> _scrollSnappingModifier;
    IContentHolder* _contentHolder = nullptr;
    engine::Tween _moveTween;
    engine::Ref<engine::Transform> _rootTransform;
    ScrollObjects _childObjects;
    std::vector<engine::Ref<IContentView>> _contentViews;
    float _minBorder = 0.0f;
    float _maxBorder = 0.0f;
    float _startDragTime = 0.0f;
    float _endDragTime = 0.0f;
    int _currentIdOfObject = 0;
    engine::Event<> _updateContentPositionHandler;

private:
    std::unordered_map<const IScrollModifier*, engine::EventHandle> _modifierListeners;
};

}  // namespace OstrelCore::Utils::Scroll
