#pragma once
// What a carousel component asks of its behaviour: the layout, the drag and
// content changes. ChangedCurrentObjectId is raised with each new current id.
#include "engine/async/Event.h"
#include "engine/math/Vector2.h"
#include "utility-library/Scroll/IContentHolder.h"

namespace engine {
class Transform;
}

namespace OstrelCore::Utils::Scroll {

class BaseScrollConfiguration;

class IScrollBehaviour {
public:
    virtual ~IScrollBehaviour() = default;
    virtual engine::Event<int>& ChangedCurrentObjectId() = 0;
    virtual void SetCurrentIdOfObject(int id) = 0;
    virtual void SetContentRoot(engine::Transform* root, IContentHolder* holder) = 0;
    virtual void SetScrollConfiguration(BaseScrollConfiguration* configuration) = 0;
    virtual void OnBeginScroll(engine::Vector2 point) = 0;
    virtual void OnContinueScroll(engine::Vector2 point) = 0;
    virtual void OnEndScroll(engine::Vector2 point) = 0;
    virtual void UpdateContent() = 0;
};

}  // namespace OstrelCore::Utils::Scroll
