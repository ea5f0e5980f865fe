#pragma once
// The end canvas of the final stage, shown when the pizza is served: the back
// button (to the menu) and a screenshot button that the game leaves without a
// handler. The canvas is a camera canvas: EnableCanvas gives it the camera.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace PizzaGame::Views::FinalStage {

class VisualizationViewFinalStage : public engine::MonoBehaviour {
public:
    const engine::Ref<engine::Button>& TakeScreenShotButton() const { return _takeScreenShotButton; }

    // The canvas gets `camera` as its world camera and its object is shown.
    void EnableCanvas(engine::Camera* camera);
    // Re-parents `pizza` under the pizza mask (an authoring aid: nothing calls it).
    void SetPizzaParent(engine::Transform* pizza);
    // Moves the pizza mask to the end point's world position and turns it to the
    // point's rotation, together, over `duration` (nothing calls it).
    engine::Task<> MovePizzaToEndPoint(engine::CancellationToken token, float duration);

    // Scene data.
    engine::Ref<engine::Canvas> _endGameCanvas;
    engine::Ref<engine::Transform> _pizzaEndGamePoint;
    engine::Ref<engine::Button> _takeScreenShotButton;
    engine::Ref<engine::Transform> _pizzaMaskTransform;
    engine::Ref<engine::Button> BackButton;
};

}  // namespace PizzaGame::Views::FinalStage

ENGINE_TYPE(PizzaGame::Views::FinalStage::VisualizationViewFinalStage, "PizzaGame.Views.FinalStage",
            "VisualizationViewFinalStage");
