#pragma once
// The localization service: the loaded terms, the current language and the
// translation of terms into it.
//
// The terms come from the content's term file, localization/Terms.tsv under
// Application::dataPath(), read on first use; LoadTerms or SetSource replace them
// (tests load their own). The first current language is the one chosen in an
// earlier run (kept in PlayerPrefs under LanguagePrefKey) when the terms have it,
// else the one named after Application::systemLanguage when they have that, else
// the first column. Every change of the language is stored there at once and
// reaches the disk with the store's next Save. Main thread only; RuntimeReset
// unloads the terms, forgets the language and the global parameters and drops
// every OnLocalizeEvent handler.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Event.h"
#include "engine/localization/Language.h"
#include "engine/localization/LanguageSource.h"

namespace engine {

class GameObject;

class LocalizationManager {
public:
    // The PlayerPrefs key of the chosen language's name.
    static constexpr const char* LanguagePrefKey = "localization.language";

    // Raised after the current language changed or the terms were replaced: every
    // localized text must refresh. Subscribers remove their handlers before they die.
    static Event<>& OnLocalizeEvent();

    // The current language's name ("English") and code ("en"); empty with no terms.
    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();
    // Switches to the language with this name / code (case ignored). Setting the
    // current language again does nothing; a language the terms lack is refused
    // with a warning and the current one stays. Otherwise stores the choice (see
    // above) and raises OnLocalizeEvent.
    static void SetCurrentLanguage(const std::string& name);
    static void SetCurrentLanguageCode(const std::string& code);
    // Whether the current language is written right to left.
    static bool IsRightToLeft();

    // The translation of `term` into the current language, or into
    // `overrideLanguage` (a language name) when that is not empty. nullopt when the
    // term, the language or that translation is missing.
    //  - applyParameters replaces each "{[NAME]}" by its value: from the
    //    ILocalizationParamsManager components of `root` first (in component
    //    order), then from the global parameters; an unknown one stays as written.
    //    Parameters are applied before right-to-left fixing, so their values are
    //    shaped and ordered with the rest of the text.
    //  - fixForRTL, when the language is right to left, applies ApplyRTLfix with
    //    maxLineLengthForRTL and ignoreRTLnumbers.
    static std::optional<std::string> GetTranslation(const std::string& term, bool fixForRTL = true,
                                                     int maxLineLengthForRTL = 0, bool ignoreRTLnumbers = true,
                                                     bool applyParameters = false, const GameObject* root = nullptr,
                                                     const std::string& overrideLanguage = "");

    // Right-to-left fixing of logical text for a left-to-right renderer: each line
    // ("\n") is word-wrapped to at most maxCharacters code points when that is
    // above 0, then every resulting line is shaped and reordered by
    // ArabicFixer::Fix (diacritics kept, Western digits). With ignoreNumbers false
    // each run of digits is reversed as well, for texts whose numbers are stored
    // already in display order.
    static std::string ApplyRTLfix(std::string_view text, int maxCharacters = 0, bool ignoreNumbers = true);

    // Replaces the "{[NAME]}" parameters of `text` (see GetTranslation).
    static void ApplyLocalizationParams(std::string& text, const GameObject* root = nullptr);
    static void SetGlobalParameter(const std::string& name, std::string value);
    static void RemoveGlobalParameter(const std::string& name);

    // Language names / codes in column order.
    static std::vector<std::string> GetAllLanguages();
    static std::vector<std::string> GetAllLanguagesCode();
    // The language with this name, or nullopt.
    static std::optional<Language> GetLanguage(const std::string& name);
    static std::vector<std::string> GetTermsList();

    // Replaces the terms by the file at `path`; false (and the old terms kept) when
    // it cannot be read. Raises OnLocalizeEvent on success.
    static bool LoadTerms(const std::string& path);
    // Replaces the terms; raises OnLocalizeEvent.
    static void SetSource(LanguageSource source);
    static const LanguageSource& Source();
    // Path of the content's term file.
    static std::string DefaultTermsPath();
};

}  // namespace engine
