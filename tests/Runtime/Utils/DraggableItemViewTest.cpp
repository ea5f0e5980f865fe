/*
 * Checks how a draggable item shifts its draw order, scales and moves. Sorting offsets reach the
 * item's children and must come off again exactly, while a sorting group on the item has its order
 * replaced and restored. Scale and move run as tweens over frames, so those tests interrupt one
 * midway with the next and then let time pass to see where the item ends.
 */
#include "Runtime/Utils/DraggableItemView.h"

#include <gtest/gtest.h>

#include "Runtime/Utils/GameplayTestScene.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"

namespace PizzaGame::Utils {
namespace {

using engine::Vector3;
using engine::testing::Near;

class DraggableItemViewTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
};

TEST_F(DraggableItemViewTest, SortingChangesReachEveryRendererAndMasksWithARangeMoveTheRange) {
    engine::GameObject* root = engine::GameObject::Create("item");
    root->AddComponent<engine::SpriteRenderer>()->sortingOrder = 3;
    engine::GameObject* hidden = engine::GameObject::Create("hidden", root->transform());
    hidden->AddComponent<engine::SpriteRenderer>()->sortingOrder = 7;
    // Without the offset, a child shown during a drag would keep its old order among raised
    // siblings.
    hidden->SetActive(false);
    auto* ranged = engine::GameObject::Create("ranged", root->transform())->AddComponent<engine::SpriteMask>();
    ranged->isCustomRangeActive = true;
    ranged->frontSortingOrder = 20;
    ranged->backSortingOrder = 10;
    auto* plainMask = engine::GameObject::Create("plain", root->transform())->AddComponent<engine::SpriteMask>();
    plainMask->sortingOrder = 1;
    auto* item = root->AddComponent<DraggableItemView>();

    item->IncreaseSortings(50);
    EXPECT_EQ(root->GetComponent<engine::SpriteRenderer>()->sortingOrder, 53);
    EXPECT_EQ(hidden->GetComponent<engine::SpriteRenderer>()->sortingOrder, 57) << "inactive children count too";
    EXPECT_EQ(ranged->frontSortingOrder, 70);
    EXPECT_EQ(ranged->backSortingOrder, 60);
    // A mask with a custom range is moved by its two bounds only; its own order stays at 0.
    EXPECT_EQ(ranged->sortingOrder, 0);
    EXPECT_EQ(plainMask->sortingOrder, 51);

    item->DecreaseSortings(50);
    EXPECT_EQ(root->GetComponent<engine::SpriteRenderer>()->sortingOrder, 3);
    EXPECT_EQ(ranged->frontSortingOrder, 20);
    EXPECT_EQ(ranged->backSortingOrder, 10);
    EXPECT_EQ(plainMask->sortingOrder, 1);
}

TEST_F(DraggableItemViewTest, TheSortingGroupOrderIsSetAndResetAndWithoutAGroupNothingHappens) {
    engine::GameObject* grouped = engine::GameObject::Create("grouped");
    auto* group = grouped->AddComponent<engine::SortingGroup>();
    // The order that ResetSorting() has to bring back after the 90.
    group->sortingOrder = 4;
    auto* item = grouped->AddComponent<DraggableItemView>();
    item->SetSorting(90);
    EXPECT_EQ(group->sortingOrder, 90);
    item->ResetSorting();
    EXPECT_EQ(group->sortingOrder, 4);

    auto* loose = Testing::MakeItem("loose", {0, 0, 0});
    loose->SetSorting(90);
    loose->ResetSorting();
    EXPECT_EQ(loose->GetComponent<engine::SpriteRenderer>()->sortingOrder, 0);
}

TEST_F(DraggableItemViewTest, ASecondScaleMultipliesFromWhereTheFirstWasCutOff) {
    auto* item = Testing::MakeItem("item", {0, 0, 0});
    item->SetScale(2.0f);
    // Nine frames are 0.15 s, so the first scale is cut off partway. Had it reached 1.5, the
    // second would aim at 3, not at 4.
    driver.Step(9);
    Vector3 reached = item->transform()->localScale();
    ASSERT_GT(reached.x, 1.0f);
    ASSERT_LT(reached.x, 2.0f);
    item->SetScale(2.0f);
    driver.RunFor(0.3f);
    EXPECT_TRUE(Near(item->transform()->localScale(), reached * 2.0f));
}

TEST_F(DraggableItemViewTest, AMoveReplacesTheRunningOneAndEndsFlatAtTheTarget) {
    auto* item = Testing::MakeItem("item", {0, 0, 3});
    item->SetInitPosition(4, 1);
    item->MoveTo(-5, -5);
    // The move to (-5, -5) is still running here; if it went on, it would pull the item away from
    // (4, 1).
    driver.Step(5);
    engine::Tweener home = item->MoveToInitPosition();
    driver.RunFor(item->MoveTime());
    EXPECT_FALSE(home.IsActive());
    EXPECT_TRUE(Near(item->transform()->position(), {4, 1, 0}));
}

}  // namespace
}  // namespace PizzaGame::Utils
