#pragma once
// The three-button choice panel: the dough shape of the dough stage (circle,
// square, flower) and, with the same buttons, the dough flavour of the ice
// cream's preparation stage. It fades and scales in and out; the stages bind the
// buttons (the panel adds no click handler of its own).
//
// The visible root is hidden when the panel starts, and ShowAsync activates it
// from inside its animation, so a panel shown right after it was made (before it
// started) still shows. While the application has no focus the three buttons are
// disabled and ignore touches.
#include <array>
#include <functional>

#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace PizzaGame::Views::DoughStage {

class PizzaSelectionPanel : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

    // Scales the root from 0 and activates it, fades the alpha to 1 over
    // _fadeDuration, then scales the root to its initial scale over
    // _showScaleDuration. Cancelling kills the animation where it stands.
    engine::Task<> ShowAsync(engine::CancellationToken token);
    // Scales the root to 0 over 2 × _hideScaleDuration while the alpha fades to 0
    // over _fadeDuration, then deactivates the root.
    engine::Task<> HideAsync(engine::CancellationToken token);

    // The three buttons in the order circle, square, flower.
    std::array<engine::Ref<engine::Button>, 3> Buttons() const { return {CircleButton, SquareButton, FlowerButton}; }
    // Adds to each button a click listener that calls `choose` with the button's
    // place: 0 circle, 1 square, 2 flower.
    void AddButtonListeners(const std::function<void(int)>& choose);
    // Removes every click listener a stage added to the three buttons.
    void RemoveButtonListeners();
    // Registers, under the panel's object name, a tap hint on one of the three
    // buttons picked at random.
    void AddTapHint(HInt::ProxyPizzaHintService& hints) const;

    // Queries.
    bool IsShown() const { return _root && _root->activeSelf(); }

    // Template data.
    engine::Ref<engine::CanvasGroup> _fade;
    engine::Ref<engine::GameObject> _root;
    float _showScaleDuration = 0.5f;
    float _fadeDuration = 0.3f;
    float _hideScaleDuration = 0.25f;
    engine::Ref<engine::Button> SquareButton;
    engine::Ref<engine::Button> FlowerButton;
    engine::Ref<engine::Button> CircleButton;

private:
    engine::Vector3 _initScale = engine::Vector3::one;
};

}  // namespace PizzaGame::Views::DoughStage

ENGINE_TYPE(PizzaGame::Views::DoughStage::PizzaSelectionPanel, "PizzaGame.Views.DoughStage", "PizzaSelectionPanel");
