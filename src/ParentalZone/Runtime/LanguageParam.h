#pragma once
// One row of the language popup, set in the editor: the language, the term that
// holds its name, and the row's button, image and label.
#include <string>

#include "ParentalZone/Runtime/LanguageEnum.h"
#include "engine/localization/LocalizedString.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace PizzaGame::ParentalZone {

struct LanguageParam {
    LanguageEnum _languageCode = LanguageEnum::English;
    engine::LocalizedString _languageTerm;
    engine::Ref<engine::Button> _languageButton;
    engine::Ref<engine::Image> _languageImage;
    engine::Ref<engine::Text> _languageText;

    LanguageEnum LanguageTypeCode() const { return _languageCode; }
    const engine::LocalizedString& LanguageTerm() const { return _languageTerm; }
    engine::Button* LanguageButton() const { return _languageButton.get(); }
    engine::Image* LanguageImage() const { return _languageImage.get(); }
    engine::Text* LanguageText() const { return _languageText.get(); }
    // The language's name, as the localization data names it.
    std::string LanguageName() const { return engine::TypeRegistry::EnumName(_languageCode); }
};

}  // namespace PizzaGame::ParentalZone
