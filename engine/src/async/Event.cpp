/*
 * Hands out handler ids from 1 upward, atomically, without repeats.
 */
#include "engine/async/Event.h"

#include <atomic>

namespace engine {

std::uint64_t NextHandlerId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace engine
