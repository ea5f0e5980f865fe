/*
 * Create asks the generator for an index, checks it against the template list, then has the
 * resolver instantiate that prefab under the parent.
 */
#pragma once
// RandomStaticTemplateFactory<T>: as StaticTemplateFactory, with the template of
// each copy chosen among several by an index generator, which advances at every
// Create. An index outside the templates raises engine::IndexOutOfRangeException.
#include <memory>
#include <utility>
#include <vector>

#include "Core/Runtime/Factories/IFactory.h"
#include "Core/Runtime/Utils/IndexGenerators/IIndexGenerator.h"
#include "engine/core/Exceptions.h"
#include "engine/di/IObjectResolver.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Core::Factories {

template <class T>
class RandomStaticTemplateFactory : public IFactory<T> {
public:
    RandomStaticTemplateFactory(std::vector<engine::Prefab> templates, std::shared_ptr<engine::IObjectResolver> resolver,
                                engine::Ref<engine::Transform> parent,
                                std::shared_ptr<::Core::Utils::IndexGenerators::IIndexGenerator> indexGenerator)
        : templates_(std::move(templates)),
          resolver_(std::move(resolver)),
          parent_(std::move(parent)),
          indexGenerator_(std::move(indexGenerator)) {}

    engine::Ref<T> Create() override {
        const int index = indexGenerator_->Get();
        // The check comes before the cast to size_t, which would turn a negative index into a huge
        // one. With 3 templates, 0 to 2 pass while -1 and 3 throw; with no templates every Create
        // throws.
        if (index < 0 || index >= static_cast<int>(templates_.size())) throw engine::IndexOutOfRangeException();
        // An empty parent puts the copy at the root of the active scene, and a copy without a T
        // gives an empty reference.
        return engine::Ref<T>(
            resolver_->template Instantiate<T>(templates_[static_cast<std::size_t>(index)], parent_.get(), false));
    }

private:
    std::vector<engine::Prefab> templates_;
    std::shared_ptr<engine::IObjectResolver> resolver_;
    engine::Ref<engine::Transform> parent_;
    std::shared_ptr<::Core::Utils::IndexGenerators::IIndexGenerator> indexGenerator_;
};

}  // namespace Core::Factories
