#pragma once
// ComponentMemoryPool<TParam1, ..., TValue>: a MemoryPool (zero to five spawn
// parameters) of scene components. A resting item's scene object is switched
// off, a handed-out one on; a returning item is put back under the parent that
// the most recently created item had at its creation (one parent for the whole
// pool), keeping its local position, rotation and scale; an item the pool drops
// has its scene object destroyed (at the end of the frame).
#include <type_traits>

#include "Core/Runtime/Pooling/MemoryPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Core::Pooling {

template <class... Ts>
class ComponentMemoryPool : public MemoryPool<Ts...> {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 6, "a component pool takes at most five spawn parameters");
    static_assert(std::is_base_of_v<engine::Component, Factories::LastOf<Ts...>>,
                  "the items of a component pool are scene components");

public:
    using typename MemoryPool<Ts...>::Item;

protected:
    void OnDespawned(const Item& item) override {
        item->gameObject()->SetActive(false);
        engine::Transform* transform = item->transform();
        if (transform->parent() != originalParent_.get()) transform->SetParent(originalParent_.get(), false);
    }
    void OnSpawned(const Item& item) override { item->gameObject()->SetActive(true); }
    void OnCreated(const Item& item) override {
        item->gameObject()->SetActive(false);
        originalParent_ = item->transform()->parent();
    }
    void OnDestroyed(const Item& item) override {
        if (item) engine::Object::Destroy(item->gameObject());
    }

private:
    engine::Ref<engine::Transform> originalParent_;
};

}  // namespace Core::Pooling
