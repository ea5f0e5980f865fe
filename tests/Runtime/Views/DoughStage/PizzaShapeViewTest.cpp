// The dough of one shape: one picture at a time, its border area sized for the
// picture, and a picture it does not have.
#include "Runtime/Views/DoughStage/PizzaShapeView.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"

namespace PizzaGame::Views::DoughStage {
namespace {

using engine::Vector2;

class PizzaShapeViewTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    PizzaShapeView* dough = MakeDough();

    // Three pictures, and border sizes 1, 2 and 3 units square.
    static PizzaShapeView* MakeDough() {
        engine::GameObject* object = engine::GameObject::Create("Dough");
        auto* view = object->AddComponent<PizzaShapeView>();
        view->BordersCollider = object->AddComponent<engine::BoxCollider2D>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* picture = engine::GameObject::Create("Picture", object->transform());
            picture->SetActive(false);
            view->_rollStages.emplace_back(picture);
            view->_borderSizes.emplace_back(static_cast<float>(i + 1), static_cast<float>(i + 1));
        }
        return view;
    }
};

TEST_F(PizzaShapeViewTest, ShowsOnePictureAtATimeWithItsBorderSize) {
    dough->PlayAppearAnimationAsync({}).Forget();
    EXPECT_EQ(dough->ShownRollStage(), 0);
    dough->ShowRollStageByIndex(2);
    EXPECT_EQ(dough->ShownRollStage(), 2);
    EXPECT_FALSE(dough->_rollStages[0]->activeSelf());
    EXPECT_EQ(dough->BordersCollider->size, Vector2(3.0f, 3.0f));
    EXPECT_TRUE(dough->BordersCollider->OverlapPoint({1.4f, 1.4f})) << "rolling counts in the grown area";
}

TEST_F(PizzaShapeViewTest, APictureItDoesNotHaveIsRefusedAndChangesNothing) {
    dough->ShowRollStageByIndex(1);
    dough->_borderSizes.pop_back();  // a template one border size short
    for (int index : {-1, 2, 3}) {
        EXPECT_THROW(dough->ShowRollStageByIndex(index), engine::ArgumentOutOfRangeException) << index;
        EXPECT_EQ(dough->ShownRollStage(), 1);
        EXPECT_EQ(dough->BordersCollider->size, Vector2(2.0f, 2.0f));
    }
}

}  // namespace
}  // namespace PizzaGame::Views::DoughStage
