#pragma once
// The sliding elements of one background, started and stopped together.
#include <vector>

#include "Core/Runtime/Utils/Transformations/AnimatedBackground/AnimatedBackgroundElementView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Core::Utils::Transformations::AnimatedBackground {

class BackgroundElementsView : public engine::MonoBehaviour {
public:
    using Element = engine::Ref<AnimatedBackgroundElementView>;

    // Editor data.
    void SetBackgroundElementViews(std::vector<Element> elements) { _backgroundElementViews = std::move(elements); }
    const std::vector<Element>& BackgroundElementViews() const { return _backgroundElementViews; }
    bool HasAnimatedElements() const { return !_backgroundElementViews.empty(); }

    // Starts every element, in order (elements destroyed meanwhile are skipped).
    void Initialize() {
        for (const auto& element : _backgroundElementViews)
            if (element) element->Initialize();
    }
    void StopMove() {
        for (const auto& element : _backgroundElementViews)
            if (element) element->StopMove();
    }

private:
    std::vector<Element> _backgroundElementViews;
};

}  // namespace Core::Utils::Transformations::AnimatedBackground
