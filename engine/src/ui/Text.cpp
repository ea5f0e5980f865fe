/*
 * Lays out text on demand and keeps the result until the text, a setting or the rectangle changes.
 * The accessors and preferred sizes go through Refresh, which fills both layout_ and the
 * generator's lists from one layout, so the two agree.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Has to compare each setting that Refresh fills in; one left out would let a stale layout be
// reused. Floats are compared exactly.
bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing && a.alignment == b.alignment &&
           a.wrap == b.wrap && a.rect == b.rect;
}
}  // namespace

bool Text::InputsChanged() {
    // Evaluated before the || below, so a change of settings and text in the same call updates
    // both snapshots.
    bool textChanged = Keep(seenText_, text);
    return Keep(seen_, {enabled(), fontSize, lineSpacing, alignment, horizontalOverflow}) || textChanged;
}

void Text::Refresh() const {
    TextLayoutSettings settings;
    settings.fontSize = static_cast<float>(fontSize);
    settings.lineSpacing = lineSpacing;
    settings.alignment = alignment;
    settings.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    RectTransform* rect = rectTransform();
    settings.rect = rect ? rect->rect() : Rect::zero;
    // valid_ is needed for the first call, when empty text could otherwise match the initial
    // laidOut_ without a layout having been made.
    if (valid_ && laidOut_ == text && SameSettings(settings, settings_)) return;
    settings_ = settings;
    laidOut_ = text;
    valid_ = true;
    layout_ = TextLayout::Layout(text, settings);
    // The lists are appended to below, so the old entries must go first. Line heights are rounded
    // to whole numbers there, 17.4 to 17, while layout_ keeps the exact ones.
    generator_.lines.clear();
    generator_.characters.clear();
    for (const TextLineInfo& line : layout_.lines)
        generator_.lines.push_back(UILineInfo{line.firstByteIndex, static_cast<int>(std::lround(line.lineHeight)),
                                              line.ascender});
    for (const TextCharacterInfo& c : layout_.characters)
        generator_.characters.push_back(
            UICharInfo{Vector2(c.bottomLeft), c.topRight.x - c.bottomLeft.x});
}

const TextGenerator& Text::cachedTextGenerator() const {
    Refresh();
    return generator_;
}

const TextLayoutResult& Text::layout() const {
    Refresh();
    return layout_;
}

float Text::preferredWidth() const { return layout().preferredWidth; }
float Text::preferredHeight() const { return layout().preferredHeight; }

}  // namespace engine
