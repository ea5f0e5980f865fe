/*
 * Collects registrations and build callbacks and turns them into a container, once. Add hands out
 * a registration that the builder also holds, so the caller can go on configuring it until the
 * container seals it. BuildContainer moves both lists into Container::Create, and after that the
 * methods that add or build throw.
 */
#include "engine/di/ContainerBuilder.h"

#include "Container.h"
#include "engine/core/Exceptions.h"

namespace engine {

ContainerBuilder::ContainerBuilder() = default;

ContainerBuilder::ContainerBuilder(const std::shared_ptr<IObjectResolver>& parent) {
    // No parent gives a root container, while a parent whose container is gone or disposed is an
    // error.
    if (!parent) return;
    parent_ = parent->Core();
    if (!parent_ || parent_->IsDisposed()) throw ObjectDisposedException("ObjectResolver");
}

ContainerBuilder::~ContainerBuilder() = default;

void ContainerBuilder::RegisterBuildCallback(BuildCallback callback) {
    ThrowIfBuilt();
    if (!callback) throw ArgumentNullException("callback");
    buildCallbacks_.push_back(std::move(callback));
}

std::shared_ptr<IObjectResolver> ContainerBuilder::Build() {
    return BuildContainer(true);
}

std::shared_ptr<detail::Container> ContainerBuilder::BuildContainer(bool startNow) {
    ThrowIfBuilt();
    // Set before Create, which takes the lists: a build that fails leaves the builder used up.
    built_ = true;
    auto container = detail::Container::Create(parent_, std::move(registrations_), std::move(buildCallbacks_));
    // LifetimeScope passes false and starts the entry points later, from its own Start.
    if (startNow) container->StartEntryPoints();
    return container;
}

std::shared_ptr<detail::Registration> ContainerBuilder::Add(detail::RegistrationKind kind, Lifetime lifetime,
                                                            std::type_index type, detail::ContainerCasts casts,
                                                            detail::Caster self) {
    ThrowIfBuilt();
    auto registration = std::make_shared<detail::Registration>();
    registration->kind = kind;
    registration->lifetime = lifetime;
    registration->type = type;
    registration->casts = casts;
    registration->self = self;
    registrations_.push_back(registration);
    return registration;
}

void ContainerBuilder::ThrowIfBuilt() const {
    if (built_) throw InvalidOperationException("The container of this builder is already built");
}

}  // namespace engine
