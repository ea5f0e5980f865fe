#pragma once
// Draws the renderers of an object and its children together, at the group's own
// place in the draw order (sorting layer and order). State only.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class SortingGroup : public Behaviour {
public:
    int sortingOrder = 0;
    int sortingLayerID() const { return sortingLayerId_; }
    // An unknown id or name logs a warning and selects the Default layer.
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

private:
    int sortingLayerId_ = 0;
};

}  // namespace engine
