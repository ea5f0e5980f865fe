// Layout groups, content size fitters and when layouts are rebuilt.
#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::testing {
namespace {

class Layouts : public ::testing::Test {
protected:
    FrameDriver driver;
    Canvas* canvas = MakeCanvas("ui");

    static RectTransform* Child(RectTransform* parent, const std::string& name, float width, float height,
                                float flexibleWidth = -1) {
        RectTransform* rt = MakeRect(name, parent, {0, 0, 10, 10});
        auto* element = rt->gameObject()->AddComponent<LayoutElement>();
        element->SetPreferredWidth(width);
        element->SetPreferredHeight(height);
        element->SetFlexibleWidth(flexibleWidth);
        return rt;
    }
    // The child's rectangle in canvas pixels: (left, bottom, width, height).
    static Rect OnScreen(RectTransform* rt) {
        auto c = rt->GetWorldCorners();
        return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    }
    static ::testing::AssertionResult Same(const Rect& actual, const Rect& expected) {
        auto a = Near(Vector2(actual.x, actual.y), Vector2(expected.x, expected.y), 0.01f);
        auto b = Near(actual.size(), expected.size(), 0.01f);
        if (a && b) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << actual << " is not " << expected;
    }
};

TEST_F(Layouts, HorizontalGroupPlacesChildrenAfterThePaddingAndSpacingApart) {
    RectTransform* row = MakeRect("row", canvas->transform(), {0, 0, 500, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 0, 5, 0};
    group->spacing = 20;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    RectTransform* a = Child(row, "a", 100, 40);
    RectTransform* b = Child(row, "b", 100, 40);
    RectTransform* c = Child(row, "c", 100, 40);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_TRUE(Same(OnScreen(a), {10, 55, 100, 40}));
    EXPECT_TRUE(Same(OnScreen(b), {130, 55, 100, 40}));
    EXPECT_TRUE(Same(OnScreen(c), {250, 55, 100, 40}));
}

TEST_F(Layouts, VerticalGroupCentresItsChildrenByChildAlignment) {
    RectTransform* column = MakeRect("column", canvas->transform(), {0, 0, 300, 400});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->childAlignment = TextAnchor::MiddleCenter;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    RectTransform* a = Child(column, "a", 100, 50);
    RectTransform* b = Child(column, "b", 100, 50);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_TRUE(Same(OnScreen(a), {100, 205, 100, 50})) << "145 below the top";
    EXPECT_TRUE(Same(OnScreen(b), {100, 145, 100, 50}));
}

TEST_F(Layouts, RoomLeftOverIsSharedByFlexibleSize) {
    RectTransform* row = MakeRect("row", canvas->transform(), {0, 0, 400, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    RectTransform* a = Child(row, "a", 50, 100, 1);
    RectTransform* b = Child(row, "b", 50, 100, 3);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_TRUE(Same(OnScreen(a), {0, 0, 125, 100}));
    EXPECT_TRUE(Same(OnScreen(b), {125, 0, 275, 100}));
}

TEST_F(Layouts, FitterSizesTheContentToItsGroup) {
    RectTransform* content = MakeRect("content", canvas->transform(), {0, 0, 10, 100});
    auto* group = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 10, 0, 0};
    group->spacing = 5;
    group->childForceExpandWidth = false;
    content->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (const char* name : {"a", "b", "c"}) Child(content, name, 100, 100);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content->rect().width, 10 + 3 * 100 + 2 * 5 + 10);
    EXPECT_FLOAT_EQ(content->rect().height, 100) << "the vertical fit is unconstrained";
}

TEST_F(Layouts, LayoutsAreRebuiltAtTheEndOfEachFrameAndDisabledGroupsLeaveChildrenAlone) {
    RectTransform* row = MakeRect("row", canvas->transform(), {0, 0, 400, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    RectTransform* a = Child(row, "a", 100, 100);
    RectTransform* b = Child(row, "b", 100, 100);
    RectTransform* skipped = Child(row, "skipped", 100, 100);
    skipped->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    skipped->SetAnchoredPosition({300, 0});
    driver.Step();
    EXPECT_TRUE(Same(OnScreen(b), {100, 0, 100, 100}));
    EXPECT_TRUE(Same(OnScreen(skipped), {300, 0, 10, 10})) << "ignored by the group";

    group->SetEnabled(false);
    a->SetAnchoredPosition({250, -50});
    Vector2 moved = a->anchoredPosition();
    driver.Step();
    EXPECT_TRUE(Near(a->anchoredPosition(), moved));
    group->SetEnabled(true);
    driver.Step();
    EXPECT_TRUE(Same(OnScreen(a), {0, 0, 100, 100}));
}

}  // namespace
}  // namespace engine::testing
