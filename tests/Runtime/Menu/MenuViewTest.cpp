/*
 * Checks how the menu view chooses the left padding of its icon list from the proportions of the
 * screen. Each case sets a resolution, puts a view together by hand while it is switched off, and
 * then switches it on so that the view reads the finished setup. One parameterized test covers the
 * cases, including a screen class without a padding of its own.
 */
#include "Runtime/Menu/MenuView.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace PizzaGame::Menu {
namespace {

using ::Utils::ScreenAspectType;

struct PaddingCase {
    int width;
    int height;
    int expectedLeft;
};

class MenuViewPaddingTest : public ::testing::TestWithParam<PaddingCase> {};

// The view takes its left padding for the screen class when it wakes; the
// authored 7 stays where the class has no entry (FullHD here).
TEST_P(MenuViewPaddingTest, TheListContentTakesTheLeftPaddingOfTheScreenClass) {
    engine::testing::FrameDriver driver;
    engine::Screen::SetResolution(GetParam().width, GetParam().height);
    engine::GameObject* object = engine::GameObject::Create("MenuView");
    // Kept off until the fields below are set, because the padding is applied on waking and needs
    // both the content and the table.
    object->SetActive(false);
    auto* content = engine::GameObject::Create<engine::RectTransform>("Content", object->transform());
    auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
    layout->padding.left = 7;
    // A control value: the view may change the left side but must leave this one alone.
    layout->padding.right = 9;
    auto* view = object->AddComponent<MenuView>();
    view->_content = static_cast<engine::RectTransform*>(content->transform());
    // HD is entered twice to pin down the lookup: the first match gives 300, a last match would
    // give 333.
    view->_scrollContentLeftPaddings = {{ScreenAspectType::VGA, 100},
                                        {ScreenAspectType::VGAPlus, 200},
                                        {ScreenAspectType::HD, 300},
                                        {ScreenAspectType::HD, 333}};
    object->SetActive(true);

    EXPECT_EQ(layout->padding.left, GetParam().expectedLeft);
    EXPECT_EQ(layout->padding.right, 9);
}

// The last three cases share the height 1080, so their different results come from the width: the
// ratios are 1.5, about 1.78 and about 2.17.
INSTANTIATE_TEST_SUITE_P(ScreenClasses, MenuViewPaddingTest,
                         ::testing::Values(PaddingCase{1024, 768, 100},   // 4:3, VGA
                                           PaddingCase{1620, 1080, 200},  // 3:2, VGAPlus
                                           PaddingCase{1920, 1080, 300},  // 16:9, HD: the first entry
                                           PaddingCase{2340, 1080, 7}));  // 19.5:9, FullHD: none

}  // namespace
}  // namespace PizzaGame::Menu
