/*
 * Lays carousel items out around the current one and brings drags, inertia and programmed moves to
 * the same settling step. InitChildObjects fills two lists indexed by item id, one of views and
 * one of transforms, which the modifiers and the distance checks then work from. Movement raises
 * the content event; Coast and PlayMove share one tween slot and end in CompleteMove. Subclasses
 * supply the geometry through the virtual hooks. The configuration must be set before a non-empty
 * list is laid out, since it is read without a null check.
 */
#include "utility-library/Scroll/BaseScrollBehaviour.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/DOVirtual.h"
#include "utility-library/Scroll/Modifiers/ScrollSnappingModifier.h"

namespace OstrelCore::Utils::Scroll {
namespace {

// In C++ the remainder keeps the sign of the dividend, hence the second step: for -1 of 5 items,
// -1 % 5 is -1, plus 5 is 4, and 4 % 5 is 4. The count must not be 0; callers check that first.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

}  // namespace

void BaseScrollBehaviour::CurrentIdOfObject(int value) {
    if (ItemCount() == 0) return;
    value = Wrap(value, ItemCount());
    // Compared after wrapping: with 5 items and item 2 current, a value of 7 becomes 2 and
    // announces nothing.
    if (value == _currentIdOfObject) return;
    _currentIdOfObject = value;
    _changedCurrentObjectId.Invoke(value);
}

void BaseScrollBehaviour::SetScrollConfiguration(BaseScrollConfiguration* configuration) {
    _scrollConfiguration = configuration;
}

void BaseScrollBehaviour::SetContentRoot(engine::Transform* root, IContentHolder* holder) {
    _rootTransform = root;
    _contentHolder = holder;
    InitScroll();
}

void BaseScrollBehaviour::InitScroll() {
    InitChildObjects();
    ConfigureInfiniteScroll();
    ConfigureSnappingScroll();
    ConfigureResizingScroll();
    TurnOffNeedlessObjects();
    // Removing before adding keeps a single subscription when InitScroll runs again, and moves it
    // behind the listeners of modifiers configured just above, so hiding sees the positions they
    // have set.
    _updateContentPositionHandler.Remove(this, &BaseScrollBehaviour::TurnOffNeedlessObjects);
    _updateContentPositionHandler.Add(this, &BaseScrollBehaviour::TurnOffNeedlessObjects);
    OnInitScroll();
}

void BaseScrollBehaviour::InitChildObjects() {
    _contentViews.clear();
    for (IContentView* view : _contentHolder->GetContentViews())
        if (engine::Ref<IContentView> live(view); live) _contentViews.push_back(live);
    const int count = ItemCount();
    // Sized in advance because the loop below fills it by id, which need not start at 0.
    _childObjects.assign(count, nullptr);
    if (count == 0) return;
    _currentIdOfObject = Wrap(_currentIdOfObject, count);
    // More items before the current one than the others would push it off the
    // centre (and a negative count too): at most all the others stand before it.
    const int before = std::clamp(_scrollConfiguration->CountObjectsCreatedBeforeCurrent(), 0, count - 1);
    const bool resizing = _scrollConfiguration->isScrollShouldResizing;
    // The first id to place, with count added to keep the usual case positive. With 5 items, item
    // 1 current and 2 before it, the start is 5 + 1 - 2 = 4, so ids 4, 0, 1, 2, 3 take places -2
    // to 2 and the current item lands on 0.
    int id = count + _currentIdOfObject - before;
    for (int i = 0; i < count; ++i, ++id) {
        id = Wrap(id, count);
        IContentView& view = *_contentViews[id];
        view.SetIdOfObject(id);
        // The view may outlive this behaviour, so the tap callback holds it weakly and does
        // nothing once it is gone.
        view.SubscribeToTap([weak = weak_from_this()](int target, float duration, engine::Ease ease,
                                                      std::function<void()> complete) {
            if (auto self = weak.lock()) self->ScrollContentToTargetById(target, duration, ease, std::move(complete));
        });
        _childObjects[id] = view.GetTransform();
        SetObjectStartPosition(*_childObjects[id], i - before);
        if (resizing) {
            SetInitialScale(id, id == _currentIdOfObject ? _scrollConfiguration->ObjectMaxSizeValue()
                                                         : _scrollConfiguration->ObjectMinSizeValue());
        }
    }
    _contentViews[_currentIdOfObject]->OnCenterPosition();
    CreateBorder();
    ChildsInitialized();
}

void BaseScrollBehaviour::OnEndScroll(engine::Vector2) {
    _endDragTime = engine::Time::time;
    OnUpdateContentPosition();
    OnInertialScroll();
}

void BaseScrollBehaviour::OnUpdateContentPosition() {
    // Done before the event because its listeners may dereference the items, as HideFarItems does.
    DropDestroyedItems();
    _updateContentPositionHandler.Invoke();
}

void BaseScrollBehaviour::DropDestroyedItems() {
    // Both lists are checked, since a view and its transform are held by separate handles. One
    // dead entry in either is enough for a new layout.
    const auto dead = [](const auto& handle) { return !handle; };
    if (std::none_of(_contentViews.begin(), _contentViews.end(), dead) &&
        std::none_of(_childObjects.begin(), _childObjects.end(), dead))
        return;
    UpdateContent();
}

void BaseScrollBehaviour::CompleteMove() {
    DropDestroyedItems();
    // The id is brought up to date before the views are told, so that OnCenterPosition reaches the
    // item now at the centre. HasItem covers an empty list, where the stored id points at nothing.
    UpdateCurrentId();
    ForEachView([](IContentView& view) { view.OnEndScroll(); });
    if (HasItem(_currentIdOfObject)) _contentViews[_currentIdOfObject]->OnCenterPosition();
    OnCompleteMove();
}

void BaseScrollBehaviour::UpdateContent() {
    OnUpdateContent();
    InitChildObjects();
    // The modifiers are given the list again after each rebuild, because ids and transforms may
    // have changed.
    if (_scrollInfiniteModifier) _scrollInfiniteModifier->SetScrollingObjects(_childObjects);
    if (_scrollSnappingModifier) _scrollSnappingModifier->SetScrollingObjects(_childObjects);
    TurnOffNeedlessObjects();
}

void BaseScrollBehaviour::SetScrollBehaviour(const std::shared_ptr<IScrollModifier>& modifier) {
    modifier->SetScrollDirection(_scrollDirection);
    modifier->SetScrollType(_scrollConfiguration->GetScrollType());
    modifier->SetDistanceBetweenObjects(_scrollConfiguration->DistanceObjectsValue());
    modifier->SetScrollingObjects(_childObjects);
    std::weak_ptr<IScrollModifier> weak = modifier;
    // The raw pointer serves only as a key for finding the listener again; the listener itself
    // holds the modifier weakly and so does not prolong its life.
    _modifierListeners[modifier.get()] = _updateContentPositionHandler.Add([weak] {
        if (auto live = weak.lock()) live->UpdateContentPosition();
    });
}

void BaseScrollBehaviour::DestroyModifier(std::shared_ptr<IScrollModifier>& modifier,
                                          const std::function<void()>& onComplete) {
    if (!modifier) return;
    // The listener has to be looked up before the reset, because the pointer is its key.
    auto listener = _modifierListeners.find(modifier.get());
    if (listener != _modifierListeners.end()) {
        _updateContentPositionHandler.Remove(listener->second);
        _modifierListeners.erase(listener);
    }
    modifier.reset();
    if (onComplete) onComplete();
}

bool BaseScrollBehaviour::SyncModifier(bool on, std::shared_ptr<IScrollModifier>& modifier,
                                       const std::function<void()>& configure,
                                       const std::function<void()>& onDropped) {
    if (on)
        configure();
    else
        DestroyModifier(modifier, onDropped);
    return on;
}

void BaseScrollBehaviour::Coast(float speed, std::function<void(float)> step) {
    // NaN would slip past the cap below, since comparisons with it are false, so it is replaced
    // first.
    if (!std::isfinite(speed)) speed = 0.0f;
    const float cap = _scrollConfiguration->InertiaRestriction();
    // The cap keeps the direction. With a restriction of 2 and a delay of 0.5, a speed of -3
    // becomes -2 and eases to 0 over a duration of 1.
    if (std::fabs(speed) > cap) speed = speed >= 0.0f ? cap : -cap;
    const float duration = std::fabs(speed) * _scrollConfiguration->ClampInertiaDelayValue();
    std::weak_ptr<BaseScrollBehaviour> weak = weak_from_this();
    _moveTween = engine::DOVirtual::Float(speed, 0.0f, duration,
                                          [weak, step = std::move(step)](float value) {
                                              if (weak.lock()) step(value);
                                          })
                     .SetEase(_scrollConfiguration->AnimationCurveEase())
                     .OnComplete(Guarded([this] { CompleteMove(); }));
}

void BaseScrollBehaviour::PlayMove(engine::Tweener tween, engine::Ease ease, std::function<void()> complete) {
    _moveTween = tween.SetEase(ease)
                     .OnStart(Guarded([this] { ForEachView([](IContentView& view) { view.OnStartScroll(); }); }))
                     .OnUpdate(Guarded([this] { OnUpdateContentPosition(); }))
                     .OnComplete(Guarded([this, complete = std::move(complete)] {
                         // Settling comes first, so the caller's callback already sees the new
                         // current id.
                         CompleteMove();
                         if (complete) complete();
                     }));
}

std::function<void()> BaseScrollBehaviour::Guarded(std::function<void()> action) {
    // The actions capture a bare this, so the weak pointer is tested before they run. It is empty
    // unless a shared_ptr owns the behaviour, and then the action would not run at all.
    return [weak = weak_from_this(), action = std::move(action)] {
        if (weak.lock()) action();
    };
}

void BaseScrollBehaviour::ForEachView(const std::function<void(IContentView&)>& action) const {
    for (const auto& view : _contentViews)
        if (IContentView* live = view.get()) action(*live);
}

int BaseScrollBehaviour::NearestItem(bool lastOfEqual) const {
    int nearest = _currentIdOfObject;
    float best = FLT_MAX;
    for (int i = 0; i < static_cast<int>(_childObjects.size()); ++i) {
        const float distance = DistanceFromCentre(*_childObjects[i]);
        // With distances 3, 1, 1 the strict comparison keeps index 1, while lastOfEqual moves on
        // to index 2. An empty list leaves the current id as the result.
        if (distance < best || (lastOfEqual && distance == best)) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void BaseScrollBehaviour::HideFarItems() {
    const float border = _scrollConfiguration->HideObjectBorderPosition();
    // The comparison is strict, so an item standing exactly on the border is hidden.
    for (const auto& item : _childObjects) item->gameObject()->SetActive(DistanceFromCentre(*item) < border);
}

void BaseScrollBehaviour::KillTweens() {
    _moveTween.Kill();
    // Without a snapping modifier the cast gives null and only the move tween is killed.
    if (auto* snapping = dynamic_cast<ScrollSnappingModifier*>(_scrollSnappingModifier.get()))
        snapping->OnStartScroll();
}

}  // namespace OstrelCore::Utils::Scroll
