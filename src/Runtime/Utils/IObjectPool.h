#pragma once
// The interface of a general object pool: items are taken with Get and handed
// back with Release; the pool keeps the inactive ones for later Gets.
namespace PizzaGame::Utils {

template <class T>
class PooledObject;

template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    // Items kept in the pool, ready for Get.
    virtual int CountInactive() const = 0;
    virtual T Get() = 0;
    // Gets an item into `item` and returns a guard that releases it when disposed.
    virtual PooledObject<T> Get(T& item) = 0;
    virtual void Release(T item) = 0;
    virtual void Clear() = 0;
};

}  // namespace PizzaGame::Utils
