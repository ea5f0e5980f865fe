/*
 * Pure helpers over vectors: conversion between two and three components, copies with one
 * component replaced, and a sign and a power taken per component.
 */
#pragma once
#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace OstrelCore::Utils::Extensions::ExtensionVectors {

inline engine::Vector2 ToVector2(const engine::Vector3& xyz) { return {xyz.x, xyz.y}; }
inline engine::Vector2 GetVector2(const engine::Vector3& xyz) { return ToVector2(xyz); }
inline engine::Vector3 ToVector3(const engine::Vector2& xyz, float z) { return {xyz.x, xyz.y, z}; }

// The vector comes in by value, so the caller's own is unchanged and calls can be nested:
// WithX(WithY(v, 2), 1) replaces both components.
inline engine::Vector3 WithX(engine::Vector3 xyz, float x) {
    xyz.x = x;
    return xyz;
}
inline engine::Vector3 WithY(engine::Vector3 xyz, float y) {
    xyz.y = y;
    return xyz;
}
inline engine::Vector3 WithZ(engine::Vector3 xyz, float z) {
    xyz.z = z;
    return xyz;
}
inline engine::Vector2 WithX(engine::Vector2 xyz, float x) {
    xyz.x = x;
    return xyz;
}
inline engine::Vector2 WithY(engine::Vector2 xyz, float y) {
    xyz.y = y;
    return xyz;
}

// Per component 1 when it is >= 0 (negative zero too), else -1.
inline engine::Vector3 GetSignedVectorOne(const engine::Vector3& xyz) {
    // (-2, 0, 3) gives (-1, 1, 1), so no result is ever 0. NaN fails the comparison and gives -1.
    auto sign = [](float c) { return c >= 0.0f ? 1.0f : -1.0f; };
    return {sign(xyz.x), sign(xyz.y), sign(xyz.z)};
}

// A negative component with a fractional power gives NaN, as std::pow does: (-4, 4, 9) to the
// power 0.5 is (NaN, 2, 3).
inline engine::Vector3 Pow(const engine::Vector3& xyz, float power) {
    return {std::pow(xyz.x, power), std::pow(xyz.y, power), std::pow(xyz.z, power)};
}

}  // namespace OstrelCore::Utils::Extensions::ExtensionVectors
