#pragma once
// Shows, of its entries, the objects of the current language and hides the
// others; follows every language change while enabled and refreshes once each
// time it is enabled. Several entries may name the same language.
#include <vector>

#include "ParentalZone/Runtime/LanguageSettingConfiguration.h"
#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace PizzaGame::ParentalZone {

class LanguageContent : public engine::MonoBehaviour {
public:
    void ChangeLanguage();

    void OnEnable() override;
    void OnDisable() override;

    // Scene data.
    std::vector<LanguageSettingConfiguration> _languageSettings;

private:
    engine::EventHandle _localized;
};

}  // namespace PizzaGame::ParentalZone

ENGINE_TYPE(PizzaGame::ParentalZone::LanguageContent, "PizzaGame.ParentalZone", "LanguageContent");
