#pragma once
// One UI rectangle and its offsets per screen class (the first record of a class wins).
#include <vector>

#include "Core/Runtime/ScreenAspect/RectByScreenRatio.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Core::ScreenAspect {

class RectLayoutsByScreenRatio {
public:
    RectLayoutsByScreenRatio() = default;
    RectLayoutsByScreenRatio(engine::Ref<engine::RectTransform> uiRect, std::vector<RectByScreenRatio> rects)
        : _uiRect(uiRect), _rectByScreenRatios(std::move(rects)) {}

    const engine::Ref<engine::RectTransform>& UiRect() const { return _uiRect; }
    const std::vector<RectByScreenRatio>& RectByScreenRatios() const { return _rectByScreenRatios; }

private:
    engine::Ref<engine::RectTransform> _uiRect;
    std::vector<RectByScreenRatio> _rectByScreenRatios;
};

}  // namespace Core::ScreenAspect
