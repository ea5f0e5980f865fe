/*
 * Exercises the in-memory value tree: insertion-ordered maps, values of many kinds, and typed
 * arrays. The map tests compare iteration order with a plain vector kept alongside, while lookups
 * are checked separately, because a map could keep its order and still lose its index. The value
 * tests copy, move and overwrite values of different kinds, then compare contents and check that
 * the source became null. The last test builds a very deep tree with Wrap, one container per
 * level, and walks it back down with Inner, so those two helpers must agree on where each
 * container holds its item.
 */
#include "utility-library/Prefs/Serialization/DynamicValue.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "utility-library/Prefs/Serialization/DynamicQueue.h"
#include "utility-library/Prefs/Serialization/DynamicStack.h"
#include "utility-library/Prefs/Serialization/TypedArray.h"
#include "utility-library/Prefs/Serialization/ValuePrinter.h"

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

// Works for maps with Int32 keys, since As raises InvalidCastException for a value of another
// kind.
std::vector<std::int32_t> KeysInOrder(const DynamicMap& map) {
    std::vector<std::int32_t> keys;
    for (const auto& entry : map) keys.push_back(entry.key.As<std::int32_t>());
    return keys;
}

TEST(DynamicMap, KeepsInsertionOrderAndReplacesInPlaceAcrossTheIndexThreshold) {
    DynamicMap map;
    std::vector<std::int32_t> expected;
    // 7 and 100 share no factor, so i * 7 % 100 visits each of 0 to 99 once, in the order 0, 7,
    // 14, ..., 98, 5, and so on. Insertion order therefore differs from numeric order, and a map
    // that sorted its keys would fail.
    for (std::int32_t i = 0; i < 100; ++i) {
        map.Set(i * 7 % 100, i);
        expected.push_back(i * 7 % 100);
    }
    for (std::int32_t i = 0; i < 100; i += 3) map.Set(i, -i);  // replaced where they stand
    EXPECT_EQ(KeysInOrder(map), expected);
    for (std::int32_t i = 0; i < 100; i += 3) EXPECT_EQ(map.Get(i), DynamicValue(-i)) << i;

    for (std::int32_t i = 0; i < 100; i += 2) EXPECT_TRUE(map.Remove(i));
    // Key 0 went in the loop above, so a second removal must report that nothing was there.
    EXPECT_FALSE(map.Remove(0));
    std::erase_if(expected, [](std::int32_t k) { return k % 2 == 0; });
    EXPECT_EQ(KeysInOrder(map), expected);
    for (std::int32_t k : expected) EXPECT_TRUE(map.Contains(k)) << k;
    for (std::int32_t i = 0; i < 100; i += 2) EXPECT_FALSE(map.Contains(i)) << i;

    while (map.Count() > 3) map.Remove(map.begin()->key);  // back below the threshold: linear again
    // Removal from the front leaves the last three keys. The newest is 99 * 7 % 100 = 93, which is
    // odd and so outlived the removal of the even keys.
    EXPECT_TRUE(map.Contains(expected.back()));
}

// What the readers build a map from: the result must be the map that setting
// each entry in turn makes, below and above the index threshold.
TEST(DynamicMap, BuiltFromEntriesIsTheMapThatSettingThemMakes) {
    // For n = 9 the keys run 0, 1, 1, 3, 4, 2, 6, 7, 4: nine entries fold into seven, with 1 and 4
    // keeping their first position but taking the later value.
    for (std::int32_t n : {3, 8, 9, 40}) {
        std::vector<MapEntry> entries;
        DynamicMap expected;
        for (std::int32_t i = 0; i < n; ++i) {
            const std::int32_t key = i % 3 == 2 ? i / 2 : i;  // every third entry repeats an earlier key
            entries.push_back(MapEntry{key, i});
            expected.Set(key, i);
        }
        const DynamicMap built(std::move(entries));
        EXPECT_EQ(KeysInOrder(built), KeysInOrder(expected)) << n;
        for (const auto& entry : expected) EXPECT_EQ(built.Get(entry.key), entry.value) << n;
        // Growing a copy shows that a map built in bulk still accepts new keys. Keys so far are
        // below n, so n is new, and the count of the untouched original serves as the baseline.
        DynamicMap grown = built;
        grown.Set(n, -1);
        EXPECT_EQ(grown.Get(n), DynamicValue(-1)) << n;
        EXPECT_EQ(grown.Count(), built.Count() + 1) << n;
    }
    std::vector<MapEntry> withNull;
    withNull.push_back(MapEntry{DynamicValue(), 1});
    EXPECT_THROW(DynamicMap{std::move(withNull)}, engine::ArgumentNullException);
}

