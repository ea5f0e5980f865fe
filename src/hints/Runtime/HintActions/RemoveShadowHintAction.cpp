/*
 * Drops the hand's shadow without waiting, so the token is not used.
 */
#include "hints/Runtime/HintActions/RemoveShadowHintAction.h"

namespace Hints::HintActions {

engine::Task<> RemoveShadowHintAction::ExecuteAsync(engine::CancellationToken /*token*/) {
    _view->RemoveShadow();
    co_return;
}

}  // namespace Hints::HintActions
