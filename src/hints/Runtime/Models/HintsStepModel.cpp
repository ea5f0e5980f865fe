/*
 * Ties a step's action list to its time outside the pool: taken on spawn, handed back on despawn.
 */
#include "hints/Runtime/Models/HintsStepModel.h"

#include "Core/Runtime/Pooling/Utils/ListPool.h"

namespace Hints::Models {
namespace {
using ActionListPool = Core::Pooling::Utils::ListPool<std::shared_ptr<HintActions::IHintAction>>;
}

void HintsStepModel::Pool::OnSpawned(const Item& item) { item->_actions = ActionListPool::Instance().Spawn(); }

void HintsStepModel::Pool::OnDespawned(const Item& item) {
    if (item->_actions) ActionListPool::Instance().Despawn(item->_actions);
    // Dropped so that a resting step cannot reach a list since given to another.
    item->_actions = nullptr;
}

}  // namespace Hints::Models
