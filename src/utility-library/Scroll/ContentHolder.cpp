/*
 * Hands out plain pointers to the live views: each query takes the authored items if that is still
 * due, drops dead handles, then copies what remains in list order.
 */
#include "utility-library/Scroll/ContentHolder.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

namespace OstrelCore::Utils::Scroll {

void ContentHolder::RemoveContent(IContentView* view) {
    auto found = std::find(_contentViewList.begin(), _contentViewList.end(), view);
    if (found != _contentViewList.end()) _contentViewList.erase(found);
}

std::vector<IContentView*> ContentHolder::GetContentViews() {
    TakeAuthoredContents();
    // Runs before the copy, so the returned pointers are never null.
    std::erase_if(_contentViewList, [](const engine::Ref<IContentView>& view) { return !view; });
    std::vector<IContentView*> views;
    for (const auto& view : _contentViewList) views.push_back(view.get());
    return views;
}

void ContentHolder::TakeAuthoredContents() {
    if (_contentsTaken) return;
    // Set before the size check, so an early return also counts as taken and the authored items
    // are not looked at again.
    _contentsTaken = true;
    if (_contentViewList.size() >= _contents.size()) return;
    for (const auto& entry : _contents) {
        IContentView* view = entry ? entry->gameObject()->GetComponent<IContentView>() : nullptr;
        if (view)
            _contentViewList.emplace_back(view);
        else
            engine::Debug::LogWarning("[ContentHolder] An authored item has no content view and is left out");
    }
}

}  // namespace OstrelCore::Utils::Scroll
