#pragma once
// RuntimeTemplateFactory<T>: a copy of the template given at each Create, made and
// injected by the container at the root of the active scene; its first T.
#include <memory>
#include <utility>

#include "Core/Runtime/Factories/IFactory.h"
#include "engine/di/IObjectResolver.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"

namespace Core::Factories {

template <class T>
class RuntimeTemplateFactory : public IFactory<engine::Prefab, T> {
public:
    explicit RuntimeTemplateFactory(std::shared_ptr<engine::IObjectResolver> objectResolver)
        : objectResolver_(std::move(objectResolver)) {}

    engine::Ref<T> Create(engine::Prefab templateObject) override {
        return engine::Ref<T>(objectResolver_->template Instantiate<T>(templateObject));
    }

protected:
    std::shared_ptr<engine::IObjectResolver> objectResolver_;
};

}  // namespace Core::Factories
