/*
 * Finds the canvas a graphic belongs to and decides whether the canvas groups above it let pointer
 * hits through.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return (transform() ? GameObject::As<RectTransform>(*transform()) : nullptr); }

// The search starts at the graphic's own object, and disabled canvases are passed over.
Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

// The point and camera are not used here; GraphicRaycaster has tested the rectangle before it
// calls this.
bool Graphic::Raycast(const Vector2&, const Camera*) const {
    // Groups combine upwards until a group that ignores its parents, or a canvas
    // that sorts on its own (its groups still count).
    bool ignoreParentGroups = false;
    for (Transform* t = transform(); t;) {
        bool continueUp = true;
        for (auto& component : t->gameObject()->components()) {
            if (auto* c = GameObject::As<Canvas>(*component); c && c->overrideSorting) continueUp = false;
            auto* group = GameObject::As<CanvasGroup>(*component);
            if (!group || !group->enabled() || ignoreParentGroups) continue;
            if (group->ignoreParentGroups) ignoreParentGroups = true;
            // A group that ignores its parents still has its own say, because the flag set above
            // only affects the groups met after it.
            if (!group->blocksRaycasts) return false;
        }
        t = continueUp ? t->parent() : nullptr;
    }
    return true;
}

}  // namespace engine
