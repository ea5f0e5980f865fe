#pragma once
// One row of a label's per-language table: the font size (not a factor) and
// the line spacing used when the current language code is contained in
// `languageCode`.
#include <string>

namespace OstrelCore::Utils::TextFixer {

struct LanguagesForScale {
    std::string languageCode;
    int fontScale = 0;
    float lineSpacing = 1.0f;

    LanguagesForScale() = default;
    LanguagesForScale(std::string language, int fontSize, float lineheight)
        : languageCode(std::move(language)), fontScale(fontSize), lineSpacing(lineheight) {}
};

}  // namespace OstrelCore::Utils::TextFixer
