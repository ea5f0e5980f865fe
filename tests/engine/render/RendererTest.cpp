/*
 * Checks what renderers share and what they own: materials, which split into a private instance on
 * request, and sorting layers, which live in one global table. Renderers refer to layers by id or
 * name, and a reference that matches nothing becomes the default layer. The table outlasts single
 * objects and is emptied by the application reset.
 */
#include <gtest/gtest.h>

#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

class Renderers : public ::testing::Test {
protected:
    FrameDriver driver;
    SpriteRenderer* first = GameObject::Create("First")->AddComponent<SpriteRenderer>();
    SpriteRenderer* second = GameObject::Create("Second")->AddComponent<SpriteRenderer>();
};

TEST_F(Renderers, MaterialGivesEachRendererAnInstanceAndSharedMaterialTheAsset) {
    MaterialRef hand = Material::Create("Hand", Color::white);
    first->SetSharedMaterial(hand);
    second->SetSharedMaterial(hand);

    // Asking for material() is what makes the copy, and from then on sharedMaterial() returns that
    // copy too. Code that merely wants to read the asset must therefore not call it.
    MaterialRef own = first->material();
    EXPECT_NE(own, hand);
    EXPECT_EQ(own->name, "Hand (Instance)");
    EXPECT_EQ(first->material(), own) << "the instance is made once";
    EXPECT_EQ(first->sharedMaterial(), own);
    own->SetColor(Color::clear);
    EXPECT_EQ(hand->color(), Color::white);
    EXPECT_EQ(second->sharedMaterial()->color(), Color::white);

    hand->SetColor(Color::red);
    EXPECT_EQ(second->sharedMaterial()->color(), Color::red) << "the asset is shared";

    first->SetSharedMaterial(hand);
    EXPECT_NE(first->material(), own) << "assigning a material ends the old instance";

    auto* bare = GameObject::Create("Bare")->AddComponent<SpriteRenderer>();
    // With no material assigned, the instance is made from a default one.
    EXPECT_EQ(bare->material()->name, "Default (Instance)");
}

TEST_F(Renderers, SortingLayersAreFoundByNameAndUnknownOnesFallBackToDefault) {
    int back = SortingLayer::Add("Background");
    int front = SortingLayer::Add("Foreground");
    // Adding an existing name returns its id instead of making a second layer.
    EXPECT_EQ(SortingLayer::Add("Background"), back);
    EXPECT_NE(back, front);
    // Order is compared by layer value, not by id; a layer added later gets a higher value and so
    // sorts after the earlier one.
    EXPECT_LT(SortingLayer::GetLayerValueFromID(back), SortingLayer::GetLayerValueFromName("Foreground"));

    first->SetSortingLayerName("Foreground");
    EXPECT_EQ(first->sortingLayerID(), front);
    EXPECT_EQ(first->sortingLayerName(), "Foreground");

    auto* group = GameObject::Create("Item")->AddComponent<SortingGroup>();
    group->SetSortingLayerName("Nowhere");
    EXPECT_EQ(group->sortingLayerName(), "Default");
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "Sorting layer 'Nowhere' does not exist"));
    second->SetSortingLayerID(12345);
    EXPECT_EQ(second->sortingLayerID(), SortingLayer::DefaultId);

    Application::Reset();
    EXPECT_EQ(SortingLayer::layers().size(), 1u);
    // An id kept across the reset no longer names a layer and yields an empty string.
    EXPECT_EQ(SortingLayer::IDToName(front), "");
}

}  // namespace
}  // namespace engine::testing
