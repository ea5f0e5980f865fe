#pragma once
// HintsController: mirrors the hint view's moves into HintsModel::IsMoving (true
// from BeginMove, false from StopMove). An entry point of the hint scope.
#include <memory>

#include "engine/core/TypeRegistry.h"
#include "engine/di/Dependencies.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Ref.h"
#include "hints/Runtime/Models/HintsModel.h"
#include "hints/Runtime/Views/HintView.h"
#include "utility-library/Threading/DisposableWithCts.h"

namespace Hints::Controllers {

class HintsController : public OstrelCore::Utils::Threading::DisposableWithCts, public engine::IInitializable {
public:
    using Dependencies = engine::TypeList<engine::Ref<Views::HintView>, std::shared_ptr<Models::HintsModel>>;
    HintsController(engine::Ref<Views::HintView> hintView, std::shared_ptr<Models::HintsModel> hintsModel);
    ~HintsController() override;

    // Subscribes to the view's BeginMove and StopMove.
    void Initialize() override;
    // Unsubscribes, then disposes (a second call raises ObjectDisposedException).
    void Dispose() override;

private:
    void HandleBeginMove();
    void HandleStopMove();
    void Unsubscribe();

    std::shared_ptr<Models::HintsModel> _hintsModel;
    engine::Ref<Views::HintView> _hintView;
};

}  // namespace Hints::Controllers

ENGINE_TYPE(Hints::Controllers::HintsController, "Hints.Controllers", "HintsController");
