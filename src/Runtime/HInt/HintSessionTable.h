#pragma once
// HintSessionTable: the registered hints of ProxyPizzaHintService, by key.
//
// Entries live in a slot array, and which entry counts as "first" follows from
// it: a new key takes the slot freed most recently by a removal when there is
// one, otherwise the slot after the last one ever used; Clear frees every slot,
// so the next key takes slot 0 again. The first entry is the one in the lowest
// occupied slot. Without removals that is registration order; a key added after
// a removal can come before keys registered earlier. Stages rely on this order
// (their hints were authored against it), so it is kept on purpose.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"

namespace PizzaGame::HInt {

template <class TValue>
class HintSessionTable {
public:
    // Raises ArgumentException when the key is present; the table is then unchanged.
    void Add(const std::string& key, TValue value) {
        if (Find(key) >= 0) {
            throw engine::ArgumentException("An item with the same key has already been added. Key: " + key);
        }
        int index;
        if (_freeList >= 0) {
            index = _freeList;
            _freeList = _slots[index].nextFree;
        } else {
            index = static_cast<int>(_slots.size());
            _slots.emplace_back();
        }
        Slot& slot = _slots[index];
        slot.key = key;
        slot.value = std::move(value);
        slot.used = true;
        slot.nextFree = -1;
        ++_count;
    }

    // False when the key is not registered.
    bool Remove(const std::string& key) {
        int index = Find(key);
        if (index < 0) return false;
        Slot& slot = _slots[index];
        slot.used = false;
        slot.key.clear();
        slot.value = TValue();
        slot.nextFree = _freeList;
        _freeList = index;
        --_count;
        return true;
    }

    void Clear() {
        _slots.clear();
        _freeList = -1;
        _count = 0;
    }

    bool Contains(const std::string& key) const { return Find(key) >= 0; }
    int Count() const { return _count; }
    bool Empty() const { return _count == 0; }

    // The entry in the lowest occupied slot; null when the table is empty.
    const TValue* First() const {
        for (const Slot& slot : _slots)
            if (slot.used) return &slot.value;
        return nullptr;
    }
    // Keys in slot order.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const Slot& slot : _slots)
            if (slot.used) keys.push_back(slot.key);
        return keys;
    }

private:
    struct Slot {
        std::string key;
        TValue value{};
        bool used = false;
        int nextFree = -1;
    };

    int Find(const std::string& key) const {
        for (std::size_t i = 0; i < _slots.size(); ++i)
            if (_slots[i].used && _slots[i].key == key) return static_cast<int>(i);
        return -1;
    }

    std::vector<Slot> _slots;
    int _freeList = -1;
    int _count = 0;
};

}  // namespace PizzaGame::HInt
