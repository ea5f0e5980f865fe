#pragma once
// The language popup of the parents' area: one row per offered language, each
// naming its language in that language. The current language's row takes the
// selected colour (image and label), the others the deselected ones; the look
// is rebuilt on every Show and after every change, never while hidden.
//
// Tapping a row of another language makes it the current language (the
// localization service then tells every localized text) and raises
// LanguageChanged once; tapping the current language's row does nothing.
#include <string>
#include <vector>

#include "ParentalZone/Runtime/BaseView.h"
#include "ParentalZone/Runtime/LanguageParam.h"
#include "engine/async/Event.h"
#include "engine/math/Color.h"

namespace PizzaGame::ParentalZone {

class LanguageChanger : public BaseView {
public:
    engine::Event<> LanguageChanged;

    void ActivateSelectedLanguage();
    void ChangeLanguage(LanguageParam languageParam);
    void DispatchLanguageChange() {}

    void OnDestroy() override;

    // Scene data.
    engine::Color _deSelectedTextColor;
    engine::Color _deSelectedColor;
    engine::Color _selectedColor;
    std::vector<LanguageParam> _languageParameters;

protected:
    void OnHide() override {}
    void Awakened() override;
    void OnShow() override { ActivateSelectedLanguage(); }

private:
    static bool IsCurrentLanguageSelected(const std::string& languageName);
    static void SetCurrentAppLanguage(const std::string& languageName);
    static void SetLanguageName(const LanguageParam& languageParam);
    static void SwitchLanguageObjectsColor(const LanguageParam& languageParam, const engine::Color& outlineColor,
                                           const engine::Color& textColor);
};

}  // namespace PizzaGame::ParentalZone

ENGINE_TYPE(PizzaGame::ParentalZone::LanguageChanger, "PizzaGame.ParentalZone", "LanguageChanger");
