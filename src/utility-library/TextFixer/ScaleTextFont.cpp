/*
 * Sets a label's font size and line spacing from the row that matches the current language, and
 * rebuilds the text for right-to-left languages. Localize events and Start lead to
 * ForceScaleFontSize, which applies the row first, since the line breaks found afterwards depend
 * on the font size. The right-to-left fix runs over several frames, using the label itself to find
 * out where lines wrap. Its result is cached in lastText under lastLanguage.
 */
#include "utility-library/TextFixer/ScaleTextFont.h"

#include <algorithm>
#include <string_view>

#include "engine/async/FrameWaits.h"
#include "engine/localization/ArabicFixer.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace OstrelCore::Utils::TextFixer {
namespace {

// Empty parts are kept: "a,,b" split at commas gives "a", "" and "b", and an empty text gives one
// empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? text.size() - start : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The words (split at single spaces) in reverse order, joined by single spaces.
std::string ReverseWords(std::string_view text) {
    // "one two three" becomes "three two one". A double space yields an empty word, so it survives
    // the reversal.
    std::vector<std::string> words = Split(text, ' ');
    std::reverse(words.begin(), words.end());
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i) joined += ' ';
        joined += words[i];
    }
    return joined;
}

std::string Trim(const std::string& text) {
    const char* blank = " \t\n\r\f\v";
    std::size_t first = text.find_first_not_of(blank);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

}  // namespace

// The start values are read before any scaling, as they are the base that languages without a row
// return to.
void ScaleTextFont::Awake() {
    if (FindLabel()) ReadStartValues();
}

void ScaleTextFont::OnEnable() {
    // Removing the old handler first keeps repeated enabling from subscribing twice.
    engine::LocalizationManager::OnLocalizeEvent().Remove(_localize);
    _localize = engine::LocalizationManager::OnLocalizeEvent().Add([this] { ScaleFontSize(); });
}

void ScaleTextFont::OnDisable() {
    engine::LocalizationManager::OnLocalizeEvent().Remove(_localize);
    if (IsFixingRTL()) lastLanguage.clear();  // nothing was cached: fix again next time
    _fix.Stop();
}

void ScaleTextFont::Start() {
    if (isSelfExecute) ForceScaleFontSize();
}

bool ScaleTextFont::FindLabel() {
    if (!text) text = GetComponent<engine::Text>();
    return static_cast<bool>(text);
}

void ScaleTextFont::ReadStartValues() {
    startFontSize = text->fontSize;
    startLineSpacing = text->lineSpacing;
}

void ScaleTextFont::AddDefaultLocales() {
    if (FindLabel()) ReadStartValues();
    // The product is cut to a whole number before FixFontSize sees it: size 30 with factor 1.25 is
    // 37.5 and goes in as 37.
    const auto row = [this](const char* code, float factor) {
        return LanguagesForScale(code, FixFontSize(static_cast<int>(static_cast<float>(startFontSize) * factor)),
                                 startLineSpacing);
    };
    languagesForScale = {row("ko", 1.35f), row("he", 1.5f), row("ar", 1.5f), row("ja", 1.25f)};
}

void ScaleTextFont::ScaleFontSize() {
    if (isSelfExecute) ForceScaleFontSize();
}

void ScaleTextFont::ForceScaleFontSize() {
    if (!text) {
        if (!FindLabel()) return;
        ReadStartValues();
    }
    const std::string code = engine::LocalizationManager::CurrentLanguageCode();
    for (const LanguagesForScale& row : languagesForScale) {
        // The row's text must contain the current code, so one row can serve several languages;
        // the first match wins. Rows passed over before it set the start values, which the match
        // then overwrites. With an empty table the label's size and spacing stay untouched.
        if (row.languageCode.find(code) != std::string::npos) {
            text->fontSize = row.fontScale;
            text->lineSpacing = row.lineSpacing;
            break;
        }
        text->fontSize = startFontSize;
        text->lineSpacing = startLineSpacing;
    }
    if (!engine::LocalizationManager::IsRightToLeft()) return;
    const std::string language = engine::LocalizationManager::CurrentLanguage();
    if (language == lastLanguage) {
        // A fix of this language still running will cache its text when it ends.
        if (!IsFixingRTL()) text->text = lastText;
        return;
    }
    // Recorded before the fix starts, so another localize event in the same language takes the
    // branch above instead of starting over.
    lastLanguage = language;
    FixRTL(text->text);
}

void ScaleTextFont::FixRTL(std::string newText) {
    _fix.Start([this, &newText](engine::CancellationToken token) { return FixRTLRoutine(std::move(newText), token); });
}

engine::Task<> ScaleTextFont::FixRTLRoutine(std::string newText, engine::CancellationToken token) {
    if (!newText.empty()) {
        std::string shaped = engine::ArabicFixer::Fix(newText, true, false);
        // Carriage returns go first, or splitting at '\n' would leave one at the end of each line
        // of a "\r\n" text.
        shaped.erase(std::remove(shaped.begin(), shaped.end(), '\r'), shaped.end());
        std::string finalText;
        text->text.clear();
        for (const std::string& paragraph : Split(shaped, '\n')) {
            // Laid out in reading order, so the label wraps the words where a reader expects.
            text->text = ReverseWords(paragraph);
            engine::Canvas::ForceUpdateCanvases();
            co_await engine::WaitForEndOfFrame(token);
            // The text and the line table are copied because the loop below lets frames pass, in
            // which the label may be laid out again.
            const std::string laidOut = text->text;
            const std::vector<engine::UILineInfo> lines = text->cachedTextGenerator().lines;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const std::size_t start = static_cast<std::size_t>(lines[i].startCharIdx);
                // A line ends where the next one starts, and the last runs to the end of the text.
                // For "a b c" wrapped after b, the pieces "a b " and "c" become "b a" and "c": the
                // words are turned back line by line, and the trim drops the space left at the
                // wrap.
                const std::size_t end =
                    i + 1 < lines.size() ? static_cast<std::size_t>(lines[i + 1].startCharIdx) : laidOut.size();
                finalText += Trim(ReverseWords(laidOut.substr(start, end - start))) + "\n";
                co_await engine::NextFrame(token);
            }
        }
        while (!finalText.empty() && finalText.back() == '\n') finalText.pop_back();
        text->text = finalText;
        co_await engine::NextFrame(token);
    }
    // ForceScaleFontSize puts this text back when the same language is applied again. Empty text
    // skips the layout passes but is cached too.
    lastText = text->text;
}

}  // namespace OstrelCore::Utils::TextFixer
