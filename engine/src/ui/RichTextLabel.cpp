/*
 * Lays out text and turns its visible characters into quads, remembering the text and settings
 * used. ForceMeshUpdate rebuilds mesh, text info and bounds together, and havePropertiesChanged
 * compares the remembered values with the current ones. The preferred sizes run a layout of their
 * own and leave the mesh alone.
 */
#include "engine/ui/RichTextLabel.h"

#include "engine/ui/RectTransform.h"

namespace engine {

TextLayoutSettings RichTextLabel::CurrentSettings() const {
    TextLayoutSettings settings;
    settings.fontSize = fontSize;
    settings.lineSpacing = lineSpacing;
    settings.alignment = alignment;
    settings.wrap = enableWordWrapping;
    RectTransform* rect = rectTransform();
    settings.rect = rect ? rect->rect() : Rect::zero;
    return settings;
}

bool RichTextLabel::InputsChanged() {
    // Kept outside the || below so that both snapshots are handled on each call, even when one
    // alone already shows a change.
    bool textChanged = Keep(seenText_, text);
    return Keep(seen_, {enabled(), fontSize, lineSpacing, alignment, enableWordWrapping, forceChanged_}) || textChanged;
}

bool RichTextLabel::havePropertiesChanged() const {
    // The first test covers a forced change, a label without a mesh yet and new text; only then
    // are the settings gathered, including the current rectangle.
    if (forceChanged_ || !hasMesh_ || meshText_ != text) return true;
    TextLayoutSettings now = CurrentSettings();
    return now.fontSize != meshSettings_.fontSize || now.lineSpacing != meshSettings_.lineSpacing ||
           now.alignment != meshSettings_.alignment || now.wrap != meshSettings_.wrap || !(now.rect == meshSettings_.rect);
}

void RichTextLabel::ForceMeshUpdate() {
    meshSettings_ = CurrentSettings();
    meshText_ = text;
    hasMesh_ = true;
    forceChanged_ = false;
    TextLayoutResult layout = TextLayout::Layout(text, meshSettings_);
    textInfo_ = TextInfo{};
    textInfo_.characterCount = static_cast<int>(layout.characters.size());
    textInfo_.lineCount = static_cast<int>(layout.lines.size());
    textInfo_.meshInfo.resize(1);
    auto& vertices = textInfo_.meshInfo[0].vertices;
    for (const TextCharacterInfo& c : layout.characters) {
        if (!c.isVisible) continue;
        // Four vertices per visible character, clockwise from the lower left. Skipping the
        // invisible ones keeps this list in line with the vertexIndex values that TextLayout hands
        // out.
        vertices.push_back(c.bottomLeft);
        vertices.emplace_back(c.bottomLeft.x, c.topRight.y, 0.0f);
        vertices.push_back(c.topRight);
        vertices.emplace_back(c.topRight.x, c.bottomLeft.y, 0.0f);
    }
    // The lists are moved out of the layout, so the counts and vertices must be taken before this.
    textInfo_.characterInfo = std::move(layout.characters);
    textInfo_.lineInfo = std::move(layout.lines);
    bounds_ = layout.bounds;
}

float RichTextLabel::preferredWidth() const { return TextLayout::Layout(text, CurrentSettings()).preferredWidth; }
float RichTextLabel::preferredHeight() const { return TextLayout::Layout(text, CurrentSettings()).preferredHeight; }

}  // namespace engine
