/*
 * Makes, shares and disposes the services of one container. Create gives a new container its
 * resolver proxy and runs Build, which injects components, runs the callbacks and makes the entry
 * points; StartEntryPoints and the ticks follow, gated by state_. A lookup goes from
 * ResolveInstance up the parents to a registration, then through Obtain, which picks the container
 * that keeps the instance, to Make, which runs the create function. Make records disposable
 * results in disposables_, which Dispose empties in reverse. Exceptions from making a service
 * reach the caller, while those from lifecycle calls are logged.
 */
#include "Container.h"

#include <algorithm>
#include <string>
#include <utility>

#include "EntryPointDispatcher.h"
#include "TypeName.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/di/ContainerException.h"

namespace engine::detail {

// The resolver that services get: it reaches the container only while the
// container exists, so holding it never keeps the container alive.
class ResolverProxy final : public IObjectResolver {
public:
    explicit ResolverProxy(std::weak_ptr<Container> container) : container_(std::move(container)) {}

    void Dispose() override {
        // The locked pointer keeps the container alive through the call, even when a service being
        // disposed held the last other reference to it.
        if (auto container = container_.lock()) container->Dispose();
    }
    bool IsDisposed() const override {
        auto container = container_.lock();
        return !container || container->IsDisposed();
    }

private:
    Instance ResolveInstance(std::type_index type) override {
        auto container = container_.lock();
        if (!container) throw ObjectDisposedException("ObjectResolver");
        return container->ResolveInstance(type);
    }
    std::shared_ptr<Container> Core() override { return container_.lock(); }

