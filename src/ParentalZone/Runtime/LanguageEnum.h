#pragma once
// The languages the game offers. Their names are the localization data's
// language names, compared with the current language as text.
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::ParentalZone {

enum class LanguageEnum { English, Russian, German, Spanish, Italian, Portuguese, French, Dutch, Swedish };

}  // namespace PizzaGame::ParentalZone

ENGINE_ENUM(PizzaGame::ParentalZone::LanguageEnum, "PizzaGame.ParentalZone", "LanguageEnum", English, Russian, German,
            Spanish, Italian, Portuguese, French, Dutch, Swedish);
