#pragma once
// Runs the layout system. A rebuild of a layout root computes element sizes
// children first (horizontal), sets them parents first (horizontal), then the
// same vertically; within an object a self controller (ContentSizeFitter) runs
// before its group.
//
// Canvas::ForceUpdateCanvases (whenever called) rebuilds every layout under every
// active root canvas; the frame's pass after LateUpdate does the same when
// anything a layout reads changed since its last pass (see WatchedLayoutInputs).
// Its layout roots are the objects with an active controller whose parent
// has no active layout group. Call ForceRebuildLayoutImmediate to see a layout
// within the frame that changed it. Disabled groups and fitters leave their
// children as they are.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Rebuilds every layout root found under `root`, depth first.
    static void RebuildLayoutsUnder(RectTransform* root);
};

}  // namespace engine
