/*
 * Offers the transform shortcuts: moves, scales, rotations, punches, paths and a kill by target.
 * The public functions mostly choose a space, an axis or a name for the log and leave the work to
 * a few helpers. These pair a getter with a matching setter, put the end value and options into a
 * plugin, and pass it all to MakeTweener with the transform's Life(). Null transforms are logged
 * and give an empty Tweener.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "TweenPlugins.h"
#include "TweenerCore.h"
#include "engine/core/Debug.h"
#include "engine/scene/Transform.h"
#include "engine/tween/DOTween.h"

namespace engine {
namespace {

using detail::MakeTweener;

// Must run before Life() is called on the pointer. The shortcut name is passed in so that the
// error names the function the user called, not the shared helper.
bool Present(const Transform* transform, const char* shortcut) {
    if (transform) return true;
    Debug::LogError(std::string(shortcut) + ": the transform is null.");
    return false;
}

// This accessor and the five below return std::function rather than a bare lambda, so that a local
// and a non-local one have the same type and can stand in one conditional expression. They capture
// the pointer only and do not keep the transform alive.
std::function<Vector3()> Position(Transform* t) {
    return [t] { return t->position(); };
}
std::function<void(Vector3)> SetPosition(Transform* t) {
    return [t](Vector3 v) { t->SetPosition(v); };
}
std::function<Vector3()> LocalPosition(Transform* t) {
    return [t] { return t->localPosition(); };
}
std::function<void(Vector3)> SetLocalPosition(Transform* t) {
    return [t](Vector3 v) { t->SetLocalPosition(v); };
}
std::function<Vector3()> LocalScale(Transform* t) {
    return [t] { return t->localScale(); };
}
std::function<void(Vector3)> SetLocalScale(Transform* t) {
    return [t](Vector3 v) { t->SetLocalScale(v); };
}

// Serves the six single-axis moves. The axis is an index, 0 for X, 1 for Y and 2 for Z; the getter
// and setter still carry the whole vector, and the plugin is told which component the end value
// belongs to.
Tweener MoveAxis(Transform* t, int axis, float end, float duration, bool snapping, bool local, const char* name) {
    if (!Present(t, name)) return {};
    // Getter and setter must be chosen by the same flag, or a start value read in one space would
    // be written back in the other.
    return MakeTweener(local ? LocalPosition(t) : Position(t), local ? SetLocalPosition(t) : SetPosition(t),
                       detail::AxisPlugin{axis, end, snapping}, duration, t->Life());
}

Tweener Rotate(Transform* t, const Vector3& end, float duration, RotateMode mode, bool local, const char* name) {
    if (!Present(t, name)) return {};
    // Each lambda is wrapped explicitly because two different lambdas have no common type for the
    // conditional operator.
    std::function<Quaternion()> get = local ? std::function<Quaternion()>([t] { return t->localRotation(); })
                                            : std::function<Quaternion()>([t] { return t->rotation(); });
    std::function<void(Quaternion)> set =
        local ? std::function<void(Quaternion)>([t](Quaternion q) { t->SetLocalRotation(q); })
              : std::function<void(Quaternion)>([t](Quaternion q) { t->SetRotation(q); });
    // The end value stays a Vector3 while getter and setter deal in quaternions, so the plugin has
    // to bridge the two, guided by the mode.
    return MakeTweener(std::move(get), std::move(set), detail::RotationPlugin{end, mode}, duration, t->Life());
}

// Does not test the pointer itself: callers must run Present first, because Life() is called on it
// below.
Tweener Punch(Transform* t, std::function<Vector3()> get, std::function<void(Vector3)> set, const Vector3& punch,
              float duration, int vibrato, float elasticity, bool snapping) {
    // A negative vibrato counts as 0, which the next line still turns into one swing.
    const float swingsPerSecond = static_cast<float>(std::max(0, vibrato));
    // Vibrato is a rate per second, so the number of swings grows with the duration. A vibrato of
    // 10 over 0.25 seconds gives 2.5, which lround takes up to 3; a product near 0 is raised to 1.
    const int swings = std::max(1, static_cast<int>(std::lround(swingsPerSecond * std::max(0.0f, duration))));
    // NaN is caught first because std::clamp would let it through; it becomes 1, and other values
    // are held between 0 and 1.
    const float clamped = std::isnan(elasticity) ? 1.0f : std::clamp(elasticity, 0.0f, 1.0f);
    return MakeTweener(std::move(get), std::move(set), detail::PunchPlugin{punch, swings, clamped, snapping}, duration,
                       t->Life());
}

Tweener Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution, bool local,
             const char* name) {
    if (!Present(t, name)) return {};
    detail::PathPlugin plugin;
    // The waypoints arrive by value and are moved along, so a caller that passes a temporary pays
    // for no copy of the list.
    plugin.points = std::move(waypoints);
    plugin.type = type;
    // Zero or negative resolutions are raised to 1.
    plugin.resolution = std::max(1, resolution);
    return MakeTweener(local ? LocalPosition(t) : Position(t), local ? SetLocalPosition(t) : SetPosition(t),
                       std::move(plugin), duration, t->Life());
}

}  // namespace

Tweener DOMove(Transform* transform, const Vector3& endValue, float duration, bool snapping) {
    if (!Present(transform, "DOMove")) return {};
    return MakeTweener(Position(transform), SetPosition(transform), detail::LinearPlugin<Vector3>{endValue, snapping},
                       duration, transform->Life());
}

// The false picks position() and SetPosition(); the DOLocalMove versions pass true for the local
// pair.
Tweener DOMoveX(Transform* t, float end, float d, bool snapping) {
    return MoveAxis(t, 0, end, d, snapping, false, "DOMoveX");
}
Tweener DOMoveY(Transform* t, float end, float d, bool snapping) {
    return MoveAxis(t, 1, end, d, snapping, false, "DOMoveY");
}
Tweener DOMoveZ(Transform* t, float end, float d, bool snapping) {
    return MoveAxis(t, 2, end, d, snapping, false, "DOMoveZ");
}

Tweener DOLocalMove(Transform* transform, const Vector3& endValue, float duration, bool snapping) {
    if (!Present(transform, "DOLocalMove")) return {};
    return MakeTweener(LocalPosition(transform), SetLocalPosition(transform),
                       detail::LinearPlugin<Vector3>{endValue, snapping}, duration, transform->Life());
}

Tweener DOLocalMoveX(Transform* t, float end, float d, bool snapping) {
    return MoveAxis(t, 0, end, d, snapping, true, "DOLocalMoveX");
}
Tweener DOLocalMoveY(Transform* t, float end, float d, bool snapping) {
    return MoveAxis(t, 1, end, d, snapping, true, "DOLocalMoveY");
}
Tweener DOLocalMoveZ(Transform* t, float end, float d, bool snapping) {
    return MoveAxis(t, 2, end, d, snapping, true, "DOLocalMoveZ");
}

// Scale exists here only in its local form, and no snapping is offered.
Tweener DOScale(Transform* transform, const Vector3& endValue, float duration) {
    if (!Present(transform, "DOScale")) return {};
    return MakeTweener(LocalScale(transform), SetLocalScale(transform), detail::LinearPlugin<Vector3>{endValue},
                       duration, transform->Life());
}

Tweener DOScale(Transform* transform, float endValue, float duration) {
    // Needs no check of its own, since the vector version tests the pointer. An end value of 0.5
    // becomes (0.5, 0.5, 0.5).
    return DOScale(transform, Vector3(endValue, endValue, endValue), duration);
}

Tweener DORotate(Transform* t, const Vector3& end, float d, RotateMode mode) {
    return Rotate(t, end, d, mode, false, "DORotate");
}

Tweener DOLocalRotate(Transform* t, const Vector3& end, float d, RotateMode mode) {
    return Rotate(t, end, d, mode, true, "DOLocalRotate");
}

Tweener DOPunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // Checked here rather than in Punch, which receives ready-made accessors and no shortcut name
    // to log.
    if (!Present(transform, "DOPunchScale")) return {};
    return Punch(transform, LocalScale(transform), SetLocalScale(transform), punch, duration, vibrato, elasticity,
                 false);
}

Tweener DOPunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato, float elasticity,
                        bool snapping) {
    if (!Present(transform, "DOPunchPosition")) return {};
    return Punch(transform, LocalPosition(transform), SetLocalPosition(transform), punch, duration, vibrato, elasticity,
                 snapping);
}

Tweener DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode, int resolution) {
    return Path(t, std::move(waypoints), duration, type, resolution, false, "DOPath");
}

Tweener DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode,
                    int resolution) {
    return Path(t, std::move(waypoints), duration, type, resolution, true, "DOLocalPath");
}

// Goes by target, so it accepts any Object and not just transforms; the count comes straight from
// DOTween::Kill.
int DOKill(const Object* target, bool complete) { return DOTween::Kill(target, complete); }

}  // namespace engine
