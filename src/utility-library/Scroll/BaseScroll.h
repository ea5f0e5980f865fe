#pragma once
// A world-space carousel: the children of the root transform are its items,
// dragged through the ScrollInput. When it wakes, its subclass makes the
// behaviour (OnAwake); with the configuration's self-initialisation on it is then
// ready at once, otherwise whoever sets it up calls Initialize() once. When it
// is destroyed it stops listening to the input and stops its tweens.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "utility-library/Scroll/BaseScrollConfiguration.h"
#include "utility-library/Scroll/IContentHolder.h"
#include "utility-library/Scroll/IPauseScrollBehaviour.h"
#include "utility-library/Scroll/IScrollBehaviour.h"
#include "utility-library/Scroll/ScrollInput.h"
#include "utility-library/Scroll/ScrollableContent.h"

namespace OstrelCore::Utils::Scroll {

class BaseScroll : public engine::MonoBehaviour {
public:
    engine::Ref<BaseScrollConfiguration> _scrollConfiguration;
    engine::Ref<engine::Transform> _rootTransform;
    engine::Ref<ScrollInput> _scrollInput;

    BaseScrollConfiguration* ScrollConfiguration() const { return _scrollConfiguration.get(); }
    engine::Transform* RootTransform() const { return _rootTransform.get(); }
    ScrollInput* GetScrollInput() const { return _scrollInput.get(); }

    IContentHolder* GetContentHolder() const { return _contentHolder; }
    void SetContentHolder(IContentHolder* holder) { _contentHolder = holder; }
    const std::shared_ptr<IScrollBehaviour>& GetScrollBehaviour() const { return _scrollBehaviour; }
    void SetScrollBehaviour(std::shared_ptr<IScrollBehaviour> behaviour) { _scrollBehaviour = std::move(behaviour); }
    const std::shared_ptr<ScrollableContent>& GetScrollableContent() const { return _scrollableContent; }
    void SetScrollableContent(std::shared_ptr<ScrollableContent> content) { _scrollableContent = std::move(content); }
    IPauseScrollBehaviour* GetPauseScrollBehaviour() const { return _pauseScrollBehaviour; }
    void SetPauseScrollBehaviour(IPauseScrollBehaviour* pause) { _pauseScrollBehaviour = pause; }

    // The start-up that waking performs with self-initialisation on; later calls do nothing.
    void Initialize();
    // Puts the item under the root (keeping its world position), gives it a
    // ContentView when it has no view, and lays the carousel out again.
    void AddContent(engine::Transform* item);
    // Takes the item out of the carousel, lays it out again and destroys the item.
    void RemoveContent(engine::Transform* item);

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void OnAwake() {}
    virtual void Destroyed() {}
    virtual void OnInitScrollBehaviour() {}

private:
    bool Ready(const char* operation) const;

    IContentHolder* _contentHolder = nullptr;
    std::shared_ptr<IScrollBehaviour> _scrollBehaviour;
    std::shared_ptr<ScrollableContent> _scrollableContent;
    IPauseScrollBehaviour* _pauseScrollBehaviour = nullptr;
    engine::Ref<ScrollInput> _subscribedInput;
    bool _initialized = false;
};

}  // namespace OstrelCore::Utils::Scroll
