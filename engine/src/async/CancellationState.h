#pragma once
// The state a cancellation source shares with its tokens and registrations.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"

namespace engine::detail {

struct CancellationState {
    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;
    ~CancellationState();

    static CancellationTokenRegistration Register(const std::shared_ptr<CancellationState>& self,
                                                  std::function<void()> callback);
    void Unregister(std::uint64_t id);
    void Cancel();
    void Dispose();

    std::atomic<bool> canceled{false};
    bool disposed = false;
    bool cancelling = false;  // inside Cancel's callback loop
    std::uint64_t nextId = 1;
    std::uint64_t cancelAfterSchedule = 0;  // the latest CancelAfter wins
    // Ordered by id, which is registration order.
    std::map<std::uint64_t, std::function<void()>> callbacks;
    // A linked source's registrations on its parents.
    std::vector<CancellationTokenRegistration> parents;
};

}  // namespace engine::detail