TEST(DynamicMap, KeysCompareByKindAndValue) {
    DynamicMap map;
    map.Set(1, "int32");
    map.Set(std::int64_t{1}, "int64");
    map.Set("1", "string");
    map.Set(1.0, "double");
    // NaN is unequal to itself under ==, yet as a key it must be found again. Negative zero is
    // likewise stored as a key that 0.0 finds.
    map.Set(std::numeric_limits<double>::quiet_NaN(), "nan");
    map.Set(-0.0, "zero");
    EXPECT_EQ(map.Count(), 6u);
    EXPECT_EQ(map.Get(1), DynamicValue("int32"));
    EXPECT_EQ(map.Get(std::int64_t{1}), DynamicValue("int64"));
    EXPECT_EQ(map.Get(std::numeric_limits<double>::quiet_NaN()), DynamicValue("nan"));
    EXPECT_TRUE(map.Contains(0.0));
    // A lookup that misses gives null instead of raising; an unsigned 1 is a different key from
    // either signed 1.
    EXPECT_TRUE(map.Get(std::uint32_t{1}).IsNull());
    EXPECT_THROW(map.Set(DynamicValue(), 1), engine::ArgumentNullException);
}

TEST(DynamicMap, EqualityIgnoresOrder) {
    EXPECT_EQ((DynamicMap{{"a", 1}, {"b", 2}}), (DynamicMap{{"b", 2}, {"a", 1}}));
    EXPECT_NE((DynamicMap{{"a", 1}}), (DynamicMap{{"a", 2}}));
}

TEST(DynamicValue, CopiesAreDeepAndAMovedFromValueIsNull) {
    DynamicValue original = DynamicMap{{"list", DynamicList{1, 2}}};
    DynamicValue copy = original;
    // Changes a list two levels down in the copy, so a copy that shared inner containers would
    // show a third item in the original.
    copy.AsMap().Find("list")->AsList().push_back(3);
    EXPECT_EQ(original.AsMap().Get("list").AsList().size(), 2u);

    DynamicValue moved = std::move(copy);
    EXPECT_TRUE(copy.IsNull());  // NOLINT(bugprone-use-after-move): the documented state
    EXPECT_EQ(moved.AsMap().Get("list").AsList().size(), 3u);
    EXPECT_THROW(moved.As<std::int32_t>(), engine::InvalidCastException);
}

// Every way a value changes hands, over every kind of storage: plain bytes,
// short and heap-held text, boxed containers and the out-of-line opaque value.
TEST(DynamicValue, EachKindSurvivesMovesAndAssignmentsOverAnyOtherKind) {
    const std::vector<DynamicValue> kinds = {
        DynamicValue(),
        true,
        -7,
        2.5,
        Vector3(1, 2, 3),
        u"short",
        u"a text too long to live inside the string",
        DynamicList{1, u"two", DynamicList{3}},
        DynamicMap{{"k", 1}, {2, u"v"}},
        TypedArray::Bytes({1, 2, 3}),
        OpaqueValue{"Some.Enum", 3},
    };
    // Eleven values give 121 ordered pairs, including each value over its own kind. Source and
    // target are built anew for every pair because the move empties one and overwrites the other.
    for (const DynamicValue& value : kinds) {
        for (const DynamicValue& other : kinds) {
            DynamicValue source = value;
            DynamicValue target = other;
            target = std::move(source);
            EXPECT_EQ(target, value) << value.ToString() << " moved over " << other.ToString();
            EXPECT_TRUE(source.IsNull());  // NOLINT(bugprone-use-after-move): the documented state

            DynamicValue copied = other;
            copied = value;
            EXPECT_EQ(copied, value) << value.ToString() << " copied over " << other.ToString();
        }
        DynamicValue self = value;
        // Through the alias, source and target are the same object. Self-move must keep the value,
        // although a move into another object leaves the source null.
        DynamicValue& alias = self;
        self = alias;
        self = std::move(alias);
        EXPECT_EQ(self, value) << value.ToString() << " assigned to itself";
        DynamicValue moved(std::move(self));
        EXPECT_EQ(moved, value);
        EXPECT_TRUE(self.IsNull());  // NOLINT(bugprone-use-after-move)
    }

    // A value replaced by one of its own items.
    DynamicValue nested = DynamicList{1, DynamicMap{{"k", DynamicList{2}}}};
    // The right-hand side lives inside the value being replaced, so it has to be secured before
    // the old contents are released. The value goes from the list to its map item, then from that
    // map to the list {2}.
    nested = nested.AsList()[1];
    EXPECT_EQ(nested, (DynamicMap{{"k", DynamicList{2}}}));
    nested = std::move(nested.AsMap().ValueAt(0));
    EXPECT_EQ(nested, DynamicList{2});
}

