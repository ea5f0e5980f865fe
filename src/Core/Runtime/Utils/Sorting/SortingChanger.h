#pragma once
// Changes the draw order of a sortable and puts it back: the order and layer it
// had when the changer was made are kept, and Reset restores both.
#include <memory>

#include "Core/Runtime/Utils/Sorting/ISortable.h"

namespace Core::Utils::Sorting {

class SortingChanger {
public:
    explicit SortingChanger(std::shared_ptr<ISortable> sortable)
        : _sortable(std::move(sortable)), _initOrder(_sortable->GetOrder()), _initLayer(_sortable->GetLayer()) {}

    void SetOrder(int order) { _sortable->SetOrder(order); }
    void SetLayer(int layer) { _sortable->SetLayer(layer); }
    // The current order plus `order`.
    void AppendOrder(int order) { _sortable->SetOrder(_sortable->GetOrder() + order); }
    // ResetOrder, then ResetLayer.
    void Reset() {
        ResetOrder();
        ResetLayer();
    }
    void ResetOrder() { _sortable->SetOrder(_initOrder); }
    void ResetLayer() { _sortable->SetLayer(_initLayer); }

private:
    std::shared_ptr<ISortable> _sortable;
    int _initOrder;
    int _initLayer;
};

}  // namespace Core::Utils::Sorting
