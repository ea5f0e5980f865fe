#pragma once
// A term of the localization data held by a component or an asset: turned into
// text, it is the term's translation into the current language, or empty text
// when the term or its translation is missing.
#include <string>
#include <utility>

#include "engine/localization/LocalizationManager.h"

namespace engine {

struct LocalizedString {
    std::string mTerm;

    LocalizedString() = default;
    LocalizedString(std::string term) : mTerm(std::move(term)) {}  // NOLINT: set like a text in scene data
    LocalizedString(const char* term) : mTerm(term) {}             // NOLINT

    std::string ToString() const { return LocalizationManager::GetTranslation(mTerm).value_or(std::string()); }
};

}  // namespace engine
