/*
 * Implements a one-way disposed flag whose check runs before it is set.
 */
#include "utility-library/Threading/Disposable.h"

#include <typeinfo>

#include "engine/core/Exceptions.h"
#include "utility-library/Extensions/SystemTypeExtension.h"

namespace OstrelCore::Utils::Threading {

void Disposable::Dispose() {
    ThrowIfDisposed();
    isDisposed_ = true;
}

void Disposable::ThrowIfDisposed() const {
    // Dereferencing this makes typeid report the run-time class, not Disposable.
    if (isDisposed_) throw engine::ObjectDisposedException(Extensions::SystemTypeExtension::Name(typeid(*this)));
}

}  // namespace OstrelCore::Utils::Threading
