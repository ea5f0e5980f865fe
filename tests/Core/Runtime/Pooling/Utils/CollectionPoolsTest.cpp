/*
 * Checks that the shared collection pools hand out empty or zeroed collections, reset what Despawn
 * takes back, and give the same object out again on a later Spawn. The tests hold on to the
 * pointer after the return and read through it, so they see the reset itself and can compare
 * identity with the next Spawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Runtime/Pooling/Utils/ArrayPool.h"
#include "Core/Runtime/Pooling/Utils/DictionaryPool.h"
#include "Core/Runtime/Pooling/Utils/HashSetPool.h"
#include "Core/Runtime/Pooling/Utils/ListPool.h"

namespace Core::Pooling::Utils {
namespace {

// Each test uses element types of its own: the shared pools live for the whole run.
struct ListTag {
    int value = 0;
    bool operator==(const ListTag&) const = default;
};

TEST(ListPool, HandsOutEmptyListsAndTakesThemBackEmptiedWithTheirCapacity) {
    auto& pool = ListPool<ListTag>::Instance();
    EXPECT_EQ(&pool, &ListPool<ListTag>::Instance());
    auto first = pool.Spawn();
    auto second = pool.Spawn();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->empty());

    first->assign({{1}, {2}, {3}});
    const auto capacity = first->capacity();
    pool.Despawn(first);
    // The pool clears at return and not at the next Spawn, so the old pointer already shows the
    // result.
    EXPECT_TRUE(first->empty());
    EXPECT_EQ(first->capacity(), capacity);
    // The other list is still out, so the one just returned has to be reused.
    EXPECT_EQ(pool.Spawn(), first);
}

TEST(HashSetPoolAndDictionaryPool, EmptyWhatComesBackAndHandItOutAgain) {
    auto& sets = HashSetPool<std::string>::Instance();
    auto set = sets.Spawn();
    set->insert("flour");
    sets.Despawn(set);
    EXPECT_TRUE(set->empty());
    EXPECT_EQ(sets.Spawn(), set);

    auto& dictionaries = DictionaryPool<std::string, long>::Instance();
    auto dictionary = dictionaries.Spawn();
    (*dictionary)["salt"] = 2;
    dictionaries.Despawn(dictionary);
    EXPECT_TRUE(dictionary->empty());
    EXPECT_EQ(dictionaries.Spawn(), dictionary);
}

TEST(ArrayPool, KeepsOnePoolPerLengthAndResetsReturnedArrays) {
    auto& four = ArrayPool<short>::GetPool(4);
    EXPECT_EQ(&four, &ArrayPool<short>::GetPool(4));
    EXPECT_NE(&four, &ArrayPool<short>::GetPool(5));

    auto array = four.Spawn();
    ASSERT_EQ(array->size(), 4u);
    (*array)[0] = 7;
    (*array)[3] = 9;
    four.Despawn(array);
    // An array keeps its length through the pool: {7, 0, 0, 9} comes back as four zeros, not as an
    // empty vector.
    EXPECT_EQ(*array, (std::vector<short>{0, 0, 0, 0}));
    EXPECT_EQ(four.Spawn(), array);
    EXPECT_EQ(ArrayPool<short>::GetPool(5).Spawn()->size(), 5u);
}

}  // namespace
}  // namespace Core::Pooling::Utils
