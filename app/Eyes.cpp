/*
 * Answers questions about the sight and sound of a scene by reducing components to what they put
 * on the screen. DrawingOf turns one sprite renderer or UI graphic into a picture, a screen
 * rectangle and an alpha; Walk carries these through an active subtree, and Look starts that walk.
 * The queries for bounds, opacity, picture names and look are small callbacks on Look, returning
 * true to go on and false to stop. The answers describe the moment of the call, so ask again after
 * a wait. PictureAt and ShownStage start from the Shown lists instead, and HeardSince reads the
 * audio log.
 */
#include "Eyes.h"

#include <algorithm>

#include "Runtime/Views/CutStage/ViewCutStage.h"
#include "Runtime/Views/DoughStage/PizzaViewWaffleStage.h"
#include "Runtime/Views/DoughStage/PreparationStageBaseView.h"
#include "Runtime/Views/FinalStage/ViewFinalStage.h"
#include "Runtime/Views/MuzzleStage/MuzzleStageView.h"
#include "Runtime/Views/PreparingStage/PreparationStageView.h"
#include "Runtime/Views/SauceStage/SauceStageView.h"
#include "engine/audio/AudioLog.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hints/Runtime/Views/HintView.h"

namespace runner::Eyes {

using namespace engine;

namespace {

// One part of what an object draws.
struct Drawing {
    // Borrowed from the component, so a Drawing is meant to be used up during the look that made
    // it.
    const Sprite* picture;  // null for a plain coloured shape or a text
    Rect screen;
    float alpha;
};

// The root canvas decides, so a nested canvas is projected like the one that holds it. Null for an
// overlay canvas, which has no camera to project through, and also when there is no root or no
// camera at all.
const Camera* CanvasCamera(const Canvas& canvas) {
    const Canvas* root = canvas.rootCanvas();
    if (!root || root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera ? root->worldCamera.get() : Camera::main();
}

// The alpha the canvas groups above the graphic multiply it by.
float GroupAlpha(const Transform* transform) {
    // Alphas multiply on the way up: a group at 0.5 inside a group at 0.8 gives 0.4. A disabled
    // group neither fades the graphic nor ends the climb.
    float alpha = 1.0f;
    for (const Transform* t = transform; t; t = t->parent()) {
        bool stop = false;
        for (const auto& component : t->gameObject()->components()) {
            const auto* group = GameObject::As<CanvasGroup>(*component);
            if (!group || !group->enabled()) continue;
            alpha *= group->alpha;
            // Only noted here, not acted on: the group's own alpha and those of other groups on
            // the same object still count, and just the parents are left out.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return alpha;
}

// None means the component adds nothing to the sight: it is neither kind, is switched off, is
// wholly transparent, or has no sprite, canvas or camera it needs. Whether the object is active is
// not tested here; Walk and the Shown lists see to that.
std::optional<Drawing> DrawingOf(const Component& component) {
    if (const auto* renderer = GameObject::As<SpriteRenderer>(component)) {
        Camera* camera = Camera::main();
        if (!renderer->enabled() || !renderer->sprite() || renderer->color().a <= 0.0f || !camera) return std::nullopt;
        // Two opposite corners are projected, then sorted by min and max, because projection may
        // swap which of them is left or lower.
        const Bounds world = renderer->bounds();
        const Vector3 a = camera->WorldToScreenPoint(world.min());
        const Vector3 b = camera->WorldToScreenPoint(world.max());
        return Drawing{renderer->sprite().get(),
                       Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)),
                       renderer->color().a};
    }
    if (const auto* graphic = GameObject::As<Graphic>(component)) {
        const RectTransform* rect = graphic->rectTransform();
        const Canvas* canvas = graphic->canvas();
        if (!graphic->enabled() || !rect || !canvas) return std::nullopt;
        const float alpha = graphic->color.a * GroupAlpha(rect);
        if (alpha <= 0.0f) return std::nullopt;
        const auto corners = rect->GetWorldCorners();
        const Camera* camera = CanvasCamera(*canvas);
        const Vector2 a = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const Vector2 b = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        const auto* image = GameObject::As<Image>(component);
        // A text, or an image without a sprite, keeps a null picture: it still counts for bounds
        // and opacity, but not for searches by picture name.
        return Drawing{image && image->sprite ? image->sprite.get() : nullptr,
                       Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)),
                       alpha};
    }
    return std::nullopt;
}

// Calls `seen` for each part the active object and its active children draw, in
// hierarchy order, until it returns false. (A template: the eyes look many times
// a frame, and a std::function of a capturing lambda may allocate.)
template <class Seen>
bool Walk(const GameObject& object, Seen& seen) {
    // The object's own parts come before its children's, which is what makes "first picture" mean
    // the object's own if it has one.
    for (const auto& component : object.components())
        if (auto drawing = DrawingOf(*component))
            if (!seen(*drawing)) return false;
    const Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        const GameObject* child = transform->GetChild(i)->gameObject();
        // activeSelf is enough, since Look has checked everything above the starting object and
        // each level down passes this test. A false from any depth ends the whole walk.
        if (child->activeSelf() && !Walk(*child, seen)) return false;
    }
    return true;
}

