/*
 * Keeps one lane of repeating actions per timing and runs a lane when asked. An action returning
 * true stays for the next run; one that returns false or throws is dropped, and the exception is
 * logged so the others still run. New actions wait in a separate list until the next run of their
 * timing, and a reset empties all lanes.
 */
#include "engine/async/PlayerLoop.h"

#include <array>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

struct Lane {
    std::vector<PlayerLoop::Action> active;
    std::vector<PlayerLoop::Action> incoming;  // added since the lane last ran
    bool running = false;
};

struct LoopState {
    std::array<Lane, 3> lanes;
    std::uint64_t generation = 0;  // bumped by the reset
};

void Clear(LoopState& state) {
    ++state.generation;
    // Dropping an action can destroy coroutines whose destructors add actions; a
    // few rounds settle that.
    for (int round = 0; round < 8; ++round) {
        bool any = false;
        for (auto& lane : state.lanes) {
            lane.running = false;
            // Moved to locals so that the actions are destroyed while the lane's own lists are
            // already empty; whatever their destructors add lands there for the next round.
            auto active = std::move(lane.active);
            auto incoming = std::move(lane.incoming);
            lane.active.clear();
            lane.incoming.clear();
            any = any || !active.empty() || !incoming.empty();
        }
        if (!any) return;
    }
}

LoopState& State() {
    static LoopState& state = RuntimeReset::Keep<LoopState>([](LoopState& s) { Clear(s); });
    return state;
}

bool RunAction(PlayerLoop::Action& action) {
    try {
        return action();
    } catch (...) {
        Debug::LogException(std::current_exception());
        return false;
    }
}

}  // namespace

void PlayerLoop::Run(PlayerLoopTiming timing) {
    auto& state = State();
    auto& lane = state.lanes[static_cast<int>(timing)];
    if (lane.running) {
        Debug::LogError("PlayerLoop::Run: a timing cannot run inside its own run");
        return;
    }
    lane.running = true;
    const auto generation = state.generation;

    // Running from a local list lets actions add to the lane meanwhile. With A and B active and C
    // incoming, the order is A, B, C; if A adds D and B finishes, the next run is A, C, D.
    std::vector<Action> batch = std::move(lane.active);
    lane.active.clear();
    for (auto& action : lane.incoming) batch.push_back(std::move(action));
    lane.incoming.clear();

    std::vector<Action> survivors;
    survivors.reserve(batch.size());
    for (auto& action : batch) {
        // A finished action is destroyed right away, before the next one runs, not at the end of
        // the batch.
        if (RunAction(action))
            survivors.push_back(std::move(action));
        else
            action = nullptr;
    }
    lane.running = false;
    if (generation != state.generation) return;  // reset while running: drop the rest
    // Whatever was added during this run stays in `incoming`, behind the survivors.
    lane.active = std::move(survivors);
}

void PlayerLoop::AddAction(PlayerLoopTiming timing, Action action) {
    if (!action) return;
    State().lanes[static_cast<int>(timing)].incoming.push_back(std::move(action));
}

}  // namespace engine
