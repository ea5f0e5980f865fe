#pragma once
// The scene component that owns a container: a scene's composition root.
//
//   class MenuLifetimeScope : public LifetimeScope {
//   protected:
//       void Configure(ContainerBuilder& builder) override {
//           builder.RegisterInstance(menuModel);
//           builder.RegisterEntryPoint<MenuController>();
//       }
//   };
//
// Awake builds the container: the parent is found first (see below), then the
// scope registers itself (resolvable as LifetimeScope), Configure runs, then the
// queued extra registrations, so both of those win over the scope's own
// registrations of the same type. Initialize and PostInitialize run inside Awake;
// Start and StartAsync run in the scope's Start, in the start phase after the
// whole scene has woken; Tick and LateTick begin in that frame. Destroying the
// scope's object (or its scene) disposes the container.
//
// The parent: the scope queued by EnqueueParent if one is queued, else
// parentReference, else none (a root scope). A parent that is not built yet is
// built first. A parent that has been destroyed raises ContainerException.
//
// EnqueueParent and Enqueue queue a parent and extra registrations for the next
// scope that is built. That scope takes everything queued at that moment (the
// latest queued parent wins; extra registrations run in the order queued); later
// scopes take nothing of it. Each call returns a guard: closing it (end of scope,
// or Dispose) takes back what it queued if no scope has taken it yet.
#include <functional>
#include <memory>

#include "engine/di/ContainerBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

namespace detail {
struct QueuedForScope;
}

class LifetimeScope : public MonoBehaviour {
public:
    using Installer = std::function<void(ContainerBuilder& builder)>;

    class [[nodiscard]] EnqueueGuard {
    public:
        EnqueueGuard(EnqueueGuard&& other) noexcept;
        EnqueueGuard& operator=(EnqueueGuard&& other) noexcept;
        EnqueueGuard(const EnqueueGuard&) = delete;
        EnqueueGuard& operator=(const EnqueueGuard&) = delete;
        ~EnqueueGuard();
        // Takes back what was queued, unless a scope has taken it already. Idempotent.
        void Dispose();

    private:
        friend class LifetimeScope;
        explicit EnqueueGuard(std::shared_ptr<detail::QueuedForScope> entry);
        std::shared_ptr<detail::QueuedForScope> entry_;
    };

    // Set in the scene: the scope whose container is the parent of this one.
    Ref<LifetimeScope> parentReference;

    // Makes `parent` the parent of the next scope built. Null raises ArgumentNullException.
    static EnqueueGuard EnqueueParent(Ref<LifetimeScope> parent);
    // Adds registrations to the next scope built.
    static EnqueueGuard Enqueue(Installer installer);

    // Builds the container if it is not built yet (Awake calls this).
    void Build();
    bool IsBuilt() const { return container_ != nullptr; }
    // The owning handle of the container; null before Build and after destruction.
    std::shared_ptr<IObjectResolver> Container() const;
    // The scope whose container is this one's parent; null for a root scope.
    LifetimeScope* Parent() const { return parent_.get(); }

    ~LifetimeScope() override;

protected:
    // Registers this scope's services. Called once, from Build.
    virtual void Configure(ContainerBuilder& builder);

    // A derived scope that overrides these calls the base.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DisposeContainer();

    std::shared_ptr<detail::Container> container_;
    Ref<LifetimeScope> parent_;
    bool building_ = false;
};

}  // namespace engine
