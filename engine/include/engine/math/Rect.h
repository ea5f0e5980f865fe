#pragma once
// An axis-aligned 2D rectangle: position (x, y) of its minimum corner, and its
// width and height. Screen and UI rectangles; y grows upwards.
//
// Setting an edge (SetXMin, SetXMax, SetYMin, SetYMax, SetMin, SetMax) moves only
// that edge: the opposite edge stays and the size follows. Setting the position
// or the centre moves the whole rectangle. A negative width or height is kept as
// given (xMin is then above xMax). Contains counts the minimum edges in and the
// maximum edges out, so rectangles that tile a plane claim each point once.
// == compares exactly.
#include <iosfwd>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr void SetPosition(const Vector2& value) {
        x = value.x;
        y = value.y;
    }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr void SetSize(const Vector2& value) {
        width = value.x;
        height = value.y;
    }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr void SetCenter(const Vector2& value) {
        x = value.x - width / 2.0f;
        y = value.y - height / 2.0f;
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr void SetXMin(float value) {
        float oldXMax = xMax();
        x = value;
        width = oldXMax - x;
    }
    constexpr void SetYMin(float value) {
        float oldYMax = yMax();
        y = value;
        height = oldYMax - y;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr void SetMin(const Vector2& value) {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    constexpr void SetMax(const Vector2& value) {
        SetXMax(value.x);
        SetYMax(value.y);
    }

    // xMin <= p.x < xMax and yMin <= p.y < yMax.
    constexpr bool Contains(const Vector2& point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // The z of the point is ignored.
    constexpr bool Contains(const Vector3& point) const { return Contains(Vector2(point.x, point.y)); }
    // With allowInverse, a negative width or height spans from xMax to xMin instead.
    bool Contains(const Vector3& point, bool allowInverse) const;
    // True when the interiors share some area; rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    // With allowInverse, negative sizes are first turned round.
    bool Overlaps(const Rect& other, bool allowInverse) const;

    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

// Prints "(x:..., y:..., width:..., height:...)".
std::ostream& operator<<(std::ostream& out, const Rect& r);

}  // namespace engine
