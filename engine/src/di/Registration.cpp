/*
 * Holds what a registration knows about the types it is exposed as and its parameters, and the
 * checks and errors around making it. A type is exposed when it has an entry with a caster in
 * exposures, which both Exposes and the container's lookup read through CastFor.
 */
#include "engine/di/Registration.h"

#include "TypeName.h"
#include "engine/core/Exceptions.h"
#include "engine/di/ContainerException.h"

namespace engine::detail {

void Registration::Expose(std::type_index exposed, Caster cast) {
    // Exposing a type twice keeps the first caster, so exposures has one entry per type.
    if (!Exposes(exposed)) exposures.push_back(Exposure{exposed, cast});
}

bool Registration::Exposes(std::type_index exposed) const {
    return CastFor(exposed) != nullptr;
}

Caster Registration::CastFor(std::type_index exposed) const {
    for (const Exposure& exposure : exposures)
        if (exposure.type == exposed) return exposure.cast;
    return nullptr;
}

// The result points into parameters, so it holds only until that list changes; null means no such
// parameter was given.
const std::any* Registration::FindParameter(std::type_index parameter) const {
    for (const auto& [type, value] : parameters)
        if (type == parameter) return &value;
    return nullptr;
}

// The container's constructor sets sealed, after it has worked out the exposures.
void Registration::ThrowIfSealed() const {
    if (sealed)
        throw InvalidOperationException("The registration of '" + TypeName(type) +
                                        "' cannot change: its container is already built");
}

void ThrowMissingParameter(std::type_index owner, std::type_index parameter) {
    throw ContainerException("'" + TypeName(owner) + "' needs a constructor argument of type '" +
                             TypeName(parameter) + "': give it with WithParameter");
}

void ThrowNullFromFactory(std::type_index type) {
    throw ContainerException("The factory of '" + TypeName(type) + "' returned null");
}

void ThrowIfNoParameterSlot(const Registration& registration) {
    if (registration.kind != RegistrationKind::Constructed)
        throw InvalidOperationException("WithParameter applies to types the container constructs, not to '" +
                                        TypeName(registration.type) + "'");
}

// Goes through the resolver's Instantiate, so the copy's components are injected by the container
// that makes the service.
GameObject* InstantiateForRegistration(const Registration& registration, IObjectResolver& resolver) {
    Transform* parent = registration.hasParent ? &*registration.parent : nullptr;
    return resolver.Instantiate(registration.prefab, parent);
}

void ThrowPrefabWithoutComponent(GameObject* copy, const Prefab& prefab, std::type_index type) {
    // The copy is destroyed before the throw, since the caller gets no instance through which to
    // remove it.
    Object::DestroyImmediate(copy);
    throw ContainerException("The template '" + prefab.name() + "' has no component of type '" + TypeName(type) +
                             "'");
}

void ThrowSceneObjectAsService(std::type_index requested) {
    throw ContainerException("'" + TypeName(requested) +
                             "' is registered by a scene object: resolve the object's own type, which gives a Ref");
}

}  // namespace engine::detail
