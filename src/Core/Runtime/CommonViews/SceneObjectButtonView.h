#pragma once
// A button made of a scene object (a collider or graphic the event system hits):
// a click raises onClick, a press onPointerDown, a release onPointerUp. When the
// application pauses, and again when it resumes, onPointerUp is raised, so a
// press in progress gets its release when the application leaves the foreground.
#include "engine/async/Event.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

namespace Core::Runtime::CommonViews {

class SceneObjectButtonView : public engine::MonoBehaviour,
                              public engine::IPointerClickHandler,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
public:
    engine::UIEvent<> onClick;
    engine::UIEvent<> onPointerDown;
    engine::UIEvent<> onPointerUp;

    void OnPointerClick(engine::PointerEventData&) override { onClick.Invoke(); }
    void OnPointerDown(engine::PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(engine::PointerEventData&) override { onPointerUp.Invoke(); }
    void OnApplicationPause(bool) override { onPointerUp.Invoke(); }
};

}  // namespace Core::Runtime::CommonViews
