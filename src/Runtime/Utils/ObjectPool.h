#pragma once
// A stack-based pool of items made on demand. Get hands out the item released
// last (or a new one from the create function); Release keeps up to maxSize
// idle items and hands any further ones to the destroy action. With the
// collection check on, releasing an item that is already idle in the pool is
// refused with InvalidOperationException, so one item is never handed out twice.
// Main thread only.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "Runtime/Utils/IObjectPool.h"
#include "Runtime/Utils/PooledObject.h"
#include "engine/core/Exceptions.h"
#include "engine/di/EntryPoints.h"

namespace PizzaGame::Utils {

template <class T>
class ObjectPool final : public IObjectPool<T>, public engine::IDisposable {
public:
    using CreateFunc = std::function<T()>;
    using Action = std::function<void(T&)>;

    // Throws ArgumentNullException without a create function and ArgumentException
    // for a maxSize of 0 or less.
    explicit ObjectPool(CreateFunc createFunc, Action actionOnGet = {}, Action actionOnRelease = {},
                        Action actionOnDestroy = {}, bool collectionCheck = true, int defaultCapacity = 10,
                        int maxSize = 10000)
        : m_CreateFunc(std::move(createFunc)),
          m_ActionOnGet(std::move(actionOnGet)),
          m_ActionOnRelease(std::move(actionOnRelease)),
          m_ActionOnDestroy(std::move(actionOnDestroy)),
          m_MaxSize(maxSize),
          m_CollectionCheck(collectionCheck) {
        if (!m_CreateFunc) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'createFunc')");
        if (maxSize <= 0) throw engine::ArgumentException("Max Size must be greater than 0 (Parameter 'maxSize')");
        m_Stack.reserve(static_cast<std::size_t>(std::max(defaultCapacity, 0)));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() override = default;

    T Get() override {
        T item;
        if (m_Stack.empty()) {
            item = m_CreateFunc();
            ++m_CountAll;
        } else {
            item = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(item);
        return item;
    }

    PooledObject<T> Get(T& item) override {
        item = Get();
        return PooledObject<T>(item, this);
    }

    void Release(T item) override {
        if (m_CollectionCheck && !m_Stack.empty() &&
            std::find(m_Stack.begin(), m_Stack.end(), item) != m_Stack.end())
            throw engine::InvalidOperationException(
                "Trying to release an object that has already been released to the pool.");
        if (m_ActionOnRelease) m_ActionOnRelease(item);
        if (CountInactive() < m_MaxSize)
            m_Stack.push_back(std::move(item));
        else if (m_ActionOnDestroy)
            m_ActionOnDestroy(item);
    }

    void Clear() override {
        if (m_ActionOnDestroy)
            for (auto& item : m_Stack) m_ActionOnDestroy(item);
        m_Stack.clear();
        m_CountAll = 0;
    }

    void Dispose() override { Clear(); }

    // Items created and not cleared, whether idle or handed out.
    int CountAll() const { return m_CountAll; }
    int CountActive() const { return m_CountAll - CountInactive(); }
    int CountInactive() const override { return static_cast<int>(m_Stack.size()); }

private:
    std::vector<T> m_Stack;
    CreateFunc m_CreateFunc;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    Action m_ActionOnDestroy;
    int m_MaxSize;
    bool m_CollectionCheck;
    int m_CountAll = 0;
};

}  // namespace PizzaGame::Utils