    std::weak_ptr<Container> container_;
};

namespace {

// The registrations being made right now, innermost last, for cycles and messages.
struct Making {
    const Container* container;
    const Registration* registration;
};
// One list for all containers, because a chain of dependencies can cross from a child container
// into its parent.
std::vector<Making>& MakingStack() {
    // Never destroyed: see Application::Shutdown.
    static std::vector<Making>& stack = *new std::vector<Making>();
    return stack;
}

class MakingGuard {
public:
    // Looks for the same registration of the same container among those in the making. With X, A
    // and B on the stack and A asked for again, the search stops at A, so the message reads A -> B
    // -> A and leaves X out. It throws before pushing, and a guard whose constructor throws gets
    // no destructor call, so pushes and pops stay balanced.
    MakingGuard(const Container* container, const Registration* registration) {
        auto& stack = MakingStack();
        auto found = std::find_if(stack.begin(), stack.end(), [&](const Making& m) {
            return m.container == container && m.registration == registration;
        });
        if (found != stack.end()) {
            std::string path;
            for (auto it = found; it != stack.end(); ++it) path += TypeName(it->registration->type) + " -> ";
            throw ContainerException("Circular dependency: " + path + TypeName(registration->type));
        }
        stack.push_back(Making{container, registration});
    }
    ~MakingGuard() { MakingStack().pop_back(); }
    MakingGuard(const MakingGuard&) = delete;
    MakingGuard& operator=(const MakingGuard&) = delete;
};

[[noreturn]] void ThrowNotRegistered(std::type_index type) {
    std::string message = "No registration for type '" + TypeName(type) + "'";
    // The innermost entry is the service whose creation asked for the type; with nothing in the
    // making there is no one to name.
    if (!MakingStack().empty()) message += ", needed by '" + TypeName(MakingStack().back().registration->type) + "'";
    throw ContainerException(message);
}

void LogCurrentException() {
    Debug::LogException(std::current_exception());
}

// The registration takes part in a phase: it implements the interface and is exposed as it.
template <class Interface>
bool Takes(const Registration& registration, Caster ContainerCasts::*cast) {
    return registration.casts.*cast && registration.Exposes(typeid(Interface));
}

bool IsEntryPoint(const Registration& r) {
    return Takes<IInitializable>(r, &ContainerCasts::initializable) ||
           Takes<IPostInitializable>(r, &ContainerCasts::postInitializable) ||
           Takes<IStartable>(r, &ContainerCasts::startable) ||
           Takes<IAsyncStartable>(r, &ContainerCasts::asyncStartable) ||
           Takes<ITickable>(r, &ContainerCasts::tickable) || Takes<ILateTickable>(r, &ContainerCasts::lateTickable);
}

}  // namespace

std::shared_ptr<Container> Container::Create(std::shared_ptr<Container> parent,
                                             std::vector<std::shared_ptr<Registration>> registrations,
                                             std::vector<ContainerBuilder::BuildCallback> buildCallbacks) {
    auto container = std::make_shared<Container>(std::move(parent), std::move(registrations));
    // The proxy holds a weak pointer, so it can be made only once a shared_ptr owns the container,
    // and it must exist before Build, where services may already ask for IObjectResolver.
    container->proxy_ = std::make_shared<ResolverProxy>(container);
    container->Build(std::move(buildCallbacks));
    return container;
}

Container::Container(std::shared_ptr<Container> parent, std::vector<std::shared_ptr<Registration>> registrations)
    : parent_(std::move(parent)), registrations_(std::move(registrations)) {
    for (const auto& registration : registrations_) {
        registration->sealed = true;
        if (!registration->explicitExposure) registration->Expose(registration->type, registration->self);
        // A later registration replaces an earlier one: when two expose the same type, resolving
        // gives the second. Both stay in registrations_, so both can still be entry points.
        for (const Exposure& exposure : registration->exposures) byType_[exposure.type] = registration.get();
    }
}

Container::~Container() {
    Dispose();
}

void Container::Build(std::vector<ContainerBuilder::BuildCallback> buildCallbacks) {
    try {
        for (const auto& registration : registrations_) {
            if (registration->kind != RegistrationKind::Component || !registration->instance.IsAlive()) continue;
            Inject(static_cast<Component*>(registration->casts.component(registration->instance.pointer)));
        }
        for (auto& callback : buildCallbacks) callback(*this);
        for (const auto& registration : registrations_) {
            const Registration& r = *registration;
            if (!IsEntryPoint(r)) continue;
            // A transient entry point is held by the container alone, so it is kept for disposal.
            bool transient = r.lifetime == Lifetime::Transient && r.kind != RegistrationKind::Instance &&
                             r.kind != RegistrationKind::Component;
            entryPoints_.push_back(EntryPoint{&r, transient ? Make(r, true) : Obtain(r, *this)});
        }
    } catch (...) {
        Dispose();
        throw;
    }
    // Set before the calls, because an Initialize may dispose the container and a later assignment
    // would undo that state. A failing Initialize is logged and does not fail the build.
    state_ = State::Built;
    ForEachEntry<IInitializable>(&ContainerCasts::initializable, [](IInitializable& e) { e.Initialize(); });
    ForEachEntry<IPostInitializable>(&ContainerCasts::postInitializable,
                                     [](IPostInitializable& e) { e.PostInitialize(); });
}

void Container::StartEntryPoints() {
    if (state_ != State::Built) return;
    // Changed first, so a Start that calls back here does nothing.
    state_ = State::Started;
    ForEachEntry<IStartable>(&ContainerCasts::startable, [](IStartable& e) { e.Start(); });
    bool anyAsync = std::any_of(entryPoints_.begin(), entryPoints_.end(), [](const EntryPoint& e) {
        return Takes<IAsyncStartable>(*e.registration, &ContainerCasts::asyncStartable);
    });
    if (anyAsync && !IsDisposed()) {
        startCancellation_ = std::make_unique<CancellationTokenSource>();
        CancellationToken token = startCancellation_->Token();
        ForEachEntry<IAsyncStartable>(&ContainerCasts::asyncStartable,
                                      [&token](IAsyncStartable& e) { e.StartAsync(token).Forget(); });
    }
    bool anyTick = std::any_of(entryPoints_.begin(), entryPoints_.end(), [](const EntryPoint& e) {
        return Takes<ITickable>(*e.registration, &ContainerCasts::tickable) ||
               Takes<ILateTickable>(*e.registration, &ContainerCasts::lateTickable);
    });
    // A Start that disposed the container has already had it removed from the dispatcher; adding
    // it now would leave an entry behind.
    if (anyTick && !IsDisposed()) EntryPointDispatcher::Add(shared_from_this());
}

void Container::Tick() {
    // The dispatcher works from a snapshot, so a container disposed earlier in the same round can
    // still arrive here.
    if (state_ != State::Started) return;
    ForEachEntry<ITickable>(&ContainerCasts::tickable, [](ITickable& e) { e.Tick(); });
}

void Container::LateTick() {
    if (state_ != State::Started) return;
    ForEachEntry<ILateTickable>(&ContainerCasts::lateTickable, [](ILateTickable& e) { e.LateTick(); });
}

template <class Interface, class Call>
void Container::ForEachEntry(Caster ContainerCasts::*cast, Call call) {
    // By index: an entry point may dispose the container, which empties the list.
    for (std::size_t i = 0; i < entryPoints_.size() && !IsDisposed(); ++i) {
        EntryPoint entry = entryPoints_[i];  // keeps the service alive during the call
        if (!Takes<Interface>(*entry.registration, cast) || !entry.instance.IsAlive()) continue;
        try {
            call(*static_cast<Interface*>((entry.registration->casts.*cast)(entry.instance.pointer)));
        } catch (...) {
            LogCurrentException();
        }
    }
}

void Container::Dispose() {
    if (state_ == State::Disposed) return;
    bool outermost = state_ != State::Disposing;
    if (outermost) {
        state_ = State::Disposing;
        // Ticks and pending async starts are stopped first, while the services they use have not
        // been disposed yet.
        EntryPointDispatcher::Remove(this);
        if (startCancellation_) {
            try {
                startCancellation_->Cancel();
            } catch (...) {
                LogCurrentException();
            }
        }
    }
    // Newest first; each is taken off the list before its Dispose runs, so it is
    // disposed once. A Dispose that disposes this container again (a service that
    // disposes the resolver it was given) disposes the remaining ones right there,
    // in the same order, and the outer call finds nothing left.
    while (!disposables_.empty()) {
        Kept kept = std::move(disposables_.back());
        disposables_.pop_back();
        if (!kept.instance.IsAlive()) continue;
        try {
            static_cast<IDisposable*>(kept.registration->casts.disposable(kept.instance.pointer))->Dispose();
        } catch (...) {
            LogCurrentException();
        }
    }
    // Only the outermost call lets go of the services: an inner one runs inside a
    // service's Dispose, which must not lose its object.
    if (!outermost) return;
    // Moved into locals first, so a destructor that reaches back into the container finds empty
    // lists instead of ones being cleared.
    auto entryPoints = std::move(entryPoints_);
    auto shared = std::move(shared_);
    entryPoints.clear();
    shared.clear();
    if (startCancellation_) startCancellation_->Dispose();
    state_ = State::Disposed;
}

void Container::ThrowIfDisposed() const {
    if (IsDisposed()) throw ObjectDisposedException("ObjectResolver");
}

Instance Container::ResolveInstance(std::type_index type) {
    ThrowIfDisposed();
    // Answered by this container's own proxy before any lookup, so a child hands out its own
    // resolver and not its parent's.
    if (type == std::type_index(typeid(IObjectResolver))) {
        Instance self;
        self.pointer = static_cast<IObjectResolver*>(proxy_.get());
        self.owner = proxy_;
        return self;
    }
    // The nearest registration wins, so a child's hides its parent's. A disposed container met on
    // the way up makes the lookup throw, even if the child is still alive.
    for (Container* container = this; container; container = container->parent_.get()) {
        container->ThrowIfDisposed();
        auto found = container->byType_.find(type);
        if (found == container->byType_.end()) continue;
        const Registration& registration = *found->second;
        Instance instance = Obtain(registration, *container);
        // The type was found through an exposure, so a caster exists. Only the returned copy
        // changes; the shared instance keeps its pointer of the registered type.
        instance.pointer = registration.CastFor(type)(instance.pointer);
        return instance;
    }
    ThrowNotRegistered(type);
}

// Runs on the container that resolves. When a child resolves a registration of its parent, a
// singleton is made by the parent and kept in the parent's shared_, while a scoped one is made and
// kept by the child, so two children get two instances.
Instance Container::Obtain(const Registration& registration, Container& owner) {
    if (registration.kind == RegistrationKind::Instance || registration.kind == RegistrationKind::Component)
        return registration.instance;
    switch (registration.lifetime) {
        case Lifetime::Singleton: return owner.Shared(registration);
        case Lifetime::Scoped: return Shared(registration);
        case Lifetime::Transient: break;
    }
    return Make(registration, false);  // a transient is the caller's
}

// An instance is stored only after Make succeeds, so a create that throws is tried again at the
// next call. Make may add other services to shared_, so the iterator of the search is not used
// after it.
Instance Container::Shared(const Registration& registration) {
    auto found = shared_.find(&registration);
    if (found != shared_.end()) return found->second;
    Instance made = Make(registration, true);
    shared_.emplace(&registration, made);
    return made;
}

Instance Container::Make(const Registration& registration, bool keep) {
    MakingGuard guard(this, &registration);
    Instance made = registration.create(*this, registration);
    // New dependencies are made inside create and so are recorded before the service that needs
    // them. If A needs a new B, the list holds B, then A, and Dispose takes A first, while B still
    // works.
    if (keep && registration.casts.disposable) disposables_.push_back(Kept{&registration, made});
    return made;
}

}  // namespace engine::detail
