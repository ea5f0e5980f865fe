#pragma once
// Sizes its own rectangle to its layout sizes (a content panel that grows with
// its layout group, a label that fits its text), keeping its anchors.
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/WatchedLayoutInputs.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController, public WatchedLayoutInputs {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void OnEnable() final { StartWatching(); }
    void OnDisable() final { StopWatching(); }
    bool InputsChanged() override;

private:
    struct Inputs {
        bool enabled = false;
        FitMode horizontalFit = FitMode::Unconstrained;
        FitMode verticalFit = FitMode::Unconstrained;
        bool operator==(const Inputs&) const = default;
    };
    void Fit(int axis, FitMode mode);
    Inputs seen_;
};

}  // namespace engine
