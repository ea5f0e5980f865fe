#pragma once
// A dialog of the rate-bonus module: a panel that rises from below the screen
// onto its place while a dimming backdrop fades in, and sinks back while the
// backdrop fades out. Show and Hide start their sequence and return at once;
// subclasses follow it through six hooks.
//
// Show: OnShowStart, panel on, backdrop blocks touches, backdrop fades to 1 over
// _showDuration, panel moves to _showPosition over _showDuration after 0.1 s,
// then OnShowEnd. Hide: OnHideStart, backdrop stops blocking, fades to 0 over
// _hideDuration, panel moves to _hidePosition after 0.1 s and is switched off
// when the move completes, then OnHideEnd. Each starts from the current alpha
// and position and kills the other's tweens; a killed sequence runs no end hook
// (and a killed hide does not switch the panel off). Main thread only.
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace MoreAppsRateBonus {

class BaseSimplePopup : public engine::MonoBehaviour {
public:
    static constexpr float MoveDelay = 0.1f;

    void Show();
    void Hide();

    // Scene data; the panel and the backdrop are required.
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::CanvasGroup> _fadeScreen;
    engine::Vector3 _hidePosition{0, -2048, 0};
    engine::Vector3 _showPosition{0, 0, 0};
    float _showDuration = 0.3f;
    float _hideDuration = 0.3f;

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnAwakened() {}
    virtual void OnDestroyed() {}
    virtual void OnShowStart() {}
    virtual void OnShowEnd() {}
    virtual void OnHideStart() {}
    virtual void OnHideEnd() {}

private:
    engine::Task<> ShowAsync(engine::CancellationToken token);
    engine::Task<> HideAsync(engine::CancellationToken token);
    void Fade(float to, float duration);
    engine::Tween Move(const engine::Vector3& to, float duration, std::function<void()> onComplete);

    engine::Tween _fadeTweener;
    engine::Tween _moveTweener;
};

// "No connection": an OK and a close button that both hide it.
class ConnectionErrorPopup : public BaseSimplePopup {
public:
    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::Button> _closeButton;

protected:
    void OnAwakened() override;
    void OnDestroyed() override;
};

}  // namespace MoreAppsRateBonus

ENGINE_TYPE(MoreAppsRateBonus::BaseSimplePopup, "MoreAppsRateBonus", "BaseSimplePopup");
ENGINE_TYPE(MoreAppsRateBonus::ConnectionErrorPopup, "MoreAppsRateBonus", "ConnectionErrorPopup");
