/*
 * Checks that the determinant raises its event on a change of state alone, with the new state
 * already stored when handlers run.
 */
#include "Runtime/Utils/DragStateDeterminant.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace PizzaGame::Utils {
namespace {

using ::testing::ElementsAre;

TEST(DragStateDeterminant, RaisesOnlyWhenTheStateChangesAndStoresItFirst) {
    DragStateDeterminant determinant;
    std::vector<bool> raised;
    std::vector<bool> storedWhenRaised;
    determinant.DragStateChanged.Add([&](bool moving) {
        raised.push_back(moving);
        storedWhenRaised.push_back(determinant.InMove);
    });
    // The first false matches the initial state; after it only three of the updates are changes,
    // to true, false and true.
    for (bool moving : {false, true, true, true, false, false, true}) determinant.Update(moving);
    EXPECT_THAT(raised, ElementsAre(true, false, true)) << "a fresh determinant is still: false raises nothing";
    EXPECT_EQ(storedWhenRaised, raised);
}

}  // namespace
}  // namespace PizzaGame::Utils
