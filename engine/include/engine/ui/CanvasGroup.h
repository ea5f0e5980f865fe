#pragma once
// Settings for a whole UI subtree. blocksRaycasts false lets pointers through the
// subtree's graphics to whatever is below; interactable false makes the
// subtree's selectables (buttons) non-interactable; alpha multiplies what is drawn
// (it does not change what pointers hit: a transparent graphic still catches
// them). Groups combine down the hierarchy: every enabled group above counts,
// up to and including one with ignoreParentGroups.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
