/*
 * Keeps the model's moving flag in step with the view through two handlers, added in Initialize
 * and removed on disposal or destruction.
 */
#include "hints/Runtime/Controllers/HintsController.h"

namespace Hints::Controllers {

HintsController::HintsController(engine::Ref<Views::HintView> hintView, std::shared_ptr<Models::HintsModel> hintsModel)
    : _hintsModel(std::move(hintsModel)), _hintView(std::move(hintView)) {}

// Covers a controller destroyed without Dispose, since the view's events were given this object's
// address.
HintsController::~HintsController() { Unsubscribe(); }

void HintsController::Initialize() {
    _hintView->BeginMove.Add(this, &HintsController::HandleBeginMove);
    _hintView->StopMove.Add(this, &HintsController::HandleStopMove);
}

void HintsController::Dispose() {
    Unsubscribe();
    DisposableWithCts::Dispose();
}

void HintsController::HandleBeginMove() { _hintsModel->IsMoving = true; }

void HintsController::HandleStopMove() { _hintsModel->IsMoving = false; }

void HintsController::Unsubscribe() {
    // Runs a second time when Dispose came before the destructor; a null view is skipped.
    if (Views::HintView* view = _hintView.get()) {
        view->BeginMove.Remove(this, &HintsController::HandleBeginMove);
        view->StopMove.Remove(this, &HintsController::HandleStopMove);
    }
}

}  // namespace Hints::Controllers
