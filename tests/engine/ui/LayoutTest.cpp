// Layout groups, content size fitters and when layouts are rebuilt.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "UiFixtures.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

// Fixture for tests that build a small group, lay it out and compare the children's rectangles
// with positions worked out by hand. Canvas coordinates run upwards from the bottom left, while
// groups fill from the top, so expected bottoms are measured down from the parent's top edge.
class Layouts : public ::testing::Test {
protected:
    FrameDriver driver;
    Canvas* canvas = MakeCanvas("ui");

    // The rectangle starts at 10 × 10 and the wanted size goes into a LayoutElement, so a child
    // that ends up at its preferred size was sized by the group. The default flexible width of -1
    // claims no share of spare room.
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
        // Corner 0 is the bottom left and corner 2 the top right, which is enough for an unrotated
        // rectangle.
        auto c = rt->GetWorldCorners();
        return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    }
    // Position and size are compared separately within 0.01, and a failure prints both rectangles
    // whole.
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
    // The order is left, right, top, bottom. The first child starts at x = 10 and the next at 10 +
    // 100 + 20 = 130; the bottoms lie at 100 - 5 - 40 = 55.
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
    // The children and the gap take 50 + 10 + 50 = 110 of 400, leaving 145 above and below. The
    // first bottom is 400 - 145 - 50 = 205 and the second 60 lower. Across, (300 - 100) / 2 = 100.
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
    // The preferred widths leave 300 of the 400 px over. Shared 1 to 3 that is 75 and 225, giving
    // widths of 125 and 275.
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
    // Only the horizontal fit is set, so the content's starting width of 10 is replaced and its
    // height of 100 is kept.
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
    // An ignored child is neither moved nor resized, so it keeps its 10 × 10 rectangle at the
    // place set by hand.
    skipped->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    skipped->SetAnchoredPosition({300, 0});
    // No rebuild is called for here; the frame itself has to lay the row out.
    driver.Step();
    EXPECT_TRUE(Same(OnScreen(b), {100, 0, 100, 100}));
    EXPECT_TRUE(Same(OnScreen(skipped), {300, 0, 10, 10})) << "ignored by the group";

    group->SetEnabled(false);
    // Somewhere the group would not put its first child, so a layout run by the disabled group
    // would show up as a change.
    a->SetAnchoredPosition({250, -50});
    Vector2 moved = a->anchoredPosition();
    driver.Step();
    EXPECT_TRUE(Near(a->anchoredPosition(), moved));
    // Enabling the group counts as a change too: the next frame pulls the child back to the left
    // edge.
    group->SetEnabled(true);
    driver.Step();
    EXPECT_TRUE(Same(OnScreen(a), {0, 0, 100, 100}));
}


// The frame's pass lays out only after a change. The row is stretched over the
// canvas and centres its children, so most inputs move them.
class LayoutChanges : public ::testing::Test {
public:
    // These members are public because the lambdas in the parameter list below reach them from
    // outside the class.
    FrameDriver driver;
    Canvas* canvas = MakeCanvas("ui");
    CanvasScaler* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    // Has to come before the children, whose initialisers parent them to the row.
    RectTransform* row = Stretched(MakeRect("row", canvas->transform(), {0, 0, 10, 10}));
    HorizontalLayoutGroup* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    RectTransform* a = Child("a", 100, 50);
    RectTransform* b = Child("b", 60, 50);
    Text* text = MakeUi<Text>("text", row, {0, 0, 10, 10});
    Image* image = MakeUi<Image>("image", row, {0, 0, 10, 10});
    RectTransform* elsewhere = MakeRect("elsewhere", canvas->transform(), {0, 0, 10, 10});

    LayoutChanges() {
        group->childAlignment = TextAnchor::MiddleCenter;
        group->childForceExpandWidth = false;
        group->childForceExpandHeight = false;
        // Off at first so that the ControlFlag case has something to switch on: the children are
        // 10 high until the group applies their preferred height of 50.
        group->childControlHeight = false;
        // Makes a child's scale count towards its width; the ChildScale case relies on it.
        group->childScaleWidth = true;
        text->text = "hello";
        image->sprite = Sprite::Create("dot", Vector2(0.4f, 0.4f));
        // Lets the layout settle, so that a pass seen later comes from what the test did and not
        // from building the row.
        driver.Step(2);
    }

