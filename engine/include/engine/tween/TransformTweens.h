#pragma once
// Tween shortcuts of a Transform: moves, scales, rotations, punches and paths.
// Each tween's target is the transform: it is found by DOTween::Kill(transform)
// and killed, without a write, once the transform is destroyed. A null
// transform logs an error and gives a dead handle.
//
// World-space shortcuts (DOMove, DORotate, DOPath) read and write the world
// values; the Local ones the values relative to the parent. `snapping` rounds
// every written component to a whole number.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

enum class RotateMode {
    Fast,           // the shortest way to the end angles (at most 180° per axis)
    FastBeyond360,  // the whole difference between the start and the end angles
    WorldAxisAdd,   // adds the angles about the world axes to the start rotation
    LocalAxisAdd,   // adds the angles about the object's own axes
};

enum class PathType {
    Linear,  // straight segments between the waypoints
    // A uniform Catmull-Rom curve through the waypoints. Before the first waypoint
    // stands the second one; after the last, the last plus its final step.
    CatmullRom,
};

// Accepted for the callers' sake; paths only move, they never turn the object.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

Tweener DOMove(Transform* transform, const Vector3& endValue, float duration, bool snapping = false);
Tweener DOMoveX(Transform* transform, float endValue, float duration, bool snapping = false);
Tweener DOMoveY(Transform* transform, float endValue, float duration, bool snapping = false);
Tweener DOMoveZ(Transform* transform, float endValue, float duration, bool snapping = false);
Tweener DOLocalMove(Transform* transform, const Vector3& endValue, float duration, bool snapping = false);
Tweener DOLocalMoveX(Transform* transform, float endValue, float duration, bool snapping = false);
Tweener DOLocalMoveY(Transform* transform, float endValue, float duration, bool snapping = false);
Tweener DOLocalMoveZ(Transform* transform, float endValue, float duration, bool snapping = false);

// Local scale.
Tweener DOScale(Transform* transform, const Vector3& endValue, float duration);
Tweener DOScale(Transform* transform, float endValue, float duration);

// To the Euler angles `endValue` (degrees); in the Add modes, by those angles.
Tweener DORotate(Transform* transform, const Vector3& endValue, float duration, RotateMode mode = RotateMode::Fast);
Tweener DOLocalRotate(Transform* transform, const Vector3& endValue, float duration,
                      RotateMode mode = RotateMode::Fast);

// A punch: a swing by `punch` from the start value that decays back to exactly
// the start value at the end. `vibrato` is swings per second (at least one
// swing); `elasticity` (0 to 1) is how far each backswing goes past the start,
// as a fraction of the swing before it. The tween's ease reshapes its time.
Tweener DOPunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
// Punches the local position.
Tweener DOPunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f, bool snapping = false);

// Moves through the waypoints at constant speed along the path's length. The
// path starts at the position the transform has when the tween starts, unless
// there are two or more waypoints and the first already equals it (==). The
// length is measured by sampling each segment at `resolution` steps (at least
// 1). With SetRelative the waypoints are offsets from the start.
Tweener DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
               PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D, int resolution = 10);
Tweener DOLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                    PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D, int resolution = 10);

// DOTween::Kill(target, complete): the tweens of a component or object.
int DOKill(const Object* target, bool complete = false);

}  // namespace engine
