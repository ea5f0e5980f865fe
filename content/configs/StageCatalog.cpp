/*
 * Keeps one map from a stage kind and a pizza kind to a stage reference. Add overwrites, AddForAll
 * repeats Add for every registered pizza kind, and Find answers an absent pair with an empty
 * reference without creating an entry.
 */
#include "configs/StageCatalog.h"

#include <map>
#include <utility>

#include "engine/core/RuntimeReset.h"
#include "engine/core/TypeRegistry.h"

namespace Content {
namespace {

using PizzaGame::Configs::PizzaKind;
using PizzaGame::Configs::PizzaPreparationStages;
using Key = std::pair<PizzaPreparationStages, PizzaKind>;

std::map<Key, engine::Ref<PizzaGame::Controllers::BaseStage>>& Stages() {
    using Stages = std::map<Key, engine::Ref<PizzaGame::Controllers::BaseStage>>;
    static Stages& stages = engine::RuntimeReset::Keep<Stages>([](Stages&) { StageCatalog::Clear(); });
    return stages;
}

}  // namespace

void StageCatalog::Add(PizzaPreparationStages stage, PizzaKind pizza,
                       engine::Ref<PizzaGame::Controllers::BaseStage> asset) {
    Stages()[Key(stage, pizza)] = std::move(asset);
}

// Also replaces a stage that one pizza was given earlier, so a pizza's special stage must be added
// after the common one.
void StageCatalog::AddForAll(PizzaPreparationStages stage, engine::Ref<PizzaGame::Controllers::BaseStage> asset) {
    for (PizzaKind pizza : engine::TypeRegistry::EnumValues<PizzaKind>()) Add(stage, pizza, asset);
}

engine::Ref<PizzaGame::Controllers::BaseStage> StageCatalog::Find(PizzaPreparationStages stage, PizzaKind pizza) {
    auto found = Stages().find(Key(stage, pizza));
    return found == Stages().end() ? engine::Ref<PizzaGame::Controllers::BaseStage>() : found->second;
}

void StageCatalog::Clear() { Stages().clear(); }

}  // namespace Content
