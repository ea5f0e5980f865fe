#pragma once
// Item changes of a carousel: each goes to the item list and then lays the
// carousel out again.
#include <memory>
#include <vector>

#include "utility-library/Scroll/IContentHolder.h"
#include "utility-library/Scroll/IScrollBehaviour.h"
#include "utility-library/Scroll/IScrollableContent.h"

namespace engine {
class Transform;
}

namespace OstrelCore::Utils::Scroll {

class ScrollableContent : public IScrollableContent {
public:
    ScrollableContent(IContentHolder* contentHolder, std::shared_ptr<IScrollBehaviour> scrollBehaviour)
        : _scrollBehaviour(std::move(scrollBehaviour)), _contentHolder(contentHolder) {}

    void AddContent(IContentView* view) override;
    void RemoveContent(IContentView* view) override;
    std::vector<IContentView*> GetContentViews() { return _contentHolder->GetContentViews(); }
    // Adds the content view of each child of the root that has one, in child order.
    void InitContentHolder(engine::Transform* root);

private:
    std::shared_ptr<IScrollBehaviour> _scrollBehaviour;
    IContentHolder* _contentHolder;
};

}  // namespace OstrelCore::Utils::Scroll
