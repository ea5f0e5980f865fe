/*
 * Subscribes to the localization event while enabled and, on each change, switches every entry's
 * object on or off by comparing its enum name with the current language's name.
 */
#include "ParentalZone/Runtime/LanguageContent.h"

#include "engine/localization/LocalizationManager.h"

namespace PizzaGame::ParentalZone {

void LanguageContent::OnEnable() {
    _localized = engine::LocalizationManager::OnLocalizeEvent().Add(this, &LanguageContent::ChangeLanguage);
    // The event does not cover changes made while this was disabled, so the objects are brought up
    // to date here.
    ChangeLanguage();
}

void LanguageContent::OnDisable() { engine::LocalizationManager::OnLocalizeEvent().Remove(_localized); }

void LanguageContent::ChangeLanguage() {
    const std::string current = engine::LocalizationManager::CurrentLanguage();
    for (const LanguageSettingConfiguration& entry : _languageSettings)
        if (engine::GameObject* object = entry.OutlineImage())
            object->SetActive(engine::TypeRegistry::EnumName(entry.CurrentLanguage()) == current);
}

}  // namespace PizzaGame::ParentalZone
