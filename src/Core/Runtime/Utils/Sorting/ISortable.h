#pragma once
// Something drawn at a place in the draw order: a sorting order within a sorting layer.
namespace Core::Utils::Sorting {

class ISortable {
public:
    virtual ~ISortable() = default;
    virtual int GetOrder() const = 0;
    virtual void SetOrder(int order) = 0;
    // The sorting layer's id.
    virtual int GetLayer() const = 0;
    virtual void SetLayer(int layer) = 0;
};

}  // namespace Core::Utils::Sorting
