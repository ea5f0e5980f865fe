#pragma once
// The screen base of the parents' area: a panel that slides in and out over a
// dimming backdrop.
//
// Show activates the object, fades the backdrop to 1 and slides the content to
// its shown place; Hide fades the backdrop to 0 and slides the content to its
// hidden place (2048 units below by default), deactivating the object when the
// slide ends. Each fade and slide runs for its duration; the slide starts 0.1 s
// late. Show and Hide may be called in any state: each kills the running fade
// and slide (without completing them, so a killed hide never deactivates) and
// animates from the current alpha and position. The backdrop keeps blocking
// touches until the hide has ended.
//
// StartedToShow is raised at the start of every Show, StartedToHide at the start
// of every Hide.
#include <functional>

#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace PizzaGame::ParentalZone {

class BaseView : public engine::MonoBehaviour {
public:
    static constexpr float MoveDelay = 0.1f;  // seconds before the content starts to slide

    engine::Event<> StartedToShow;
    engine::Event<> StartedToHide;

    void Show();
    void Hide();

    // Kills the running fade and tweens the backdrop's alpha to endValue.
    void FadeScreen(float endValue, float duration);
    // Kills the running slide and slides the content to endPosition after the
    // move delay; onComplete (if any) runs when the slide ends.
    void MoveContent(const engine::Vector3& endPosition, float moveDuration, std::function<void()> onComplete = {});

    // Whether the screen's object is active (showing, shown or hiding).
    bool IsOpen() const;

    // Scene data.
    float _showDuration = 0.3f;
    float _hideDuration = 0.3f;
    engine::Vector3 _hidePosition{0.0f, -2048.0f, 0.0f};
    engine::Vector3 _showPosition{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::CanvasGroup> _fadeScreen;

    // The backdrop at 0 and the content at its hidden place, then Awakened.
    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void OnHide() = 0;
    virtual void Awakened() {}
    virtual void OnShow() = 0;

private:
    engine::Tweener _moveTween;
    engine::Tweener _fadeTween;
};

}  // namespace PizzaGame::ParentalZone

ENGINE_TYPE(PizzaGame::ParentalZone::BaseView, "PizzaGame.ParentalZone", "BaseView");
