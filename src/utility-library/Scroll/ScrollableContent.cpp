/*
 * Keeps the item holder and the carousel layout in step by updating the behaviour after each
 * single change.
 */
#include "utility-library/Scroll/ScrollableContent.h"

#include "engine/scene/GameObject.h"

namespace OstrelCore::Utils::Scroll {

void ScrollableContent::AddContent(IContentView* view) {
    _contentHolder->AddContent(view);
    _scrollBehaviour->UpdateContent();
}

void ScrollableContent::RemoveContent(IContentView* view) {
    _contentHolder->RemoveContent(view);
    _scrollBehaviour->UpdateContent();
}

void ScrollableContent::InitContentHolder(engine::Transform* root) {
    // Items go straight to the holder without a layout update, so the caller has to start the
    // layout.
    for (engine::Transform* child : root->children())
        if (auto* view = child->gameObject()->GetComponent<IContentView>()) _contentHolder->AddContent(view);
}

}  // namespace OstrelCore::Utils::Scroll
