#pragma once
// Building blocks for UI tests: an overlay canvas that receives pointers, and
// rectangles placed in pixels from their parent's lower-left corner.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

inline Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, bool raycaster = true) {
    GameObject* go = GameObject::Create<RectTransform>(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    if (raycaster) go->AddComponent<GraphicRaycaster>();
    canvas->UpdateRootRect();
    return canvas;
}

// Anchored and pivoted at the parent's lower-left corner, so that `rect` is the
// rectangle in the parent's pixels.
inline RectTransform* Place(RectTransform* rt, const Rect& rect) {
    rt->SetAnchorMin(Vector2::zero);
    rt->SetAnchorMax(Vector2::zero);
    rt->SetPivot(Vector2::zero);
    rt->SetSizeDelta(rect.size());
    rt->SetAnchoredPosition(rect.position());
    return rt;
}

inline RectTransform* MakeRect(const std::string& name, Transform* parent, const Rect& rect) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    return Place(rt, rect);
}

template <class T>
T* MakeUi(const std::string& name, Transform* parent, const Rect& rect) {
    return MakeRect(name, parent, rect)->gameObject()->template AddComponent<T>();
}

}  // namespace engine::testing
