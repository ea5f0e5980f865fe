#pragma once
// A localized text shown in world space: in the rich-text label on its own
// object (one is added when the object has none). The engine has no separate
// world-space text component; a label under a world-space canvas serves.
#include "Core/Runtime/Utils/Localization/Scripts/LocalizedTextBase.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/scene/Ref.h"

namespace Core::Utils::Localization::Scripts {

class LocalizedText3D : public LocalizedTextBase {
public:
    // Editor data: the text component to write into (its own object's by default).
    void SetTextComponent(engine::Ref<engine::RichTextLabel> text) { _text = text; }
    engine::RichTextLabel* TextComponent();

protected:
    void SetLocalizedText(const std::string& text) override;

private:
    engine::Ref<engine::RichTextLabel> _text;
};

}  // namespace Core::Utils::Localization::Scripts
