#pragma once

namespace OstrelCore::Utils::Attributes {

// Marks a text field as holding a scene name, so that the editor shows a picker.
// It does nothing at run time.
struct SceneSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace OstrelCore::Utils::Attributes
