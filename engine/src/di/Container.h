#pragma once
// The container behind every IObjectResolver. Private to engine/src/di.
//
// Where an instance lives: a singleton in the container that holds its
// registration (made with that container's resolver, so it sees only that
// container and its ancestors); a scoped instance in the container that resolves
// it; a transient nowhere (it is the caller's). The container keeps what it made
// for its disposal, newest last; a disposable transient is kept only when it is one
// of the container's own entry points.
//
// States: Building -> Built (initialized) -> Started (ticking) -> Disposing -> Disposed.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/Registration.h"

namespace engine {
class CancellationTokenSource;
}

namespace engine::detail {

class ResolverProxy;

class Container final : public IObjectResolver, public std::enable_shared_from_this<Container> {
public:
    static std::shared_ptr<Container> Create(std::shared_ptr<Container> parent,
                                             std::vector<std::shared_ptr<Registration>> registrations,
                                             std::vector<ContainerBuilder::BuildCallback> buildCallbacks);
    Container(std::shared_ptr<Container> parent, std::vector<std::shared_ptr<Registration>> registrations);
    ~Container() override;

    // Injects registered components, runs the build callbacks, makes the entry
    // points and initializes them. Disposes the container and rethrows on failure.
    void Build(std::vector<ContainerBuilder::BuildCallback> buildCallbacks);
    // Start, StartAsync, then ticking; once, and only once built.
    void StartEntryPoints();
    void Tick();
    void LateTick();

    void Dispose() override;
    bool IsDisposed() const override { return state_ >= State::Disposing; }

    Instance ResolveInstance(std::type_index type) override;
    std::shared_ptr<Container> Core() override { return shared_from_this(); }

private:
    enum class State { Building, Built, Started, Disposing, Disposed };

    struct EntryPoint {
        const Registration* registration;
        Instance instance;  // of the registered type
    };
    struct Kept {
        const Registration* registration;
        Instance instance;
    };

    void ThrowIfDisposed() const;
    // The instance of a registration of `owner` (this container or an ancestor), of the registered type.
    Instance Obtain(const Registration& registration, Container& owner);
    Instance Shared(const Registration& registration);
    Instance Make(const Registration& registration, bool keep);
    // Calls `call` on each entry point exposed as the interface, in registration order.
    template <class Interface, class Call>
    void ForEachEntry(Caster ContainerCasts::*cast, Call call);

    std::shared_ptr<Container> parent_;
    std::vector<std::shared_ptr<Registration>> registrations_;
    std::unordered_map<std::type_index, const Registration*> byType_;
    std::unordered_map<const Registration*, Instance> shared_;
    std::vector<Kept> disposables_;
    std::vector<EntryPoint> entryPoints_;
    std::shared_ptr<ResolverProxy> proxy_;
    std::unique_ptr<CancellationTokenSource> startCancellation_;
    State state_ = State::Building;
};

}  // namespace engine::detail
