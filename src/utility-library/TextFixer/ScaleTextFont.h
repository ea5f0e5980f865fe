#pragma once
// Gives a UI label the font size and line spacing of the current language and,
// for right-to-left languages, re-wraps its text so every rendered line reads
// from right to left.
//
// The table is searched in order: the first row whose `languageCode` contains
// the current language code wins; a row that does not match puts the label back
// to its own size and spacing, so with no match it ends there (an empty table
// leaves the label alone). With `isSelfExecute` this runs at start and at every
// localize event; ForceScaleFontSize runs it at any time.
//
// The right-to-left fix (FixRTL) runs over a few frames: the text is shaped and
// put in display order by the engine's localization, then each paragraph is laid
// out by the label with its words in reading order, and each wrapped line is
// written back with its words in display order. The finished text is cached
// (`lastText`): a localize event in the same right-to-left language restores it
// instead of fixing again. Starting a fix stops the one that is running.
//
// The label is the one set in `text`, or else the Text on the component's own
// object, looked up when the component wakes and whenever it is needed.
#include <string>
#include <vector>

#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "utility-library/TextFixer/LanguagesForScale.h"
#include "utility-library/Threading/FrameRoutine.h"

namespace OstrelCore::Utils::TextFixer {

class ScaleTextFont : public engine::MonoBehaviour {
public:
    static constexpr int MaxFontSize = 300;

    bool isSelfExecute = true;
    std::vector<LanguagesForScale> languagesForScale;
    engine::Ref<engine::Text> text;
    int startFontSize = 70;
    float startLineSpacing = 1.0f;
    std::string lastLanguage;
    std::string lastText;

    // Reads the label's own size and spacing and puts the default table in place:
    // "ko" × 1.35, "he" and "ar" × 1.5, "ja" × 1.25 (truncated, at most 300).
    void AddDefaultLocales();
    // ForceScaleFontSize when `isSelfExecute`; the localize event's listener.
    void ScaleFontSize();
    void ForceScaleFontSize();
    // Starts the right-to-left re-wrap of newText into the label (its first step runs now).
    void FixRTL(std::string newText);
    bool IsFixingRTL() const { return _fix.IsRunning(); }
    static int FixFontSize(int size) { return size > MaxFontSize ? MaxFontSize : size; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override { _fix.Stop(); }

private:
    bool FindLabel();
    void ReadStartValues();
    engine::Task<> FixRTLRoutine(std::string newText, engine::CancellationToken token);

    Threading::FrameRoutine _fix;
    engine::EventHandle _localize;
};

}  // namespace OstrelCore::Utils::TextFixer
