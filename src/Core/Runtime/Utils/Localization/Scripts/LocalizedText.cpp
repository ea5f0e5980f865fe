/*
 * Writes text to a component that is looked up on first use, added to the object if absent, and
 * then cached for later calls.
 */
#include "Core/Runtime/Utils/Localization/Scripts/LocalizedText.h"

#include "engine/scene/GameObject.h"

namespace Core::Utils::Localization::Scripts {

engine::Text* LocalizedText::TextComponent() {
    if (!_text) {
        auto* own = GetComponent<engine::Text>();
        _text = own ? own : gameObject()->AddComponent<engine::Text>();
    }
    return _text.get();
}

void LocalizedText::SetLocalizedText(const std::string& text) { TextComponent()->text = text; }

}  // namespace Core::Utils::Localization::Scripts
