/*
 * Applies the stored order to the hand without waiting, so the token is not used.
 */
#include "hints/Runtime/HintActions/SetSortingHintAction.h"

namespace Hints::HintActions {

engine::Task<> SetSortingHintAction::ExecuteAsync(engine::CancellationToken /*token*/) {
    _view->SetSorting(_sortingOrder);
    co_return;
}

}  // namespace Hints::HintActions
