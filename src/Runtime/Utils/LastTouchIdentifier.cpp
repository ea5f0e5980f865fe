/*
 * Matches touches to stored records by finger id, in a pass that both the frame update and
 * LastTouchIndex run; lookups read what the latest pass left.
 */
#include "Runtime/Utils/LastTouchIdentifier.h"

#include "engine/input/Input.h"

namespace PizzaGame::Utils {

// The pointer leads into _touches, whose storage the next pass replaces, so don't keep it across
// frames.
const TouchData* LastTouchIdentifier::Get(const engine::Touch& touch) const {
    for (const TouchData& data : _touches)
        if (data.CurrentTouch.fingerId == touch.fingerId) return &data;
    return nullptr;
}

void LastTouchIdentifier::MarkAndSweep() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        bool known = false;
        for (TouchData& data : _touches) {
            if (data.CurrentTouch.fingerId != touch.fingerId) continue;
            data.Checked = true;
            known = true;
            break;
        }
        if (known) continue;
        _touches.push_back(TouchData{touch, true});
        // Of several new fingers in one pass the last listed wins: new ids 3 then 5 leave 5.
        _lastTouchIndex = touch.fingerId;
    }
    std::vector<TouchData> kept;
    for (TouchData& data : _touches) {
        if (!data.Checked) continue;
        data.Checked = false;
        kept.push_back(data);
    }
    _touches = std::move(kept);
}

}  // namespace PizzaGame::Utils
