#include "engine/async/UnobservedFaults.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

UnobservedFaults::Handler& CurrentHandler() {
    static UnobservedFaults::Handler& handler = RuntimeReset::Keep<UnobservedFaults::Handler>();
    return handler;
}

}  // namespace

void UnobservedFaults::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

void UnobservedFaults::Report(std::exception_ptr error) {
    if (!error) return;
    // Copied so that a handler replacing itself does not destroy the running callable.
    Handler handler = CurrentHandler();
    if (handler)
        handler(error);
    else
        Debug::LogException(error);
}

}  // namespace engine
