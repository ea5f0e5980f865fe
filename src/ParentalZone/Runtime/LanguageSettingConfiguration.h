#pragma once
// One entry of LanguageContent: a language and the object shown while it is current.
#include "ParentalZone/Runtime/LanguageEnum.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::ParentalZone {

struct LanguageSettingConfiguration {
    LanguageEnum _currentLanguage = LanguageEnum::English;
    engine::Ref<engine::GameObject> _currentImage;

    LanguageEnum CurrentLanguage() const { return _currentLanguage; }
    engine::GameObject* OutlineImage() const { return _currentImage.get(); }
};

}  // namespace PizzaGame::ParentalZone
