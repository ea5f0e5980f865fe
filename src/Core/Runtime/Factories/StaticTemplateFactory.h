#pragma once
// StaticTemplateFactory<T>: copies of one template, made by the container (so
// every component of a copy is injected before it wakes) under a fixed parent,
// keeping the template's local position, rotation and scale. Create returns
// the copy's first T, or an empty reference when the copy has none.
#include <memory>
#include <utility>

#include "Core/Runtime/Factories/IFactory.h"
#include "engine/di/IObjectResolver.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Core::Factories {

template <class T>
class StaticTemplateFactory : public IFactory<T> {
public:
    // An empty parent puts the copies at the root of the active scene.
    StaticTemplateFactory(engine::Prefab templateObject, std::shared_ptr<engine::IObjectResolver> objectResolver,
                          engine::Ref<engine::Transform> parent)
        : template_(std::move(templateObject)), objectResolver_(std::move(objectResolver)), parent_(std::move(parent)) {}

    engine::Ref<T> Create() override {
        return engine::Ref<T>(objectResolver_->template Instantiate<T>(template_, parent_.get(), false));
    }

protected:
    engine::Prefab template_;
    std::shared_ptr<engine::IObjectResolver> objectResolver_;
    engine::Ref<engine::Transform> parent_;
};

}  // namespace Core::Factories
