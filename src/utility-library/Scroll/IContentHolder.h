#pragma once
// The carousel's item list.
#include <vector>

#include "utility-library/Scroll/IContentView.h"

namespace OstrelCore::Utils::Scroll {

class IContentHolder {
public:
    virtual ~IContentHolder() = default;
    virtual void AddContent(IContentView* view) = 0;
    virtual void RemoveContent(IContentView* view) = 0;
    virtual std::vector<IContentView*> GetContentViews() = 0;
};

}  // namespace OstrelCore::Utils::Scroll
