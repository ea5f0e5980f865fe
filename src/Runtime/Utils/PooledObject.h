#pragma once
// A borrowed pool item that goes back to its pool when the guard is disposed or
// goes out of scope, whichever comes first; it is released exactly once. The
// guard can be moved, not copied, so no two guards release the same item.
#include <utility>

#include "Runtime/Utils/IObjectPool.h"

namespace PizzaGame::Utils {

template <class T>
class PooledObject {
public:
    PooledObject(T value, IObjectPool<T>* pool) : m_ToReturn(std::move(value)), m_Pool(pool) {}
    PooledObject(const PooledObject&) = delete;
    PooledObject& operator=(const PooledObject&) = delete;
    PooledObject(PooledObject&& other) noexcept
        : m_ToReturn(std::move(other.m_ToReturn)), m_Pool(std::exchange(other.m_Pool, nullptr)) {}
    PooledObject& operator=(PooledObject&& other) noexcept {
        if (this != &other) {
            Dispose();
            m_ToReturn = std::move(other.m_ToReturn);
            m_Pool = std::exchange(other.m_Pool, nullptr);
        }
        return *this;
    }
    ~PooledObject() { Dispose(); }

    // Releases the item to its pool; later calls do nothing.
    void Dispose() {
        if (auto* pool = std::exchange(m_Pool, nullptr)) pool->Release(m_ToReturn);
    }

private:
    T m_ToReturn;
    IObjectPool<T>* m_Pool;
};

}  // namespace PizzaGame::Utils
