/*
 * Resolves the label lazily: a set _text wins, then the object's own label, then a newly added
 * one, and the result is kept for later writes.
 */
#include "Core/Runtime/Utils/Localization/Scripts/LocalizedTextUI.h"

#include "engine/scene/GameObject.h"

namespace Core::Utils::Localization::Scripts {

engine::RichTextLabel* LocalizedTextUI::TextComponent() {
    if (!_text) {
        auto* own = GetComponent<engine::RichTextLabel>();
        _text = own ? own : gameObject()->AddComponent<engine::RichTextLabel>();
    }
    return _text.get();
}

void LocalizedTextUI::SetLocalizedText(const std::string& text) { TextComponent()->text = text; }

}  // namespace Core::Utils::Localization::Scripts
