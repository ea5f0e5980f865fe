#pragma once
// Test doubles for the event system: a raycaster that hits screen rectangles, and
// handler components that write what they receive into a shared log as
// "<object>.<event>".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/BaseRaycaster.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"

namespace engine::testing {

using EventLog = std::vector<std::string>;

// Hits every box that contains the pointer; a later box is drawn in front.
class BoxRaycaster : public BaseRaycaster {
public:
    void Add(GameObject* go, const Rect& screenRect) { boxes_.push_back({Ref<GameObject>(go), screenRect}); }
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override {
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            auto& box = boxes_[i];
            if (!box.go || !box.go->activeInHierarchy() || !box.rect.Contains(eventData.position)) continue;
            RaycastResult result;
            result.gameObject = box.go;
            result.depth = static_cast<int>(i);
            result.screenPosition = eventData.position;
            results.push_back(result);
        }
    }
    Camera* eventCamera() const override { return nullptr; }

private:
    struct Box {
        Ref<GameObject> go;
        Rect rect;
    };
    std::vector<Box> boxes_;
};

class LoggingHandler : public MonoBehaviour {
public:
    explicit LoggingHandler(EventLog* log) : log_(log) {}
    // The record of every event, in order (kept alive, so tests may read them after the press).
    std::vector<std::shared_ptr<PointerEventData>> seen;
    std::vector<Vector2> dragDeltas;
    std::function<void(const std::string& event, PointerEventData&)> hook;

protected:
    void Log(const char* event, PointerEventData& data) {
        log_->push_back(gameObject()->name + "." + event);
        seen.push_back(data.shared_from_this());
        if (hook) hook(event, data);
    }

private:
    EventLog* log_;
};

// A button-like receiver: press, release and click.
class PressHandler : public LoggingHandler, public IPointerDownHandler, public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    using LoggingHandler::LoggingHandler;
    void OnPointerDown(PointerEventData& e) override { Log("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Log("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Log("Click", e); }
};

// A scroll-view-like receiver: the drag events.
class DragHandler : public LoggingHandler, public IInitializePotentialDragHandler, public IBeginDragHandler,
                    public IDragHandler, public IEndDragHandler {
public:
    using LoggingHandler::LoggingHandler;
    void OnInitializePotentialDrag(PointerEventData& e) override { Log("InitDrag", e); }
    void OnBeginDrag(PointerEventData& e) override { Log("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override {
        dragDeltas.push_back(e.delta);
        Log("Drag", e);
    }
    void OnEndDrag(PointerEventData& e) override { Log("EndDrag", e); }
};

class HoverHandler : public LoggingHandler, public IPointerEnterHandler, public IPointerExitHandler {
public:
    using LoggingHandler::LoggingHandler;
    void OnPointerEnter(PointerEventData& e) override { Log("Enter", e); }
    void OnPointerExit(PointerEventData& e) override { Log("Exit", e); }
};

// Press and drag together, as a draggable item.
class ItemHandler : public LoggingHandler, public IPointerDownHandler, public IPointerUpHandler,
                    public IPointerClickHandler, public IInitializePotentialDragHandler, public IBeginDragHandler,
                    public IDragHandler, public IEndDragHandler {
public:
    using LoggingHandler::LoggingHandler;
    void OnPointerDown(PointerEventData& e) override { Log("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Log("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Log("Click", e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Log("InitDrag", e); }
    void OnBeginDrag(PointerEventData& e) override { Log("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override {
        dragDeltas.push_back(e.delta);
        Log("Drag", e);
    }
    void OnEndDrag(PointerEventData& e) override { Log("EndDrag", e); }
};

}  // namespace engine::testing
