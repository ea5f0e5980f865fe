#pragma once
// What the simulated child sees: scene objects that are shown, and where on the
// screen they are (pixels, origin bottom-left). It never calls into the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace Hints::Views {
class HintView;
}

namespace runner::Eyes {

// The screen point of an object: the centre of a UI rectangle through its
// canvas, or a world object's position through the main camera. None when it
// cannot be seen (inactive, or no camera).
std::optional<engine::Vector2> ScreenPoint(const engine::Component& component);
bool OnScreen(const engine::Vector2& point, float margin = 40.0f);
// A button the child can press: shown, interactable and on the screen.
bool CanPress(const engine::Button* button);

// Every shown component of type T in the loaded scenes, in scene order. The
// scenes are walked again only once their structure changed since the last look
// for T, which the child and the watcher do many times a frame.
template <class T>
std::vector<T*> Shown() {
    struct Seen {
        std::uint64_t version = 0;
        bool valid = false;
        std::vector<T*> found;
    };
    static Seen seen;
    const std::uint64_t version = engine::SceneManager::structureVersion();
    if (!seen.valid || seen.version != version) {
        seen.found = engine::Object::FindObjectsOfType<T>(false);
        seen.version = version;
        seen.valid = true;
    }
    return seen.found;
}

// --- The hint hand, the stage on show and the pictures under a point ---

// The hint hand while it is drawn (its material more than half opaque), or null.
Hints::Views::HintView* ShownHintHand();
// The stage whose views are shown, by kind ("preparation stage", "dough stage",
// "cutting stage", "sauce stage", "face stage", "final stage"), or empty.
std::string ShownStage();
// What is drawn topmost at a screen point: the name of the last shown UI image
// whose rectangle holds it, else of the front sprite whose bounds hold it (not
// counting what lies under `except`'s object); empty when nothing is.
std::string PictureAt(const engine::Vector2& point, const engine::Component* except);

}  // namespace runner::Eyes
