#pragma once
// A localized text shown in a UI text component on its own object (one is added when
// the object has none).
#include "Core/Runtime/Utils/Localization/Scripts/LocalizedTextBase.h"
#include "engine/ui/Text.h"
#include "engine/scene/Ref.h"

namespace Core::Utils::Localization::Scripts {

class LocalizedText : public LocalizedTextBase {
public:
    // Editor data: the text component to write into (its own object's by default).
    void SetTextComponent(engine::Ref<engine::Text> text) { _text = text; }
    engine::Text* TextComponent();

protected:
    void SetLocalizedText(const std::string& text) override;

private:
    engine::Ref<engine::Text> _text;
};

}  // namespace Core::Utils::Localization::Scripts
