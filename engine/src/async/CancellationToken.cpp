#include "engine/async/CancellationToken.h"

#include <utility>

#include "CancellationState.h"
#include "engine/core/Exceptions.h"

namespace engine {
namespace detail {

CancellationState::~CancellationState() {
    for (auto& parent : parents) parent.Dispose();
}

CancellationTokenRegistration CancellationState::Register(const std::shared_ptr<CancellationState>& self,
                                                          std::function<void()> callback) {
    if (self->canceled) {
        callback();
        return {};
    }
    if (self->disposed) return {};
    const std::uint64_t id = self->nextId++;
    self->callbacks.emplace(id, std::move(callback));
    return CancellationTokenRegistration(self, id);
}

void CancellationState::Unregister(std::uint64_t id) {
    auto it = callbacks.find(id);
    if (it == callbacks.end()) return;
    auto callback = std::move(it->second);  // destroyed after the map is consistent again
    callbacks.erase(it);
}

void CancellationState::Cancel() {
    if (canceled) return;
    canceled = true;
    cancelling = true;
    std::exception_ptr first;
    // One at a time, so that a callback disposing a later registration stops it.
    while (!callbacks.empty()) {
        auto it = callbacks.begin();
        auto callback = std::move(it->second);
        callbacks.erase(it);
        try {
            callback();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    cancelling = false;
    auto links = std::move(parents);
    for (auto& parent : links) parent.Dispose();
    if (first) std::rethrow_exception(first);
}

void CancellationState::Dispose() {
    if (disposed) return;
    disposed = true;
    // Disposing from inside a callback of a running Cancel lets that Cancel run
    // the remaining callbacks: a waiter registered before the cancel still hears it.
    if (cancelling) return;
    auto dropped = std::move(callbacks);
    callbacks.clear();
    auto links = std::move(parents);
    for (auto& parent : links) parent.Dispose();
}

}  // namespace detail

void CancellationTokenRegistration::Dispose() {
    if (auto state = state_.lock()) state->Unregister(id_);
    state_.reset();
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->canceled; }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    return detail::CancellationState::Register(state_, std::move(callback));
}

}  // namespace engine
