#pragma once
// A plain UI text label. Its layout (see TextLayout) is computed on demand from
// the current values and rectangle, so cachedTextGenerator() is always up to
// date. As a layout element its preferred width is the widest paragraph and its
// preferred height the wrapped lines' height.
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/WatchedLayoutInputs.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };

struct UILineInfo {
    int startCharIdx = 0;  // byte offset of the line's first character in the text
    int height = 0;        // line height, rounded
    float topY = 0.0f;     // the line's top in the label's local space
};

struct UICharInfo {
    Vector2 cursorPos;  // bottom-left of the character's quad
    float charWidth = 0.0f;
};

struct TextGenerator {
    std::vector<UILineInfo> lines;
    std::vector<UICharInfo> characters;
    int lineCount() const { return static_cast<int>(lines.size()); }
    int characterCount() const { return static_cast<int>(characters.size()); }
};

class Text : public Graphic, public ILayoutElement, public WatchedLayoutInputs {
public:
    std::string text;
    int fontSize = 14;
    float lineSpacing = 1.0f;  // × fontSize per line
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

    const TextGenerator& cachedTextGenerator() const;
    // The full layout (per-character quads and lines).
    const TextLayoutResult& layout() const;

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnEnable() final { StartWatching(); }
    void OnDisable() final { StopWatching(); }
    bool InputsChanged() override;

private:
    struct Inputs {
        bool enabled = false;
        int fontSize = 0;
        float lineSpacing = 0.0f;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
        bool operator==(const Inputs&) const = default;
    };
    void Refresh() const;
    Inputs seen_;
    std::string seenText_;
    mutable TextLayoutSettings settings_;
    mutable std::string laidOut_;
    mutable bool valid_ = false;
    mutable TextLayoutResult layout_;
    mutable TextGenerator generator_;
};

}  // namespace engine
