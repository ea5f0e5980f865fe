// The waffle's flavour pictures and shadows.
#include "Runtime/Views/FinalStage/Waffle.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/FrameDriver.h"

namespace PizzaGame::Views::FinalStage {
namespace {

// The waffle is built with two flavour pictures and two shadows, all children of one object, and
// no test needs more than this.
class WaffleTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    Waffle* waffle = engine::GameObject::Create("Waffle")->AddComponent<Waffle>();

    WaffleTest() {
        // The order of the pictures matters, because a flavour is found by its index: Strawberry
        // has to show picture 1.
        for (const char* name : {"Vanilla", "Strawberry"})
            waffle->_typesWaffles.emplace_back(engine::GameObject::Create(name, waffle->transform()));
        for (auto* shadow : {&waffle->_smallShadow, &waffle->_bigShadow}) {
            *shadow = engine::GameObject::Create("Shadow", waffle->transform())->AddComponent<engine::SpriteRenderer>();
            (*shadow)->SetColor({0, 0, 0, shadow == &waffle->_smallShadow ? 0.0f : 0.6f});
        }
    }
    bool Shown(int index) const { return waffle->_typesWaffles[static_cast<std::size_t>(index)]->activeSelf(); }
};

TEST_F(WaffleTest, TheChosenFlavourAloneIsShownAndAFlavourWithoutAPictureFailsWithAllHidden) {
    waffle->SelectWaffleType(Configs::DoughIngredient::Strawberry);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    // Chocolate has no picture in the list. Strawberry was visible until now, so finding it hidden
    // shows that the pictures are put away even when the call throws.
    EXPECT_THROW(waffle->SelectWaffleType(Configs::DoughIngredient::Chocolate), engine::IndexOutOfRangeException);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
}

TEST_F(WaffleTest, OnThePlateTheSmallShadowComesToAlpha038AndTheBigOneGoesInAQuarterSecond) {
    engine::Task<> small = waffle->EnableSmallWaffleShadowAsync({});
    // Both fades are started before time runs, so the single quarter second has to cover them
    // together.
    engine::Task<> big = waffle->DisableBigWaffleShadowAsync({});
    driver.RunFor(0.25f);
    EXPECT_TRUE(small.IsCompleted());
    EXPECT_TRUE(big.IsCompleted());
    EXPECT_FLOAT_EQ(waffle->_smallShadow->color().a, 0.38f);
    EXPECT_FLOAT_EQ(waffle->_bigShadow->color().a, 0.0f);
}

}  // namespace
}  // namespace PizzaGame::Views::FinalStage
