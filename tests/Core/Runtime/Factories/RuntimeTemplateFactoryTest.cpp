/*
 * Checks that the factory clones a template passed at call time and has the container inject the
 * clone before its Awake runs. The component stores what it received and, on waking, copies a
 * number out of it, which makes the order of the two steps visible afterwards.
 */
#include "Core/Runtime/Factories/RuntimeTemplateFactory.h"

#include <gtest/gtest.h>

#include "engine/di/ContainerBuilder.h"
#include "engine/di/IInjectable.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace Core::Factories {
namespace {

struct Recipe {
    int servings = 4;
};

// Records what the container gave it before it woke.
class Card : public engine::MonoBehaviour, public engine::IInjectable {
public:
    void Inject(engine::IObjectResolver& resolver) override { recipe = resolver.Resolve<Recipe>(); }
    // Zero would mean that Awake ran before the injection; the test expects the recipe's default
    // of 4.
    void Awake() override { servingsAtAwake = recipe ? recipe->servings : 0; }
    std::shared_ptr<Recipe> recipe;
    int servingsAtAwake = 0;
};

TEST(RuntimeTemplateFactory, CopiesTheTemplateItIsGivenAndInjectsTheCopyBeforeItWakes) {
    engine::testing::FrameDriver driver;
    engine::ContainerBuilder builder;
    builder.Register<Recipe>(engine::Lifetime::Singleton);
    auto container = builder.Build();
    RuntimeTemplateFactory<Card> factory(container);
    engine::Ref<Card> card = factory.Create(engine::Prefab("Card", [](engine::GameObject& root) { root.AddComponent<Card>(); }));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->servingsAtAwake, 4);
    // No parent is given to this factory, so the copy stands at the scene root.
    EXPECT_EQ(card->transform()->parent(), nullptr);
    EXPECT_EQ(card->gameObject()->name, "Card(Clone)");
}

}  // namespace
}  // namespace Core::Factories
