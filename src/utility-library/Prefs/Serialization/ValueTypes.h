#pragma once
// The fixed-size geometric and colour values that a DynamicValue can hold: the
// engine's own math types, so that record fields of those types convert as
// they are. The codecs write their float fields in declaration order.
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace OstrelCore::Utils::Prefs::Serialization {

using Vector2 = engine::Vector2;
using Vector3 = engine::Vector3;
using Vector4 = engine::Vector4;
using Color = engine::Color;  // components nominally 0 to 1
using Color32 = engine::Color32;
using Rect = engine::Rect;
using Quaternion = engine::Quaternion;
using Bounds = engine::Bounds;  // centre and extents (half the size)

static_assert(sizeof(Vector2) == 8 && sizeof(Vector3) == 12 && sizeof(Vector4) == 16 && sizeof(Color) == 16 &&
                  sizeof(Color32) == 4 && sizeof(Rect) == 16 && sizeof(Quaternion) == 16 && sizeof(Bounds) == 24,
              "the codecs copy these values as packed floats and bytes");

}  // namespace OstrelCore::Utils::Prefs::Serialization