    // With the anchors at the parent's corners and no size delta, the rectangle is as large as the
    // parent and follows it when the canvas is resized.
    static RectTransform* Stretched(RectTransform* rt) {
        rt->SetAnchorMin(Vector2::zero);
        rt->SetAnchorMax(Vector2::one);
        rt->SetSizeDelta(Vector2::zero);
        return rt;
    }
    RectTransform* Child(const std::string& name, float width, float height) {
        RectTransform* rt = MakeRect(name, row, {0, 0, 10, 10});
        auto* element = rt->gameObject()->AddComponent<LayoutElement>();
        element->SetPreferredWidth(width);
        element->SetPreferredHeight(height);
        return rt;
    }
    // Every laid-out rectangle, in canvas pixels.
    std::vector<Rect> Placed() const {
        // The order is fixed, so two results can be compared directly. A child keeps its slot even
        // when it has been deactivated or moved to another parent.
        std::vector<Rect> placed;
        for (RectTransform* rt : {a, b, text->rectTransform(), image->rectTransform()}) {
            auto c = rt->GetWorldCorners();
            placed.push_back(Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y));
        }
        return placed;
    }
};

TEST_F(LayoutChanges, AFrameWithoutChangesRunsNoPassAndExplicitCallsStillDo) {
    // The counter belongs to the Canvas class and not to one canvas, so tests compare it with an
    // earlier reading instead of with a fixed number.
    std::uint64_t passes = Canvas::layoutPasses();
    auto placed = Placed();
    driver.Step(3);
    EXPECT_EQ(Canvas::layoutPasses(), passes);
    Canvas::ForceUpdateCanvases();
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // The count rises by one although two calls were made: ForceRebuildLayoutImmediate lays out
    // its own subtree without counting as a canvas pass.
    EXPECT_EQ(Canvas::layoutPasses(), passes + 1) << "ForceUpdateCanvases always lays out";
    EXPECT_EQ(Placed(), placed) << "the skipped frames were already laid out";
}

// One way to disturb a settled layout. The change is applied to the running test's own fixture.
struct InputChange {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits and underscores.
    const char* name;
    std::function<void(LayoutChanges&)> change;
    bool moves = true;  // false: the pass puts back what the change moved
};

// GoogleTest finds this by argument-dependent lookup and prints the name when a case fails, in
// place of the struct's raw bytes.
void PrintTo(const InputChange& c, std::ostream* os) { *os << c.name; }

// Joins the prepared row with a parameter, as TEST_P requires.
class LayoutInputChanges : public LayoutChanges, public ::testing::WithParamInterface<InputChange> {};

TEST_P(LayoutInputChanges, LaysOutOnTheNextFrameAndThenSettles) {
    auto before = Placed();
    GetParam().change(*this);
    // Read after the change, because the FitterMode case steps a frame of its own and that pass
    // must not satisfy the check below.
    std::uint64_t passes = Canvas::layoutPasses();
    driver.Step();
    EXPECT_GT(Canvas::layoutPasses(), passes) << "laid out on the next frame";
    // A pass that moved something runs again (a fitter under a group needs two).
    driver.Step(2);
    // Settling is judged one frame later: if the layout still had work to do, the next step would
    // raise the count.
    std::uint64_t settled = Canvas::layoutPasses();
    driver.Step();
    EXPECT_EQ(Canvas::layoutPasses(), settled) << "and then no more";
    if (GetParam().moves) EXPECT_NE(Placed(), before) << "the change should move something";
    else EXPECT_EQ(Placed(), before);
    auto laidOut = Placed();
    // A forced pass over a settled layout must give the same rectangles; a difference would mean
    // the frames stopped too early.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Placed(), laidOut) << "the frames left nothing for a pass to do";
}

// For a and b, which Child gives a LayoutElement; the text and the image are made without one.
LayoutElement* ElementOf(RectTransform* rt) { return rt->gameObject()->GetComponent<LayoutElement>(); }

