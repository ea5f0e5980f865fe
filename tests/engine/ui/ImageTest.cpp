/*
 * Checks how an image gets its size from its sprite, either through SetNativeSize or through a
 * content size fitter, and that its fill amount is clamped. Each test starts from a 10 × 10 image
 * on a new canvas, so a changed size comes from the call under test.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::testing {
namespace {

class Images : public ::testing::Test {
protected:
    // The order of these members matters: the image is parented to the canvas while the fixture is
    // being constructed.
    FrameDriver driver;
    Canvas* canvas = MakeCanvas("ui");
    Image* image = MakeUi<Image>("image", canvas->transform(), {0, 0, 10, 10});
};

// The expected size is sprite pixels × canvas reference / sprite pixels per unit: 64 × 100 / 200 =
// 32 in the second case and 64 × 50 / 100 = 32 in the third.
TEST_F(Images, NativeSizeIsTheSpritesPixelsAtTheCanvasReference) {
    struct Case {
        float pixelsPerUnit;
        float canvasReference;
        Vector2 size;
    };
    for (Case c : {Case{100, 100, {64, 32}}, Case{200, 100, {32, 16}}, Case{100, 50, {32, 16}}}) {
        image->sprite = Sprite::Create("icon", Rect(0, 0, 64, 32), {0.5f, 0.5f}, c.pixelsPerUnit);
        canvas->referencePixelsPerUnit = c.canvasReference;
        image->SetNativeSize();
        EXPECT_TRUE(Near(image->rectTransform()->rect().size(), c.size)) << c.pixelsPerUnit << " / " << c.canvasReference;
    }
    // The last case above left the image at 32 × 16, which is the size that must survive.
    image->sprite = nullptr;
    image->SetNativeSize();
    EXPECT_TRUE(Near(image->rectTransform()->rect().size(), {32, 16})) << "no sprite, no change";
}

TEST_F(Images, StretchedImageCollapsesItsAnchorsForItsNativeSize) {
    RectTransform* rt = image->rectTransform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    image->sprite = Sprite::Create("icon", Rect(0, 0, 64, 32), {0.5f, 0.5f}, 100);
    image->SetNativeSize();
    // With both anchors at one point the size no longer depends on the parent's.
    EXPECT_EQ(rt->anchorMax(), rt->anchorMin());
    EXPECT_TRUE(Near(rt->rect().size(), {64, 32}));
}

TEST_F(Images, FillAmountStaysWithinZeroAndOne) {
    for (auto [set, read] : {std::pair{-0.5f, 0.0f}, std::pair{0.25f, 0.25f}, std::pair{3.0f, 1.0f}}) {
        image->SetFillAmount(set);
        EXPECT_FLOAT_EQ(image->fillAmount(), read);
    }
}

TEST_F(Images, FitterGivesAnImageItsSpritesSize) {
    image->sprite = Sprite::Create("icon", Rect(0, 0, 80, 40), {0.5f, 0.5f}, 100);
    auto* fitter = image->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Rebuilds at once, so no frame has to be stepped before the size is read.
    LayoutRebuilder::ForceRebuildLayoutImmediate(image->rectTransform());
    EXPECT_TRUE(Near(image->rectTransform()->rect().size(), {80, 40}));
}

}  // namespace
}  // namespace engine::testing
