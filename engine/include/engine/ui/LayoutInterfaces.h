#pragma once
// The parts of the layout system (see LayoutRebuilder for when they run).
//  - ILayoutElement: something with a minimum, preferred and flexible size
//    (images, texts, layout groups, LayoutElement). Sizes below 0 mean "not set".
//  - ILayoutController: something that sets sizes and positions; ILayoutGroup
//    controls its children, ILayoutSelfController its own rectangle.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first, horizontal before vertical.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0.0f; }
    virtual float preferredWidth() const { return 0.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among several elements on one object, the highest priority that sets a value wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Called parents first, horizontal before vertical.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

// An element that layout groups leave out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
