/*
 * Starts a carousel, connects the drag input to its scroll behaviour and undoes the connection on
 * destruction. Awake lets the subclass supply the behaviour, then Initialize finds or adds a
 * content holder, builds the shared content object and subscribes the three drag handlers. Adding
 * and removing items works only after that, because Ready tests for the content object.
 */
#include "utility-library/Scroll/BaseScroll.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "utility-library/Scroll/BaseScrollBehaviour.h"
#include "utility-library/Scroll/ContentHolder.h"
#include "utility-library/Scroll/ContentView.h"

namespace OstrelCore::Utils::Scroll {

void BaseScroll::Awake() {
    // This runs first because Initialize gives up when no behaviour has been set.
    OnAwake();
    if (_scrollConfiguration && _scrollConfiguration->SelfInitialize()) Initialize();
}

void BaseScroll::Initialize() {
    if (_initialized) return;
    if (!_scrollBehaviour || !_scrollConfiguration || !_rootTransform) {
        engine::Debug::LogError("[BaseScroll] Needs a behaviour, a configuration and a root transform");
        return;
    }
    // Set only after the check, so a call that failed for a missing part can be repeated, and
    // before the wiring, so a second call cannot subscribe the handlers twice.
    _initialized = true;
    _contentHolder = gameObject()->GetComponent<IContentHolder>();
    if (!_contentHolder) _contentHolder = gameObject()->AddComponent<ContentHolder>();
    // A second, non-owning view of the object held by _scrollBehaviour. A null result is only
    // logged, and start-up goes on without pausing.
    _pauseScrollBehaviour = dynamic_cast<IPauseScrollBehaviour*>(_scrollBehaviour.get());
    if (!_pauseScrollBehaviour) engine::Debug::LogError("[BaseScroll] The scroll behaviour cannot be paused");
    _scrollableContent = std::make_shared<ScrollableContent>(_contentHolder, _scrollBehaviour);
    if (_contentHolder->GetContentViews().empty()) _scrollableContent->InitContentHolder(_rootTransform.get());

    _scrollBehaviour->SetScrollConfiguration(_scrollConfiguration.get());
    if (_scrollInput) {
        IScrollBehaviour* behaviour = _scrollBehaviour.get();
        _scrollInput->BeginScrollHandler.Add(behaviour, &IScrollBehaviour::OnBeginScroll);
        _scrollInput->ContinueScrollHandler.Add(behaviour, &IScrollBehaviour::OnContinueScroll);
        _scrollInput->EndScrollHandler.Add(behaviour, &IScrollBehaviour::OnEndScroll);
        // Remembered apart from the public _scrollInput, which may be reassigned later: OnDestroy
        // has to unsubscribe from the input that was really used. It stays null when there was no
        // input.
        _subscribedInput = _scrollInput;
    }
    OnInitScrollBehaviour();
}

bool BaseScroll::Ready(const char* operation) const {
    if (_scrollableContent) return true;
    engine::Debug::LogWarning(std::string("[BaseScroll] ") + operation + " before the carousel was initialised");
    return false;
}

void BaseScroll::AddContent(engine::Transform* item) {
    if (!Ready("AddContent")) return;
    item->SetParent(_rootTransform.get(), true);
    IContentView* view = item->gameObject()->GetComponent<IContentView>();
    if (!view) view = item->gameObject()->AddComponent<ContentView>();
    _scrollableContent->AddContent(view);
}

void BaseScroll::RemoveContent(engine::Transform* item) {
    if (!Ready("RemoveContent")) return;
    item->SetParent(nullptr, true);
    // The view is taken out before Destroy, while it can still be looked up on its object. An item
    // without a view is still detached and destroyed.
    if (IContentView* view = item->gameObject()->GetComponent<IContentView>()) _scrollableContent->RemoveContent(view);
    engine::Object::Destroy(item->gameObject());
}

void BaseScroll::OnDestroy() {
    if (ScrollInput* input = _subscribedInput.get()) {
        // Removal matches object and member, so it needs the same behaviour pointer that
        // Initialize subscribed.
        IScrollBehaviour* behaviour = _scrollBehaviour.get();
        input->BeginScrollHandler.Remove(behaviour, &IScrollBehaviour::OnBeginScroll);
        input->ContinueScrollHandler.Remove(behaviour, &IScrollBehaviour::OnContinueScroll);
        input->EndScrollHandler.Remove(behaviour, &IScrollBehaviour::OnEndScroll);
    }
    // The cast gives null for a missing behaviour or one of another kind, and then there are no
    // tweens to stop here.
    if (auto* behaviour = dynamic_cast<BaseScrollBehaviour*>(_scrollBehaviour.get())) behaviour->KillTweens();
    Destroyed();
}

}  // namespace OstrelCore::Utils::Scroll
