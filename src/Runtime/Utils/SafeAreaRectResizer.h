#pragma once
// Keeps its panels inside the screen's safe area (away from notches and curved
// corners): when it wakes and every frame, a safe area other than the one last
// applied becomes every panel's anchors, as fractions of the screen. A screen of
// no size (not known yet) is ignored until it has one.
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace PizzaGame::Utils {

class SafeAreaRectResizer : public engine::MonoBehaviour {
public:
    void Awake() override { Refresh(); }
    void Update() override { Refresh(); }

    const engine::Rect& LastSafeAreaRect() const { return _lastSafeAreaRect; }

    // Scene data.
    engine::Rect _emulatedSafeAreaRect{132.0f, 63.0f, 2172.0f, 1062.0f};  // editor emulation only
    std::vector<engine::Ref<engine::RectTransform>> panels;
    bool emulateIPhoneX = false;  // editor emulation only

private:
    void Refresh();
    void ApplySafeArea(const engine::Rect& area, float screenWidth, float screenHeight);

    engine::Rect _lastSafeAreaRect{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace PizzaGame::Utils

ENGINE_TYPE(PizzaGame::Utils::SafeAreaRectResizer, "PizzaGame.Utils", "SafeAreaRectResizer");
