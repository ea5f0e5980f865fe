#pragma once
// The backdrop of the ice-cream pizza: a Background with a third, top-down view
// with a plate, to which the moving part switches.
#include "Runtime/Views/Background.h"

namespace PizzaGame::Views {

class BackgroundAddition : public Background {
public:
    // Front and top-down views off, plate view on; from then on the plate view is
    // the moving part, so the bake and table moves move it.
    void EnableTopDownBackgroundWithPlate();
    // Moves the moving part to the plate (linear, `moveDuration` seconds).
    engine::Task<> MoveToPlateAsync(engine::CancellationToken token, float moveDuration);

    // Scene data.
    engine::Vector3 _moveToPlatePostion;  // world position of the moving part at the plate
    engine::Ref<engine::GameObject> _topDownStageBackgroundWithPlate;
};

}  // namespace PizzaGame::Views

ENGINE_TYPE(PizzaGame::Views::BackgroundAddition, "PizzaGame.Views", "BackgroundAddition");
