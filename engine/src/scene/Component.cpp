/*
 * Gives components access to their game object's data and passes enabling on to SceneRuntime,
 * which decides the callbacks.
 */
#include "engine/scene/Component.h"

#include "SceneRuntime.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/scene/GameObject.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->tag == tag; }

Behaviour::~Behaviour() { delete destroySource_; }

void Behaviour::SetEnabled(bool enabled) { SceneRuntime::Get().SetEnabled(*this, enabled); }

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

// The source is created on the first request, so later calls share it. SceneRuntime cancels it
// when destroying the behaviour, and the destructor frees it.
CancellationToken Behaviour::GetCancellationTokenOnDestroy() {
    if (!destroySource_) destroySource_ = new CancellationTokenSource();
    return destroySource_->Token();
}

}  // namespace engine
