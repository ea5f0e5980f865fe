#pragma once
// Endless UI list: an item farther than half the content's length from the
// view's origin moves by the content's length to the other end. The view's
// movement becomes unrestricted, so its ends no longer hold the content.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace OstrelCore::Utils::Scroll {

class UiScrollBase;

class UiInfiniteScroll : public engine::MonoBehaviour {
public:
    // Called by the base's Init(), after it listens to the view.
    void Init();
    void UpdateChildren();
    // Moves the item by the content's length: back when `positiveDirection`, on otherwise.
    void UpdateChild(int index, bool positiveDirection);

    void OnDestroy() override;

private:
    engine::Ref<UiScrollBase> _uiScrollBase;
    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Vector2 _newPosition;
    engine::Vector3 _inversePoint;
    engine::EventHandle _valueChanged;
};

}  // namespace OstrelCore::Utils::Scroll
