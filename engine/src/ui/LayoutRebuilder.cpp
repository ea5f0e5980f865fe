#include "engine/ui/LayoutRebuilder.h"

#include <cstddef>
#include <functional>

#include "LayoutComponents.h"
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WatchedLayoutInputs.h"

namespace engine {
namespace {

using ElementStep = std::function<void(ILayoutElement&)>;
using ControllerStep = std::function<void(ILayoutController&)>;

// Sizes bottom up: a parent's sizes depend on its children's. A subtree without
// elements or groups at its top is skipped.
void Calculate(RectTransform* rect, const ElementStep& step) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    auto elements = ui_detail::ActiveComponents<ILayoutElement>(*rect->gameObject());
    if (elements.empty() && !ui_detail::HasActive<ILayoutGroup>(*rect->gameObject())) return;
    for (Transform* child : rect->children()) Calculate(GameObject::As<RectTransform>(*child), step);
    for (ILayoutElement* element : elements) {
        WatchedLayoutInputs::Met(*element);
        step(*element);
    }
}

// Control top down: self controllers before groups, then the children.
void Control(RectTransform* rect, const ControllerStep& step) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    auto controllers = ui_detail::ActiveComponents<ILayoutController>(*rect->gameObject());
    if (controllers.empty()) return;
    for (ILayoutController* c : controllers) WatchedLayoutInputs::Met(*c);
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) step(*c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) step(*c);
    // By index, as RebuildLayoutsUnder: controllers place children, they do not re-parent them.
    for (std::size_t i = 0; i < rect->children().size(); ++i)
        Control(GameObject::As<RectTransform>(*rect->children()[i]), step);
}

bool IsLayoutRoot(const RectTransform& rect) {
    if (!ui_detail::HasActive<ILayoutController>(*rect.gameObject())) return false;
    Transform* parent = rect.parent();
    return !parent || !ui_detail::HasActive<ILayoutGroup>(*parent->gameObject());
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    Ref<RectTransform> root(layoutRoot);
    Calculate(layoutRoot, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    if (root) Control(layoutRoot, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    if (root) Calculate(layoutRoot, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    if (root) Control(layoutRoot, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::RebuildLayoutsUnder(RectTransform* root) {
    if (!root || !root->gameObject()->activeInHierarchy()) return;
    if (IsLayoutRoot(*root)) ForceRebuildLayoutImmediate(root);
    // By index: the list is read as it stands (a rebuild does not change it).
    for (std::size_t i = 0; i < root->children().size(); ++i)
        RebuildLayoutsUnder(GameObject::As<RectTransform>(*root->children()[i]));
}

}  // namespace engine
