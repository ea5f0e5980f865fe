/*
 * Holds size values that layout code reads through the getters, while the setters store a value
 * and trigger nothing themselves. A change takes effect when the polled InputsChanged compares the
 * current values with the last snapshot, so a new size shows after the next layout pass.
 */
#pragma once
// Overrides the layout sizes of its object (priority 1, above images and texts).
// A size below 0 is not set; ignoreLayout leaves the object out of its parent's
// layout group.
#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/WatchedLayoutInputs.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer, public WatchedLayoutInputs {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float value) { minWidth_ = value; }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float value) { minHeight_ = value; }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value) { preferredWidth_ = value; }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value) { preferredHeight_ = value; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { flexibleWidth_ = value; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { flexibleHeight_ = value; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int value) { layoutPriority_ = value; }

protected:
    // Final, so a subclass cannot drop the watching by overriding it.
    void OnEnable() final { StartWatching(); }
    void OnDisable() final { StopWatching(); }
    // Any new field that affects layout must join both this list and Inputs, in the same order, or
    // changing it alone goes unnoticed.
    bool InputsChanged() override {
        return Keep(seen_, {enabled(), ignoreLayout_, layoutPriority_,
                              {minWidth_, minHeight_, preferredWidth_, preferredHeight_, flexibleWidth_, flexibleHeight_}});
    }

private:
    struct Inputs {
        bool enabled = false;
        bool ignoreLayout = false;
        int layoutPriority = 0;
        std::array<float, 6> sizes{};
        bool operator==(const Inputs&) const = default;
    };
    // Starts with zero sizes, unlike the -1 defaults below, so the first comparison of an
    // untouched element already differs.
    Inputs seen_;
    bool ignoreLayout_ = false;
    // Zero counts as set: a preferred width of 0 here beats an image's 64 at priority 0, while -1
    // lets the 64 through.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace engine