TEST(TypedArray, ChecksItsElementTypeAndStartsWithDefaults) {
    // Two by three gives six elements under flat indexes 0 to 5, so Get(5) is the last one and
    // Get(6) is out of range.
    TypedArray grid(ElementType::Of(ValueKind::Int64), std::vector<std::int32_t>{2, 3});
    EXPECT_EQ(grid.Count(), 6u);
    EXPECT_EQ(grid.Get(5), DynamicValue(std::int64_t{0}));
    EXPECT_THROW(grid.Set(0, 1), engine::InvalidCastException);  // a 32-bit integer is not an int64
    EXPECT_THROW(grid.Set(0, DynamicValue()), engine::InvalidCastException);
    EXPECT_THROW(grid.Get(6), engine::IndexOutOfRangeException);

    TypedArray strings(ElementType::Of(ValueKind::String), std::vector<std::int32_t>{2});
    // String elements start as null, whereas Int64 elements start at zero and refuse null.
    EXPECT_TRUE(strings.Get(0).IsNull());
    strings.Set(1, "x");
    EXPECT_EQ(strings.Get(1), DynamicValue("x"));

    const auto bools = TypedArray::Booleans({true, false});
    EXPECT_EQ(bools.Get(0), DynamicValue(true));
    EXPECT_EQ(bools.Raw<std::uint8_t>().size(), 2u);

    EXPECT_THROW(TypedArray::Of(ElementType::ArrayOf(ElementType::Of(ValueKind::Int32), 2), {TypedArray::Ints({1})}),
                 engine::InvalidCastException);  // a one-dimensional array in a two-dimensional slot
    EXPECT_THROW(TypedArray(ElementType::Any(), std::vector<std::int32_t>{-1}), engine::ArgumentOutOfRangeException);
    // The first three lengths multiply to about 2^93, beyond 64 bits, so the count must come out
    // as zero without that product being treated as an overflow error.
    EXPECT_EQ(TypedArray(ElementType::Any(), std::vector<std::int32_t>{0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0}).Count(), 0u)
        << "an empty dimension empties the array, however long the others";
}

// One more level around `inner`, of each container kind in turn.
DynamicValue Wrap(DynamicValue inner, int level) {
    // The level picks the container, so five successive levels use list, map, queue, stack and
    // array. The value is moved in, which keeps a step from copying everything already nested.
    switch (level % 5) {
        case 0: {
            DynamicList list;
            list.push_back(std::move(inner));
            return DynamicValue(std::move(list));
        }
        case 1: {
            DynamicMap map;
            map.Set("k", std::move(inner));
            return DynamicValue(std::move(map));
        }
        case 2: {
            DynamicQueue queue;
            queue.Enqueue(std::move(inner));
            return DynamicValue(std::move(queue));
        }
        case 3: {
            DynamicStack stack;
            stack.Push(std::move(inner));
            return DynamicValue(std::move(stack));
        }
        default: {
            TypedArray array(ElementType::Any(), std::vector<std::int32_t>{1});
            array.Set(0, std::move(inner));
            return DynamicValue(std::move(array));
        }
    }
}

const DynamicValue& Inner(const DynamicValue& value) {
    // Takes the single item Wrap put in, so which end Peek looks at makes no difference. The value
    // must be one of Wrap's containers: other kinds fall through to the array branch.
    switch (value.Kind()) {
        case ValueKind::List: return value.AsList()[0];
        case ValueKind::Map: return value.AsMap().Get("k");
        case ValueKind::Queue: return value.As<DynamicQueue>().Peek();
        case ValueKind::Stack: return value.As<DynamicStack>().Peek();
        default: return value.AsArray().Boxed()[0];
    }
}

TEST(DynamicValue, ValuesNestedFarPastTheReadersLimitCopyAndDestroyOnAShallowStack) {
    constexpr int kDepth = 100000;
    DynamicValue value = 42;
    for (int i = 0; i < kDepth; ++i) value = Wrap(std::move(value), i);

    // Copying must not use one call frame per level, or 100000 levels would exhaust the stack.
    DynamicValue copy = value;
    const DynamicValue* original = &value;
    const DynamicValue* copied = &copy;
    int levels = 0;
    while (!original->Is<std::int32_t>()) {
        ASSERT_EQ(copied->Kind(), original->Kind()) << "level " << levels;
        original = &Inner(*original);
        copied = &Inner(*copied);
        // Different addresses at every level prove that the copy shares no node with the original.
        ASSERT_NE(copied, original) << "level " << levels;
        ++levels;
    }
    EXPECT_EQ(levels, kDepth);
    EXPECT_EQ(*copied, DynamicValue(42));

    value = DynamicValue(1);  // the original goes first; the copy stands alone
    // The outermost level is 99999, and 99999 % 5 = 4 is an array; inside it come a stack (3) and
    // then a queue (2).
    EXPECT_EQ(Inner(Inner(copy)).Kind(), ValueKind::Queue);
}

}  // namespace
}  // namespace OstrelCore::Utils::Prefs::Serialization
