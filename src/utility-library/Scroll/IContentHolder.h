#pragma once
// The carousel's item list. The views are components; the behaviour keeps
// handles to them and leaves out any that is no (live) scene object.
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