// Each case alters one kind of input: the group's fields, a child's own sizes, the hierarchy, or
// the canvas and screen around the row. Because the row is centred, even a small change shifts
// several children. Left padding of 40, for example, moves the whole row 20 to the right while
// there is room to spare.
INSTANTIATE_TEST_SUITE_P(
    Inputs, LayoutInputChanges,
    ::testing::Values(
        InputChange{"Padding", [](LayoutChanges& f) { f.group->padding.left = 40; }},
        InputChange{"Spacing", [](LayoutChanges& f) { f.group->spacing = 12; }},
        InputChange{"ChildAlignment", [](LayoutChanges& f) { f.group->childAlignment = TextAnchor::MiddleLeft; }},
        InputChange{"ControlFlag", [](LayoutChanges& f) { f.group->childControlHeight = true; }},
        InputChange{"PreferredSize", [](LayoutChanges& f) { ElementOf(f.a)->SetPreferredWidth(150); }},
        InputChange{"IgnoreLayout", [](LayoutChanges& f) { ElementOf(f.b)->SetIgnoreLayout(true); }},
        InputChange{"ElementDisabled", [](LayoutChanges& f) { ElementOf(f.a)->SetEnabled(false); }},
        InputChange{"Text", [](LayoutChanges& f) { f.text->text = "hello, world"; }},
        InputChange{"FontSize", [](LayoutChanges& f) { f.text->fontSize = 30; }},
        InputChange{"Sprite", [](LayoutChanges& f) { f.image->sprite = Sprite::Create("wide", Vector2(1.0f, 0.4f)); }},
        InputChange{"FitterMode",
                    [](LayoutChanges& f) {
                        auto* fitter = f.text->gameObject()->AddComponent<ContentSizeFitter>();
                        // Uses up the pass caused by adding the fitter, so that setting its mode
                        // is the one change left for the test to see.
                        f.driver.Step();
                        fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
                    }},
        InputChange{"ChildDeactivated", [](LayoutChanges& f) { f.b->gameObject()->SetActive(false); }},
        InputChange{"ChildReparented", [](LayoutChanges& f) { f.b->SetParent(f.elsewhere, false); }},
        InputChange{"SiblingOrder", [](LayoutChanges& f) { f.b->SetAsFirstSibling(); }},
        InputChange{"ChildScale", [](LayoutChanges& f) { f.a->SetLocalScale({2, 1, 1}); }},
        InputChange{"GroupRectangle", [](LayoutChanges& f) { f.row->SetSizeDelta({-200, 0}); }},
        InputChange{"CanvasScale", [](LayoutChanges& f) { f.scaler->scaleFactor = 2; }},
        InputChange{"PixelsPerUnit", [](LayoutChanges& f) { f.scaler->referencePixelsPerUnit = 50; }},
        InputChange{"ScreenSize", [](LayoutChanges&) { Screen::SetResolution(Screen::width() + 100, Screen::height()); }},
        InputChange{"ChildMovedByHand",
                    [](LayoutChanges& f) { f.a->SetAnchoredPosition(f.a->anchoredPosition() + Vector2(30, 0)); }, false}),
    [](const ::testing::TestParamInfo<InputChange>& info) { return std::string(info.param.name); });

// A layout interface implemented outside the engine has inputs nothing can compare.
class PlainElement : public Behaviour, public ILayoutElement {
public:
    // A plain field: writing to it notifies nobody, so the layout can learn of a new value only by
    // asking again.
    float width = 80;
    float preferredWidth() const override { return width; }
};

TEST_F(LayoutChanges, AnUnwatchedElementIsLaidOutEveryFrame) {
    auto* plain = MakeUi<PlainElement>("plain", row, {0, 0, 10, 10});
    // Takes in the new child first, so that the two frames counted next have no change of their
    // own to explain their passes.
    driver.Step();
    std::uint64_t passes = Canvas::layoutPasses();
    driver.Step(2);
    EXPECT_EQ(Canvas::layoutPasses(), passes + 2);
    // Picked up on the next frame with no call to mark the layout as changed.
    plain->width = 200;
    driver.Step();
    EXPECT_FLOAT_EQ(plain->GetComponent<RectTransform>()->rect().width, 200);
}

}  // namespace
}  // namespace engine::testing