// For an inactive object the callback never runs, so the value a caller starts with is also its
// answer for something hidden.
template <class Seen>
void Look(const Component& component, Seen seen) {
    const GameObject* object = component.gameObject();
    if (object && object->activeInHierarchy()) Walk(*object, seen);
}

// Strict comparisons: rectangles that only share an edge do not overlap, so something ending
// exactly at x = 0 is off the screen.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

// Works from the transform alone: unlike DrawnCentre it gives a point even if the object draws
// nothing or lies off the screen.
std::optional<Vector2> ScreenPoint(const Component& component) {
    GameObject* go = component.gameObject();
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    if (auto* rect = dynamic_cast<RectTransform*>(component.transform())) {
        Canvas* canvas = go->GetComponentInParent<Canvas>();
        if (!canvas) return std::nullopt;
        auto corners = rect->GetWorldCorners();
        Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        return RectTransformUtility::WorldToScreenPoint(CanvasCamera(*canvas), centre);
    }
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    Vector3 screen = camera->WorldToScreenPoint(component.transform()->position());
    return Vector2(screen.x, screen.y);
}

// The limits are inclusive: with a margin of 40 on a screen 1000 wide, x may run from 40 to 960.
bool OnScreen(const Vector2& point, float margin) {
    return point.x >= margin && point.y >= margin && point.x <= static_cast<float>(Screen::width()) - margin &&
           point.y <= static_cast<float>(Screen::height()) - margin;
}

std::optional<Rect> DrawnBounds(const Component& component) { return DrawnBounds(component, {}); }

