#pragma once
// The final stage's button canvas: the next button (first panel to second), the
// bake button, and the end panel with its repeat and next-level buttons. The end
// panel's backdrop starts hidden and transparent; showing it fades it to 0.3 and
// lets the two buttons grow back from a smaller size.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace PizzaGame::Views::FinalStage {

class CanvasForBakeButton : public engine::MonoBehaviour {
public:
    static constexpr float EndGamePanelAlpha = 0.3f;

    const engine::Ref<engine::Button>& NextButton() const { return _nextButton; }
    const engine::Ref<engine::Button>& NextLevelButton() const { return _nextLevelButton; }
    const engine::Ref<engine::Button>& BakeButton() const { return _bakeButton; }
    const engine::Ref<engine::Button>& RepeatButton() const { return _repeatButton; }

    // Shows the end panel: its backdrop on, the next-level and repeat buttons
    // shrunk by _scaleRatio, the backdrop faded to 0.3 over _fadeDuration
    // (awaited), then both buttons scaled back over _scaleDuration (not awaited).
    engine::Task<> ShowEndGamePanelAsync(engine::CancellationToken token);
    // `scale` = the button's local scale; the button shrinks to scale × (1 − _scaleRatio).
    void ScaleButton(engine::Button& button, engine::Vector3& scale) const;

    // Queries.
    bool EndGamePanelShown() const { return _endGamePanel && _endGamePanel->gameObject()->activeInHierarchy(); }

    // Scene data.
    engine::Ref<engine::Button> _nextLevelButton;
    engine::Ref<engine::Button> _repeatButton;
    float _fadeDuration = 0.0f;   // seconds
    float _scaleDuration = 0.0f;  // seconds
    float _scaleRatio = 0.0f;     // fraction of the scale the buttons start smaller by
    engine::Ref<engine::Button> _bakeButton;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Canvas> _canvas;  // the canvas itself; only a reference
    engine::Ref<engine::Image> _endGamePanel;
};

}  // namespace PizzaGame::Views::FinalStage

ENGINE_TYPE(PizzaGame::Views::FinalStage::CanvasForBakeButton, "PizzaGame.Views.FinalStage", "CanvasForBakeButton");
