/*
 * Drives a SortingChanger over one real sorting group and reads the group after each call: order
 * changes add to the current value or replace it, and the two resets return to what the group held
 * before the first change.
 */
#include "Core/Runtime/Utils/Sorting/SortingChanger.h"

#include <memory>

#include <gtest/gtest.h>

#include "Core/Runtime/Utils/Sorting/GroupSortable.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace Core::Utils::Sorting {
namespace {

TEST(SortingChanger, ChangesTheGroupsOrderAndLayerAndPutsBackWhatItFound) {
    engine::testing::FrameDriver driver;
    const int front = engine::SortingLayer::Add("Front");
    auto* group = engine::GameObject::Create("Pizza")->AddComponent<engine::SortingGroup>();
    group->sortingOrder = 10;
    SortingChanger changer(std::make_shared<GroupSortable>(group));
    changer.AppendOrder(5);
    EXPECT_EQ(group->sortingOrder, 15);
    changer.SetOrder(40);
    changer.SetLayer(front);
    EXPECT_EQ(group->sortingOrder, 40);
    EXPECT_EQ(group->sortingLayerID(), front);
    // The order goes back to 10, the value before the first change, and not to 15, the value
    // before SetOrder. The layer stays until Reset.
    changer.ResetOrder();
    EXPECT_EQ(group->sortingOrder, 10);
    EXPECT_EQ(group->sortingLayerID(), front);
    changer.SetOrder(3);
    changer.Reset();
    EXPECT_EQ(group->sortingOrder, 10);
    EXPECT_EQ(group->sortingLayerID(), engine::SortingLayer::DefaultId);
}

}  // namespace
}  // namespace Core::Utils::Sorting
