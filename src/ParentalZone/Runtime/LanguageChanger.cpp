/*
 * Ties each language row's button to a language change and repaints the rows to match. A tap goes
 * through ChangeLanguage, which sets the language, notifies listeners and then refreshes the
 * labels and colours. The localization service holds the current language; nothing here keeps a
 * copy.
 */
#include "ParentalZone/Runtime/LanguageChanger.h"

#include "engine/localization/LocalizationManager.h"

namespace PizzaGame::ParentalZone {

void LanguageChanger::Awakened() {
    // Each listener captures its own copy of the row, so it does not depend on the loop variable
    // or on the list's storage.
    for (const LanguageParam& row : _languageParameters)
        if (engine::Button* button = row.LanguageButton())
            button->onClick.AddListener([this, row] { ChangeLanguage(row); });
}

void LanguageChanger::OnDestroy() {
    for (const LanguageParam& row : _languageParameters)
        if (engine::Button* button = row.LanguageButton()) button->onClick.RemoveAllListeners();
    BaseView::OnDestroy();
}

void LanguageChanger::ActivateSelectedLanguage() {
    for (const LanguageParam& row : _languageParameters) {
        SetLanguageName(row);
        if (IsCurrentLanguageSelected(row.LanguageName()))
            SwitchLanguageObjectsColor(row, _selectedColor, _selectedColor);
        else
            SwitchLanguageObjectsColor(row, _deSelectedColor, _deSelectedTextColor);
    }
}

void LanguageChanger::ChangeLanguage(LanguageParam languageParam) {
    if (IsCurrentLanguageSelected(languageParam.LanguageName())) return;
    SetCurrentAppLanguage(languageParam.LanguageName());
    // Raised after the language is set, so a listener such as the version line reads the new
    // translation.
    LanguageChanged.Invoke();
    ActivateSelectedLanguage();
}

// Languages are compared as text: a row set to LanguageEnum::German matches when the service
// reports "German".
bool LanguageChanger::IsCurrentLanguageSelected(const std::string& languageName) {
    return engine::LocalizationManager::CurrentLanguage() == languageName;
}

void LanguageChanger::SetCurrentAppLanguage(const std::string& languageName) {
    engine::LocalizationManager::SetCurrentLanguage(languageName);
}

// The row's own language is passed to the lookup, so the label does not follow the current
// language; a term with no translation gives an empty label.
void LanguageChanger::SetLanguageName(const LanguageParam& languageParam) {
    if (engine::Text* label = languageParam.LanguageText())
        label->text = engine::LocalizationManager::GetTranslation(languageParam.LanguageTerm().mTerm, true, 0, true,
                                                                  false, nullptr, languageParam.LanguageName())
                          .value_or(std::string());
}

void LanguageChanger::SwitchLanguageObjectsColor(const LanguageParam& languageParam, const engine::Color& outlineColor,
                                                 const engine::Color& textColor) {
    if (engine::Image* image = languageParam.LanguageImage()) image->color = outlineColor;
    if (engine::Text* label = languageParam.LanguageText()) label->color = textColor;
}

}  // namespace PizzaGame::ParentalZone
