#pragma once
// The fingers dragging one sauce tool, in the order their drags began. The
// first finger's drag start is the tool's, the last finger's drag end is the
// tool's, and the tool follows the earliest finger still dragging it: so the
// hints hear one end for each start however many fingers take part.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/input/PointerEventData.h"

namespace PizzaGame::Views::SauceStage {

class ToolFingers {
public:
    using Finger = std::shared_ptr<engine::PointerEventData>;

    // Holds `finger`; true when it is the first one on the tool (the tool's drag starts).
    bool Begin(engine::PointerEventData& finger) {
        _fingers.push_back(finger.shared_from_this());
        return _fingers.size() == 1;
    }
    // Lets `finger` go; true when it was the last one held (the tool's drag ends).
    // A finger not held ends nothing.
    bool End(const engine::PointerEventData& finger) {
        auto found = std::find_if(_fingers.begin(), _fingers.end(),
                                  [&finger](const Finger& held) { return held.get() == &finger; });
        if (found == _fingers.end()) return false;
        _fingers.erase(found);
        return _fingers.empty();
    }
    // The earliest finger still held, or none.
    Finger First() const { return _fingers.empty() ? nullptr : _fingers.front(); }
    bool Empty() const { return _fingers.empty(); }
    void Clear() { _fingers.clear(); }

private:
    std::vector<Finger> _fingers;
};

}  // namespace PizzaGame::Views::SauceStage