std::optional<Rect> DrawnBounds(const Component& component, std::string_view picture) {
    std::optional<Rect> bounds;
    Look(component, [&bounds, picture](const Drawing& drawing) {
        // An empty prefix lets every part through, even those without a picture; any other prefix
        // drops the pictureless ones.
        if (!picture.empty() && (!drawing.picture || !drawing.picture->name().starts_with(picture))) return true;
        const Rect& r = drawing.screen;
        // The rectangle grows to hold each part, gaps included: parts spanning x 10 to 30 and 50
        // to 60 give 10 to 60.
        bounds = !bounds ? r
                         : Rect::MinMaxRect(std::min(bounds->x, r.x), std::min(bounds->y, r.y),
                                            std::max(bounds->x + bounds->width, r.x + r.width),
                                            std::max(bounds->y + bounds->height, r.y + r.height));
        return true;
    });
    const Rect screen(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // The result is not clipped to the screen, so the centre of a partly visible object can lie
    // outside it; CanPress therefore tests the centre again.
    if (!bounds || !Overlaps(*bounds, screen)) return std::nullopt;
    return bounds;
}

bool Drawn(const Component& component) { return DrawnBounds(component).has_value(); }

std::optional<Vector2> DrawnCentre(const Component& component) { return Centre(DrawnBounds(component)); }

std::optional<Vector2> Centre(const std::optional<Rect>& bounds) {
    if (!bounds) return std::nullopt;
    return Vector2(bounds->x + bounds->width * 0.5f, bounds->y + bounds->height * 0.5f);
}

// Edges count as inside, and missing bounds hold no point.
bool Inside(const std::optional<Rect>& bounds, const Vector2& point) {
    return bounds && point.x >= bounds->x && point.y >= bounds->y && point.x <= bounds->x + bounds->width &&
           point.y <= bounds->y + bounds->height;
}

bool DrawnOpaque(const Component& component) {
    bool opaque = false;
    Look(component, [&opaque](const Drawing& drawing) {
        // The threshold sits just under 1 to allow for rounding in multiplied alphas. The walk
        // stops at the first opaque part, so a later, fainter one cannot overwrite the answer.
        opaque = drawing.alpha >= 0.999f;
        return !opaque;
    });
    return opaque;
}

std::string_view Picture(const Component& component) {
    std::string_view name;
    Look(component, [&name](const Drawing& drawing) {
        if (drawing.picture) name = drawing.picture->name();
        return name.empty();
    });
    return name;
}

bool ShowsPicture(const Component& component, std::string_view part) {
    bool shows = false;
    Look(component, [&shows, part](const Drawing& drawing) {
        shows = drawing.picture && drawing.picture->name().find(part) != std::string::npos;
        return !shows;
    });
    return shows;
}

std::uint64_t LookOf(const Component& component, std::string_view picture) {
    std::uint64_t look = 1469598103934665603ull;  // FNV-1a over the names of the pictures drawn
    Look(component, [&look, picture](const Drawing& drawing) {
        if (!drawing.picture || !drawing.picture->name().starts_with(picture)) return true;
        for (char c : drawing.picture->name()) look = (look ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        // Closes each name with a byte that UTF-8 text does not contain, so "ab" then "c" hashes
        // differently from "a" then "bc". Only names and their order count: moving or recolouring
        // a picture leaves the look unchanged.
        look = (look ^ 0xffu) * 1099511628211ull;
        return true;
    });
    return look;
}

bool CanPress(const Button* button) {
    if (!button || !button->isActiveAndEnabled() || button->currentSelectionState() == Selectable::SelectionState::Disabled)
        return false;
    auto centre = DrawnCentre(*button);
    // The margin of one pixel replaces the default 40, so buttons close to the screen's edge still
    // count.
    return centre && OnScreen(*centre, 1.0f);
}

bool HeardSince(int sinceFrame, std::string_view clip) {
    const auto& events = AudioLog::Events();
    // Reads from the newest event back and stops at the first older one, which relies on the log
    // being in frame order. The given frame itself counts, so a caller can note the frame just
    // before it acts.
    for (auto event = events.rbegin(); event != events.rend() && event->frame >= sinceFrame; ++event) {
        const bool started = event->kind == AudioEventKind::Play || event->kind == AudioEventKind::OneShot;
        if (started && (clip.empty() || event->clip.find(clip) != std::string::npos)) return true;
    }
    return false;
}

// --- The hint hand, the stage on show and the pictures under a point ---

Hints::Views::HintView* ShownHintHand() {
    for (auto* hand : Shown<Hints::Views::HintView>()) {
        const auto& material = hand->HintMaterial();
        if (material && material->color().a > 0.5f) return hand;
    }
    return nullptr;
}

std::string_view ShownStage() {
    using namespace PizzaGame::Views;
    // The order settles which stage is named when views of several are shown: the first match
    // wins, so the cutting stage goes before the waffle view.
    if (!Shown<FinalStage::ViewFinalStage>().empty()) return "final stage";
    if (!Shown<MuzzleStage::MuzzleStageView>().empty()) return "face stage";
    if (!Shown<SauceStage::SauceStageView>().empty()) return "sauce stage";
    if (!Shown<PreparingStage::PreparationStageView>().empty()) return "preparation stage";
    if (!Shown<DoughStage::PreparationStageBaseView>().empty()) return "dough stage";
    if (!Shown<CutStage::ViewCutStage>().empty()) return "cutting stage";
    if (!Shown<DoughStage::PizzaViewWaffleStage>().empty()) return "dough stage";
    return {};
}

namespace {

// An object's name without the copy suffix its template gave it.
std::string PlainName(const GameObject& object) {
    std::string name = object.name;
    // The longer suffix goes first so that its space is removed too: "Tomato (Clone)" becomes
    // "Tomato". A name that is nothing but the suffix is kept, not emptied.
    for (const char* suffix : {" (Clone)", "(Clone)"}) {
        const std::string tail(suffix);
        if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
            name.resize(name.size() - tail.size());
    }
    return name;
}

// A picture is named after the thing it shows: the nearest object, itself or
// above it, that holds more than pictures (an ingredient, a tool, a topping).
std::string ThingOf(const Component& picture) {
    for (const Transform* t = picture.transform(); t; t = t->parent())
        for (MonoBehaviour* part : t->gameObject()->GetComponents<MonoBehaviour>())
            if (!dynamic_cast<Graphic*>(part)) return PlainName(*t->gameObject());
    // Nothing up to the root holds more than pictures, so the picture's own object gives the name.
    return PlainName(*picture.gameObject());
}

}  // namespace

std::string PictureAt(const Vector2& point, const Component* except) {
    // The canvases are drawn over the world, each in scene order.
    Image* top = nullptr;
    for (Image* image : Shown<Image>()) {
        auto drawing = DrawingOf(*image);
        // Later images overwrite earlier ones, so the last in scene order wins. Any hit here beats
        // all sprites, and `except` plays no part in it.
        if (drawing && Inside(drawing->screen, point)) top = image;
    }
    if (top) return ThingOf(*top);
    const Transform* skipped = except ? except->transform() : nullptr;
    SpriteRenderer* front = nullptr;
    // Pairs compare by sorting layer first and by order within the layer second: (1, 0) is in
    // front of (0, 50).
    auto order = [](const SpriteRenderer& r) {
        return std::pair(SortingLayer::GetLayerValueFromID(r.sortingLayerID()), r.sortingOrder);
    };
    for (SpriteRenderer* renderer : Shown<SpriteRenderer>()) {
        if (skipped && renderer->transform()->IsChildOf(skipped)) continue;
        auto drawing = DrawingOf(*renderer);
        if (!drawing || !Inside(drawing->screen, point)) continue;
        // With >=, a tie goes to the renderer that comes later in scene order.
        if (!front || order(*renderer) >= order(*front)) front = renderer;
    }
    return front ? ThingOf(*front) : std::string();
}

}  // namespace runner::Eyes
