/*
 * Ties a container to the life of a scope in the scene: Awake builds it, Start starts its entry
 * points, and OnDestroy or the destructor disposes it. Build takes whatever was queued, makes sure
 * the parent scope has a container, then lets Configure and the queued installers fill a builder.
 * The queue is shared by all scopes, and an EnqueueGuard withdraws its entry if no scope has taken
 * it yet.
 */
#include "engine/di/LifetimeScope.h"

#include <algorithm>
#include <vector>

#include "Container.h"
#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"
#include "engine/di/ContainerException.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace detail {

// One thing queued for the next scope: a parent or an installer.
struct QueuedForScope {
    Ref<LifetimeScope> parent;
    bool isParent = false;
    LifetimeScope::Installer installer;
};

}  // namespace detail

namespace {

using detail::QueuedForScope;

std::vector<std::shared_ptr<QueuedForScope>>& Queue() {
    static auto& queue = RuntimeReset::Keep<std::vector<std::shared_ptr<QueuedForScope>>>();
    return queue;
}

std::string ScopeName(const LifetimeScope& scope) {
    return scope.gameObject() ? scope.gameObject()->name : scope.name;
}

}  // namespace

LifetimeScope::EnqueueGuard::EnqueueGuard(std::shared_ptr<detail::QueuedForScope> entry) : entry_(std::move(entry)) {}

// Moving empties the other guard's pointer, so only one guard withdraws the entry.
LifetimeScope::EnqueueGuard::EnqueueGuard(EnqueueGuard&& other) noexcept : entry_(std::move(other.entry_)) {}

LifetimeScope::EnqueueGuard& LifetimeScope::EnqueueGuard::operator=(EnqueueGuard&& other) noexcept {
    if (this != &other) {
        Dispose();
        entry_ = std::move(other.entry_);
    }
    return *this;
}

LifetimeScope::EnqueueGuard::~EnqueueGuard() {
    Dispose();
}

void LifetimeScope::EnqueueGuard::Dispose() {
    if (!entry_) return;
    // Finds the entry by identity. If a scope has already taken the queue, there is nothing to
    // erase and that scope still uses the entry.
    std::erase(Queue(), entry_);
    entry_.reset();
}

LifetimeScope::EnqueueGuard LifetimeScope::EnqueueParent(Ref<LifetimeScope> parent) {
    if (!parent) throw ArgumentNullException("parent");
    auto entry = std::make_shared<QueuedForScope>();
    entry->parent = std::move(parent);
    entry->isParent = true;
    Queue().push_back(entry);
    return EnqueueGuard(entry);
}

LifetimeScope::EnqueueGuard LifetimeScope::Enqueue(Installer installer) {
    if (!installer) throw ArgumentNullException("installer");
    auto entry = std::make_shared<QueuedForScope>();
    entry->installer = std::move(installer);
    Queue().push_back(entry);
    return EnqueueGuard(entry);
}

LifetimeScope::~LifetimeScope() {
    DisposeContainer();
}

void LifetimeScope::Configure(ContainerBuilder& /*builder*/) {}

void LifetimeScope::Awake() {
    Build();
}

void LifetimeScope::Start() {
    if (container_) container_->StartEntryPoints();
}

void LifetimeScope::OnDestroy() {
    DisposeContainer();
}

void LifetimeScope::DisposeContainer() {
    if (!container_) return;
    // Disposed explicitly, because others may hold the container too and dropping this pointer
    // alone would not end it.
    container_->Dispose();
    container_.reset();
}

std::shared_ptr<IObjectResolver> LifetimeScope::Container() const {
    return container_;
}

void LifetimeScope::Build() {
    // A call that comes back while this scope is being built returns without a container. If A and
    // B are each other's parent, A builds B, B calls A and gets nothing, and B throws the error
    // about a parent without a container.
    if (container_ || building_) return;
    building_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{building_};

    // This scope is the next one built: it takes everything queued.
    std::vector<std::shared_ptr<QueuedForScope>> queued = std::move(Queue());
    Queue().clear();
    Ref<LifetimeScope> parent = parentReference;
    bool queuedParent = false;
    // A queued parent overrides parentReference, and of several the last one queued counts.
    for (const auto& entry : queued) {
        if (!entry->isParent) continue;
        parent = entry->parent;
        queuedParent = true;
    }

    std::shared_ptr<detail::Container> parentContainer;
    // A destroyed parent is an error, while one that was never set makes this a root scope.
    if (parent.IsDestroyed())
        throw ContainerException(std::string(queuedParent ? "The queued parent" : "The parent") + " of scope '" +
                                 ScopeName(*this) + "' has been destroyed");
    if (LifetimeScope* parentScope = parent.get()) {
        parentScope->Build();
        if (!parentScope->container_ || parentScope->container_->IsDisposed())
            throw ContainerException("The parent of scope '" + ScopeName(*this) + "' has no container: '" +
                                     ScopeName(*parentScope) + "' is being built or was disposed");
        parentContainer = parentScope->container_;
    }

    ContainerBuilder builder(parentContainer);
    builder.RegisterInstance<LifetimeScope>(this);
    Configure(builder);
    // Installers run after Configure in the order they were queued, so for the same type an
    // installer's registration replaces the one from Configure.
    for (const auto& entry : queued)
        if (!entry->isParent) entry->installer(builder);
    parent_ = parent;
    container_ = builder.BuildContainer(false);
}

}  // namespace engine
