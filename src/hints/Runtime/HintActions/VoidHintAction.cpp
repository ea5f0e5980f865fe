/*
 * Runs a stored callback as a hint action.
 */
#include "hints/Runtime/HintActions/VoidHintAction.h"

namespace Hints::HintActions {

engine::Task<> VoidHintAction::ExecuteAsync(engine::CancellationToken /*token*/) {
    auto self = shared_from_this();
    // SetDelegate can store an empty function, and calling one would throw std::bad_function_call.
    if (_action) _action();
    co_return;
}

}  // namespace Hints::HintActions
