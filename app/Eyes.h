#pragma once
// What the simulated child sees and hears, and nothing more: what an object
// draws (its sprites and UI graphics that are on and not transparent), where on
// the screen it draws them (pixels, origin bottom-left), the pictures it shows
// (sprite names), how a button looks, and the sounds that played. It never calls
// into the game, and it reads no game state a player could not see.
//
// Finding an object by its view type (Shown<T>) stands for recognising the sight
// of an ingredient, a pin or a button; what the child then learns of it comes
// from the functions below.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace Hints::Views {
class HintView;
}

namespace runner::Eyes {

// The screen point of an object's origin: the centre of a UI rectangle through
// its canvas, or a world object's position through the main camera. None when it
// cannot be seen (inactive, or no camera).
std::optional<engine::Vector2> ScreenPoint(const engine::Component& component);
bool OnScreen(const engine::Vector2& point, float margin = 40.0f);

// The screen rectangle around everything the object and its active children
// draw; none when they draw nothing or all of it lies off the screen. Sprite
// masks are not applied: a masked sprite counts as drawn.
std::optional<engine::Rect> DrawnBounds(const engine::Component& component);
// The same for the parts that show a picture whose name begins with `picture`.
std::optional<engine::Rect> DrawnBounds(const engine::Component& component, std::string_view picture);
std::optional<engine::Vector2> Centre(const std::optional<engine::Rect>& bounds);
bool Inside(const std::optional<engine::Rect>& bounds, const engine::Vector2& point);
bool Drawn(const engine::Component& component);
std::optional<engine::Vector2> DrawnCentre(const engine::Component& component);
// Whether something the object draws is fully opaque (a panel done fading in).
bool DrawnOpaque(const engine::Component& component);
// The name of the first picture (sprite) the object or its children draw; empty
// when it draws none. Valid while the sprite is shown.
std::string_view Picture(const engine::Component& component);
// Whether the object or its children draw a picture whose name contains `part`.
bool ShowsPicture(const engine::Component& component, std::string_view part);
// A summary of the pictures drawn (those whose name begins with `picture`, all
// when empty): it changes when such a picture comes or goes.
std::uint64_t LookOf(const engine::Component& component, std::string_view picture = {});

// A button that looks pressable: drawn, on the screen and not drawn disabled.
// The engine draws a button's tint from its selection state (Disabled when the
// button or a canvas group above it is not interactable), so that state is its
// look; a player sees no other difference.
bool CanPress(const engine::Button* button);

// Whether a sound started (played or one-shot) in frame `sinceFrame` or later;
// with `clip`, one whose clip name contains it.
bool HeardSince(int sinceFrame, std::string_view clip = {});

// Every shown component of type T in the loaded scenes, in scene order. The
// scenes are walked again only once their structure changed since the last look
// for T, which the child and the watcher do many times a frame. The list is the
// eyes' own: it changes with the next look after a change, so copy it to keep it
// across a wait.
template <class T>
const std::vector<T*>& Shown() {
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

template <class T>
T* FirstShown() {
    const auto& shown = Shown<T>();
    return shown.empty() ? nullptr : shown.front();
}

// --- The hint hand, the stage on show and the pictures under a point ---

// The hint hand while it is drawn (its material more than half opaque), or null.
Hints::Views::HintView* ShownHintHand();
// The stage whose views are shown, by kind ("preparation stage", "dough stage",
// "cutting stage", "sauce stage", "face stage", "final stage"), or empty.
std::string_view ShownStage();
// What is drawn topmost at a screen point: the name of the last shown UI image
// whose rectangle holds it, else of the front sprite whose bounds hold it (not
// counting what lies under `except`'s object); empty when nothing is.
std::string PictureAt(const engine::Vector2& point, const engine::Component* except);

}  // namespace runner::Eyes
