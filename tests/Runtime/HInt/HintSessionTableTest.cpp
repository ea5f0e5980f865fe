// The order of the registered hints: the first hint shown is the one in the
// lowest occupied slot, and freed slots are reused last-freed first.
#include "Runtime/HInt/HintSessionTable.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"

namespace PizzaGame::HInt {
namespace {

using Table = HintSessionTable<int>;
using Keys = std::vector<std::string>;

TEST(HintSessionTable, AKeyAddedAfterARemovalTakesTheFreedSlotAndComesFirst) {
    Table table;
    table.Add("A", 1);
    table.Add("B", 2);
    table.Add("C", 3);
    ASSERT_EQ(*table.First(), 1);

    table.Remove("A");
    table.Add("D", 4);
    EXPECT_EQ(*table.First(), 4);
    EXPECT_EQ(table.Keys(), (Keys{"D", "B", "C"}));
}

TEST(HintSessionTable, FreedSlotsAreReusedLastFreedFirstThenTheTableGrows) {
    Table table;
    for (auto key : {"A", "B", "C", "D"}) table.Add(key, 0);
    table.Remove("B");
    table.Remove("D");
    table.Add("E", 0);  // takes D's slot, freed last
    table.Add("F", 0);  // takes B's slot
    table.Add("G", 0);  // no free slot left: after the last used one
    EXPECT_EQ(table.Keys(), (Keys{"A", "F", "C", "E", "G"}));
}

TEST(HintSessionTable, ClearFreesEverySlotSoTheNextKeyIsFirstAgain) {
    Table table;
    table.Add("A", 1);
    table.Add("B", 2);
    table.Remove("A");
    table.Clear();
    EXPECT_EQ(table.First(), nullptr);
    table.Add("E", 5);
    table.Add("F", 6);
    EXPECT_EQ(*table.First(), 5);
    EXPECT_EQ(table.Keys(), (Keys{"E", "F"}));
}

TEST(HintSessionTable, ADuplicateKeyIsRefusedAndTheEarlierEntryStays) {
    Table table;
    table.Add("tap", 1);
    EXPECT_THROW(table.Add("tap", 2), engine::ArgumentException);
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(*table.First(), 1);
    EXPECT_FALSE(table.Remove("missing"));
    EXPECT_EQ(table.Count(), 1);
}

}  // namespace
}  // namespace PizzaGame::HInt
