// The arity limits of the pool and factory families: the widest forms build and
// pass every parameter, and only the pools with up to six parameters are factories.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "Core/Runtime/Factories/IFactory.h"
#include "Core/Runtime/Factories/ObjectFactory.h"
#include "Core/Runtime/Pooling/ComponentMemoryPool.h"
#include "Core/Runtime/Pooling/MemoryPool.h"
#include "Core/Runtime/Pooling/Static/StaticMemoryPool.h"

namespace Core::Pooling {
namespace {

struct Dough {
    std::string recipe;
};
class Cutter : public engine::MonoBehaviour {};

using Six = MemoryPool<int, int, int, int, int, int, Dough>;
using Seven = MemoryPool<int, int, int, int, int, int, int, Dough>;
// These checks run at compile time, so a change in the arity limits stops the build instead of
// failing a test.
static_assert(std::is_base_of_v<Factories::IFactory<int, int, int, int, int, int, Dough>, Six>);
static_assert(!std::is_base_of_v<Factories::IFactory<int, int, int, int, int, int, int, Dough>, Seven>);
// Asking for a base class needs the complete type, so this line also instantiates the component
// pool with five parameters.
static_assert(std::is_base_of_v<IMemoryPool<>, ComponentMemoryPool<int, int, int, int, int, Cutter>>);
// The trait needs a complete class as well, which proves that the factory interface exists with
// ten parameters.
static_assert(std::is_abstract_v<Factories::IFactory<int, int, int, int, int, int, int, int, int, int, Dough>>);

class EightPool : public MemoryPool<int, int, int, int, int, int, int, int, Dough> {
protected:
    void Reinitialize(int a, int b, int c, int d, int e, int f, int g, int h, const Item& item) override {
        // Joining the digits instead of adding them makes the order visible: two swapped
        // parameters would change the text.
        item->recipe = std::to_string(a) + std::to_string(b) + std::to_string(c) + std::to_string(d) +
                       std::to_string(e) + std::to_string(f) + std::to_string(g) + std::to_string(h);
    }
};

TEST(PoolArity, TheWidestPoolsPassEverySpawnParameterInOrder) {
    EightPool pool;
    pool.Construct(std::make_shared<Factories::ObjectFactory<Dough>>(), std::make_shared<MemoryPoolSettings>());
    pool.Initialize();
    EXPECT_EQ(pool.Spawn(1, 2, 3, 4, 5, 6, 7, 8)->recipe, "12345678");

    // Declared before the pool because the callback holds a reference to it and writes to it
    // during the spawn.
    std::string seen;
    Static::StaticMemoryPool<int, int, int, int, int, int, int, Dough> statics(
        [&](int a, int b, int c, int d, int e, int f, int g, const std::shared_ptr<Dough>&) {
            seen = std::to_string(a + b + c + d + e + f + g);
        });
    (void)statics.Spawn(1, 1, 1, 1, 1, 1, 1);
    // Seven ones add up to 7, so a lost parameter would show; equal values say nothing about their
    // order.
    EXPECT_EQ(seen, "7");
}

}  // namespace
}  // namespace Core::Pooling
