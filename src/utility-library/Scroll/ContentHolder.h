#pragma once
// The default item list of a carousel: the views added to it, after those of
// the items authored in `_contents`. The authored items are taken once (when the
// holder wakes or is first asked), so removing a view later does not bring the
// authored ones back twice; an authored entry without a view is left out with a
// warning.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "utility-library/Scroll/IContentHolder.h"

namespace OstrelCore::Utils::Scroll {

class ContentHolder : public engine::MonoBehaviour, public IContentHolder {
public:
    std::vector<engine::Ref<engine::Transform>> _contents;

    void Awake() override { TakeAuthoredContents(); }
    void AddContent(IContentView* view) override { _contentViewList.emplace_back(view); }
    // Removes the first occurrence.
    void RemoveContent(IContentView* view) override;
    // The views still alive: a destroyed one leaves the list.
    std::vector<IContentView*> GetContentViews() override;

private:
    void TakeAuthoredContents();

    std::vector<engine::Ref<IContentView>> _contentViewList;
    bool _contentsTaken = false;
};

}  // namespace OstrelCore::Utils::Scroll
