#pragma once
// A sorting group as an ISortable. Holds the group weakly: once it is destroyed
// the getters read 0 and the setters do nothing.
#include "Core/Runtime/Utils/Sorting/ISortable.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Ref.h"

namespace Core::Utils::Sorting {

class GroupSortable final : public ISortable {
public:
    explicit GroupSortable(engine::Ref<engine::SortingGroup> sortingGroup) : _sortingGroup(sortingGroup) {}

    int GetOrder() const override { return _sortingGroup ? _sortingGroup->sortingOrder : 0; }
    void SetOrder(int order) override {
        if (_sortingGroup) _sortingGroup->sortingOrder = order;
    }
    int GetLayer() const override { return _sortingGroup ? _sortingGroup->sortingLayerID() : 0; }
    void SetLayer(int layer) override {
        if (_sortingGroup) _sortingGroup->SetSortingLayerID(layer);
    }

private:
    engine::Ref<engine::SortingGroup> _sortingGroup;
};

}  // namespace Core::Utils::Sorting
