#pragma once
// Item changes that the carousel lays out again at once.
#include "utility-library/Scroll/IContentView.h"

namespace OstrelCore::Utils::Scroll {

class IScrollableContent {
public:
    virtual ~IScrollableContent() = default;
    virtual void AddContent(IContentView* view) = 0;
    virtual void RemoveContent(IContentView* view) = 0;
};

}  // namespace OstrelCore::Utils::Scroll
