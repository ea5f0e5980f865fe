// Placing decor: depth and order of each placed piece, the pizza as parent, and
// pieces dropped off the pizza (or under something in front of it) thrown away.
#include "Runtime/Views/FinalStage/SetPizzaDecor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Runtime/Views/FinalStage/FinalStageTestScene.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"

namespace PizzaGame::Views::FinalStage {
namespace {

using engine::Vector3;
using ::testing::ElementsAre;

// The order of members is needed: `decor` is built from the pizza's collider and then injected
// from the container in `sounds`, before any test drops a piece.
class SetPizzaDecorTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    Testing::SoundsForViews sounds;
    engine::CircleCollider2D* pizza = MakePizza();
    SetPizzaDecor decor{pizza};

    SetPizzaDecorTest() {
        sounds.container->Inject(decor);
        engine::AudioLog::Clear();
    }
    // With its centre at x = -1.5 and a radius of 3, the pizza reaches from x = -4.5 to 1.5. The
    // drops in the tests are chosen against this circle.
    static engine::CircleCollider2D* MakePizza() {
        engine::GameObject* object = engine::GameObject::Create("Pizza_Classic_Circle(Clone)");
        object->transform()->SetPosition({-1.5f, 0.0f, 0.0f});
        auto* collider = object->AddComponent<engine::CircleCollider2D>();
        collider->radius = 3.0f;
        return collider;
    }
    // Drops a piece at `at`; whether it is still there at the end of the frame.
    bool Drop(const Vector3& at) {
        // The piece is held through a Ref because it may be destroyed during the step, and the
        // comparison with null afterwards must be able to notice that.
        engine::Ref<Ingredient> piece(Testing::MakePiece(at));
        decor.TrySetDecorObject(piece.get());
        driver.Step();
        return piece != nullptr;
    }
};

TEST_F(SetPizzaDecorTest, EachPlacedPieceSinksAHundredthBelowTheOneBeforeWithOrder38OnThePizza) {
    // The drops lie about 0.7, 1.1 and 2.2 units from the pizza's centre, all within its radius of
    // 3.
    const Vector3 drops[] = {{-1.0f, 0.5f, 0.0f}, {-2.0f, -1.0f, 0.0f}, {0.5f, 1.0f, 0.0f}};
    for (const Vector3& at : drops) ASSERT_TRUE(Drop(at));
    ASSERT_EQ(decor.PlacedCount(), 3);
    const Ingredient& third = *decor.PlacedDecors()[2];
    // The depth is -0.01 times the number of pieces placed before: 0, -0.01, then -0.02 for the
    // third. The x and y of the drop survive the change of parent as world values.
    EXPECT_TRUE(engine::testing::Near(third.transform()->position(), {0.5f, 1.0f, -0.02f}));
    EXPECT_EQ(third._ingredientsSprites.front()->sortingOrder, SetPizzaDecor::DecorSortingOrder);
    EXPECT_EQ(third.transform()->parent(), pizza->transform());
    EXPECT_FLOAT_EQ(decor.PlacedDecors()[0]->transform()->position().z, 0.0f);
    EXPECT_THAT(Testing::PlayedClips(), ElementsAre("DecorPlacing", "DecorPlacing", "DecorPlacing"));
}

TEST_F(SetPizzaDecorTest, APieceOffThePizzaOrUnderSomethingInFrontOfItIsDestroyedSilently) {
    engine::GameObject* cloud = engine::GameObject::Create("Cloud");
    cloud->transform()->SetPosition({-1.5f, 2.0f, -1.0f});  // nearer to the camera than the pizza
    // The box covers x from -2 to -1 and y from 1.5 to 2.5, so it hides a part of the pizza.
    cloud->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 1.0f};

    // This point is 7.5 units from the centre and misses the pizza. The next one is only 2 units
    // away, inside the circle, and is refused because the cloud is in front.
    EXPECT_FALSE(Drop({6.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(Drop({-1.5f, 2.0f, 0.0f}));
    EXPECT_EQ(decor.PlacedCount(), 0);
    EXPECT_TRUE(Testing::PlayedClips().empty());
    ASSERT_TRUE(Drop({-1.5f, -1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(decor.PlacedDecors()[0]->transform()->position().z, 0.0f) << "thrown pieces do not count";
}

TEST_F(SetPizzaDecorTest, MaskablePiecesShowOnlyOutsideTheBites) {
    ASSERT_TRUE(Drop({-1.0f, 0.0f, 0.0f}));
    // The call comes after the drop, so it has to reach the sprites of pieces that are already
    // placed.
    decor.SetMaskable();
    EXPECT_EQ(decor.PlacedDecors()[0]->_ingredientsSprites.front()->maskInteraction,
              engine::SpriteMaskInteraction::VisibleOutsideMask);
}

}  // namespace
}  // namespace PizzaGame::Views::FinalStage
