#pragma once
// A 2D vector or point of integers (grid cells, integer ranges). Equality is
// exact. A default vector is (0, 0). Header only.
namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
};

}  // namespace engine
