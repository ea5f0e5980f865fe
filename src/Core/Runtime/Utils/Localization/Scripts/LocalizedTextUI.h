#pragma once
// A localized text shown in the rich-text interface label on its own object (one is added when
// the object has none).
#include "Core/Runtime/Utils/Localization/Scripts/LocalizedTextBase.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/scene/Ref.h"

namespace Core::Utils::Localization::Scripts {

class LocalizedTextUI : public LocalizedTextBase {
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
