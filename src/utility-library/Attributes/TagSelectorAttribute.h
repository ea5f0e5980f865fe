#pragma once

namespace OstrelCore::Utils::Attributes {

// Marks a text field as holding a tag, so that the editor shows a picker. It does
// nothing at run time.
struct TagSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace OstrelCore::Utils::Attributes
