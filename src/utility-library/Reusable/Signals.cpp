/*
 * Finds signals by hash and attaches listeners without arguments to them, through one shared hub
 * created on first use.
 */
#include "utility-library/Reusable/Signals.h"

namespace OstrelCore::Utils::Reusable {
namespace {

// Returns the owning pointer by reference so that ResetForTests can replace the hub; a reference
// taken from hub() earlier is invalid after that.
std::unique_ptr<SignalHub>& Hub() {
    static std::unique_ptr<SignalHub> hub = std::make_unique<SignalHub>();
    return hub;
}

}  // namespace

std::shared_ptr<ISignal> SignalHub::GetSignalByHash(std::string_view hash) const {
    for (const auto& entry : signals)
        if (entry.second->Hash() == hash) return entry.second;
    return nullptr;
}

// The cast gives null both for an unknown hash and for a signal of another type, so callers need
// one test.
std::shared_ptr<ASignal<>> SignalHub::SignalWithoutArguments(std::string_view hash) const {
    return std::dynamic_pointer_cast<ASignal<>>(GetSignalByHash(hash));
}

engine::EventHandle SignalHub::AddListenerToHash(std::string_view hash, std::function<void()> handler) {
    if (auto signal = SignalWithoutArguments(hash)) return signal->AddListener(std::move(handler));
    return {};
}

void SignalHub::RemoveListenerFromHash(std::string_view hash, const engine::EventHandle& handle) {
    if (auto signal = SignalWithoutArguments(hash)) signal->RemoveListener(handle);
}

SignalHub& Signals::hub() { return *Hub(); }

void Signals::ResetForTests() { Hub() = std::make_unique<SignalHub>(); }

}  // namespace OstrelCore::Utils::Reusable
