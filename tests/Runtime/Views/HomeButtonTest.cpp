/*
 * Tests the home button's list of conditions, its link to a menu's scroll view and the showing of
 * its root. Conditions are pairs of an object and a member function, and the gates write their
 * names to a shared list, so a test can see which were asked and in what order. The scroll tests
 * raise the scroll event by hand and read the button's interactable flag, which takes the event's
 * value while the view is enabled.
 */
#include "Runtime/Views/HomeButton.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/FrameDriver.h"

namespace Views {
namespace {

using ::testing::ElementsAre;

// An object whose conditions answer what it is told and record that they were asked.
struct Gate {
    std::vector<std::string>* asked;
    std::string name;
    bool answer = true;
    bool Check() {
        asked->push_back(name);
        return answer;
    }
};

// `root` is declared before `home` because MakeHome adds its components to it.
class HomeButtonTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::GameObject* root = engine::GameObject::Create("home");
    HomeButton* home = MakeHome();
    std::vector<std::string> asked;

    HomeButton* MakeHome() {
        auto* button = root->AddComponent<engine::Button>();
        auto* scroll = engine::GameObject::Create("menu scroll")->AddComponent<PizzaGame::Extesion::ScrollViewMultiTouch>();
        auto* view = root->AddComponent<HomeButton>();
        // The view is kept disabled while its fields are filled, so that when it is enabled and
        // starts to follow the scroll, the button and the scroll view are already there.
        view->SetEnabled(false);
        view->Button = button;
        view->_root = root;
        view->_multiTouchScrollView = scroll;
        view->SetEnabled(true);
        return view;
    }
    PizzaGame::Extesion::ScrollViewMultiTouch& scroll() { return *home->_multiTouchScrollView; }
};

TEST_F(HomeButtonTest, ConditionsAreKeptOnceAndCheckedInOrderUntilTheFirstRefusal) {
    EXPECT_TRUE(home->CheckConditions()) << "no condition: the home button leaves the game";

    Gate first{&asked, "first"};
    Gate second{&asked, "second"};
    Gate third{&asked, "third"};
    home->AddCondition(&first, &Gate::Check);
    // A repeat is recognised by object and function together. All gates share the function Check,
    // yet the other two are kept because their objects differ.
    home->AddCondition(&first, &Gate::Check);
    home->AddCondition(&second, &Gate::Check);
    home->AddCondition(&third, &Gate::Check);
    EXPECT_EQ(home->ConditionCount(), 3) << "the same function on the same object is listed once";

    EXPECT_TRUE(home->CheckConditions());
    second.answer = false;
    // The successful check before this recorded all three names, which would spoil the order
    // looked at next.
    asked.clear();
    EXPECT_FALSE(home->CheckConditions());
    EXPECT_THAT(asked, ElementsAre("first", "second")) << "the conditions after a refusal are not asked";

    home->RemoveCondition(&second, &Gate::Check);
    // Removing a condition that is no longer listed does nothing, so the count goes from 3 to 2
    // and not to 1.
    home->RemoveCondition(&second, &Gate::Check);
    EXPECT_EQ(home->ConditionCount(), 2);
    EXPECT_TRUE(home->CheckConditions());
}

TEST_F(HomeButtonTest, TheButtonFollowsTheScrollFlagWhileEnabledAndIsLeftInteractableWhenDisabled) {
    scroll().Scrolling.Invoke(true);
    EXPECT_TRUE(home->Button->interactable);
    scroll().Scrolling.Invoke(false);
    EXPECT_FALSE(home->Button->interactable) << "a finished scroll leaves the button off";
    driver.Step(10);
    EXPECT_FALSE(home->Button->interactable) << "until someone sets it again";

    // The button is off at this point, so finding it on again is the work of disabling the view.
    home->SetEnabled(false);
    EXPECT_TRUE(home->Button->interactable);
    scroll().Scrolling.Invoke(false);
    EXPECT_TRUE(home->Button->interactable) << "a disabled home button no longer follows the scroll";
}

TEST_F(HomeButtonTest, SetActiveShowsAndHidesTheRoot) {
    home->SetActive(false);
    EXPECT_FALSE(root->activeSelf());
    // The root is also the object that carries this view, so the call has to work while that
    // object is inactive.
    home->SetActive(true);
    EXPECT_TRUE(root->activeSelf());
}

}  // namespace
}  // namespace Views
