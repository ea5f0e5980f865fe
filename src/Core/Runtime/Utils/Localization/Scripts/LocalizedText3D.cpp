/*
 * Finds the label on the first use of TextComponent, adding one if the object has none, and keeps
 * it in _text for later writes.
 */
#include "Core/Runtime/Utils/Localization/Scripts/LocalizedText3D.h"

#include "engine/scene/GameObject.h"

namespace Core::Utils::Localization::Scripts {

engine::RichTextLabel* LocalizedText3D::TextComponent() {
    if (!_text) {
        auto* own = GetComponent<engine::RichTextLabel>();
        _text = own ? own : gameObject()->AddComponent<engine::RichTextLabel>();
    }
    return _text.get();
}

void LocalizedText3D::SetLocalizedText(const std::string& text) { TextComponent()->text = text; }

}  // namespace Core::Utils::Localization::Scripts
