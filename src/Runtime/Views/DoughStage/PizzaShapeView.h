#pragma once
// The dough of one shape on the table: its pictures from unrolled to fully
// rolled, and the box collider that marks where rolling counts, resized with
// each picture (the area grows with the dough). The dough stage makes it from
// the first template of its bundle whose PizzaShapeType is the chosen shape.
#include <string>
#include <vector>

#include "Runtime/Configs/PizzaShape.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::DoughStage {

class PizzaShapeView : public engine::MonoBehaviour {
public:
    // Shows the first roll picture; finishes at once.
    engine::Task<> PlayAppearAnimationAsync(engine::CancellationToken token);
    int RollStagesCount() const { return static_cast<int>(_rollStages.size()); }
    // Shows roll picture `index` only and gives the border collider that
    // picture's size. An index outside the pictures or the sizes raises
    // ArgumentOutOfRangeException and changes nothing.
    void ShowRollStageByIndex(int index);
    // Moves the dough to world x _bounceXPostion over _bounceDuration, then to
    // _hideXPosition over _moveOutDuration (default ease).
    engine::Task<> HideSync(engine::CancellationToken token);

    // Queries: the roll picture shown (-1 when none is).
    int ShownRollStage() const;

    // Template data.
    std::vector<engine::Vector2> _borderSizes;                 // the border collider's size per roll picture
    std::vector<engine::Ref<engine::GameObject>> _rollStages;  // unrolled first, fully rolled last
    float _bounceDuration = 0.3f;
    float _hideXPosition = 25.0f;
    float _bounceXPostion = -2.0f;
    float _moveOutDuration = 0.8f;
    std::string AdditionalTypeData;                      // handed to GameModel (the animal's name on the animal pizza)
    engine::Ref<engine::BoxCollider2D> BordersCollider;  // the area in which rolling counts
    Configs::PizzaShape PizzaShapeType = Configs::PizzaShape::Circle;
};

}  // namespace PizzaGame::Views::DoughStage

ENGINE_TYPE(PizzaGame::Views::DoughStage::PizzaShapeView, "PizzaGame.Views.DoughStage", "PizzaShapeView");
