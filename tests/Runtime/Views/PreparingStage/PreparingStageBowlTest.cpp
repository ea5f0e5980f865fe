// The bowl's pictures: ingredients shown by Id, dough pictures by index, the
// lookups that fail, and the flavour bowl's choice of picture set.
#include "Runtime/Views/PreparingStage/PreparingStageBowl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Views/PreparingStage/PreparingStageBowlViewWithSelection.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace PizzaGame::Views::PreparingStage {
namespace {

using engine::GameObject;

class PreparingStageBowlTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;

    // A root of inactive ingredient pictures with these Ids under `parent`.
    static GameObject* Pictures(engine::Transform* parent, const std::vector<std::string>& ids,
                                std::vector<engine::Ref<PreparingStageIngredient>>& into) {
        // The root is active while its pictures are made and is switched off last, so a bowl has
        // to show the root as well as the picture.
        GameObject* root = GameObject::Create("Pictures", parent);
        for (const std::string& id : ids) {
            GameObject* picture = GameObject::Create("InBowl_" + id, root->transform());
            auto* view = picture->AddComponent<PreparingStageIngredient>();
            view->Id = id;
            picture->SetActive(false);
            // Views are added in the order of the Ids, so a test may use an index: with {"Flour",
            // "Egg"}, 0 is the flour and 1 the egg.
            into.emplace_back(view);
        }
        root->SetActive(false);
        return root;
    }
    // Makes `count` inactive pictures whose place in the list is the mix stage they stand for. A
    // count of zero gives an empty list.
    static std::vector<engine::Ref<GameObject>> Dough(engine::Transform* parent, int count) {
        std::vector<engine::Ref<GameObject>> pictures;
        for (int i = 0; i < count; ++i) {
            GameObject* picture = GameObject::Create("Dough_" + std::to_string(i), parent);
            picture->SetActive(false);
            pictures.emplace_back(picture);
        }
        return pictures;
    }
};

TEST_F(PreparingStageBowlTest, ShowsPicturesByIdAndByIndexAndRefusesWhatItDoesNotHave) {
    GameObject* object = GameObject::Create("Bowl");
    auto* bowl = object->AddComponent<PreparingStageBowl>();
    // One call does two jobs: it returns the root and fills the bowl's ingredient list.
    bowl->_ingredientsRoot = Pictures(object->transform(), {"Flour", "Egg"}, bowl->_ingredients);
    bowl->_mixStages = Dough(object->transform(), 3);

    bowl->SetActiveIngredient("Egg");
    EXPECT_TRUE(bowl->_ingredientsRoot->activeSelf());
    EXPECT_TRUE(bowl->_ingredients[1]->gameObject()->activeSelf());
    EXPECT_FALSE(bowl->_ingredients[0]->gameObject()->activeSelf());
    // An Id without a picture throws, and the pictures that were hidden stay hidden.
    EXPECT_THROW(bowl->SetActiveIngredient("Salt"), engine::InvalidOperationException);
    EXPECT_FALSE(bowl->_ingredients[0]->gameObject()->activeSelf());

    // Going from 2 back to 1 shows that stages may come in any order and that the earlier picture
    // is switched off.
    bowl->ShowMixStageByIndex(2);
    bowl->ShowMixStageByIndex(1);
    EXPECT_EQ(bowl->ShownMixStage(), 1);
    EXPECT_FALSE(bowl->_mixStages[2]->activeSelf()) << "one dough picture at a time";
    // Three pictures allow the indices 0 to 2, so 3 and -1 are the nearest values outside on
    // either side.
    EXPECT_THROW(bowl->ShowMixStageByIndex(3), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(bowl->ShowMixStageByIndex(-1), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(bowl->ShownMixStage(), 1) << "a refused index changes nothing";
}

TEST_F(PreparingStageBowlTest, TheFlavourBowlTakesThePicturesOfTheChosenFlavour) {
    GameObject* object = GameObject::Create("FlavourBowl");
    auto* bowl = object->AddComponent<PreparingStageBowlViewWithSelection>();
    // The order of this list decides which set belongs to which flavour: Chocolate is third, so
    // its root and set are at index 2. "Milk" is in every set, so only the flavour's own Id tells
    // them apart.
    for (const char* flavour : {"Vanilla", "Strawberry", "Chocolate"}) {
        IngredientSetModel set;
        bowl->_ingredientsRoots.emplace_back(Pictures(object->transform(), {"Milk", flavour}, set.Ingredients));
        set.MixStages = Dough(object->transform(), 2);
        // push_back copies the set, so its ingredients and dough pictures must be filled in before
        // this line.
        bowl->_ingredientSets.push_back(set);
    }

    // The choice comes before any lookup, because it decides which set the Ids and the mix indices
    // refer to.
    bowl->SetSelectedIngredients(Configs::DoughIngredient::Chocolate);
    bowl->SetActiveIngredient("Chocolate");
    bowl->ShowMixStageByIndex(1);
    EXPECT_TRUE(bowl->_ingredientsRoots[2]->activeSelf());
    EXPECT_FALSE(bowl->_ingredientsRoots[0]->activeSelf());
    EXPECT_TRUE(bowl->_ingredientSets[2].MixStages[1]->activeSelf());
    // The same index exists in the vanilla set, but its picture must stay off.
    EXPECT_FALSE(bowl->_ingredientSets[0].MixStages[1]->activeSelf());
    EXPECT_THROW(bowl->SetActiveIngredient("Vanilla"), engine::InvalidOperationException)
        << "the other flavours' pictures are not the bowl's any more";
}

}  // namespace
}  // namespace PizzaGame::Views::PreparingStage
