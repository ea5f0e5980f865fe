/*
 * Checks sprite geometry from pixels to world bounds. A sprite turns its pixel rectangle and pivot
 * into units, and the renderer then applies flip, draw mode and the object's transform to produce
 * an axis-aligned box. The bounds test changes a single renderer step by step, so each expectation
 * builds on the state left by the previous ones.
 */
#include <gtest/gtest.h>

#include "../math/MathAssertions.h"
#include "engine/core/Exceptions.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

using testing_math::Near;

TEST(Sprite, SizeComesFromPixelsPerUnitAndThePivotIsKeptInPixels) {
    auto sprite = Sprite::Create("dough", Rect(0, 0, 200, 100), Vector2(0.25f, 0.0f), 50.0f);
    EXPECT_EQ(sprite->size(), Vector2(4, 2));
    EXPECT_EQ(sprite->pivot(), Vector2(50, 0));
    // The pivot is the local origin: half the size (2, 1) minus the pivot in units, 50 / 50 = 1
    // and 0, gives (1, 1).
    EXPECT_TRUE(Near(sprite->bounds().center, Vector3(1, 1, 0)));
    // This overload takes the size in units, at 100 pixels per unit.
    EXPECT_EQ(Sprite::Create("dot", Vector2(2, 1))->rect(), Rect(0, 0, 200, 100));
    EXPECT_THROW(Sprite::Create("bad", Rect(0, 0, 1, 1), Vector2(), 0.0f), ArgumentException);
}

class SpriteBounds : public ::testing::Test {
protected:
    FrameDriver driver;
    GameObject* go = GameObject::Create("Pizza");
    SpriteRenderer* renderer = go->AddComponent<SpriteRenderer>();

    void Expect(const Vector3& center, const Vector3& size) {
        Bounds b = renderer->bounds();
        EXPECT_TRUE(Near(b.center, center, 1e-5f));
        EXPECT_TRUE(Near(b.size(), size, 1e-5f));
    }
};

TEST_F(SpriteBounds, FollowPivotFlipDrawModeAndTransform) {
    go->transform()->SetPosition(Vector3(1, 2, 0));
    Expect(Vector3(1, 2, 0), Vector3::zero);  // no sprite

    renderer->SetSprite(Sprite::Create("slice", Vector2(2, 1), Vector2(0, 0)));
    EXPECT_EQ(renderer->size(), Vector2(2, 1)) << "Simple mode takes the sprite's size";
    // With the pivot in the lower left corner, the centre is half the size away from the position:
    // (1 + 1, 2 + 0.5).
    Expect(Vector3(2, 2.5f, 0), Vector3(2, 1, 0));
    renderer->flipX = true;
    // The flip mirrors around the pivot, not the centre, so the box moves to the other side: 1 - 1
    // = 0.
    Expect(Vector3(0, 2.5f, 0), Vector3(2, 1, 0));
    renderer->flipX = false;

    // In Simple mode a set size leaves the bounds alone. It is set again after the switch to
    // Sliced, where it does count.
    renderer->SetSize(Vector2(4, 4));
    Expect(Vector3(2, 2.5f, 0), Vector3(2, 1, 0));
    renderer->SetDrawMode(SpriteDrawMode::Sliced);
    renderer->SetSize(Vector2(4, 4));
    Expect(Vector3(3, 4, 0), Vector3(4, 4, 0));

    renderer->SetDrawMode(SpriteDrawMode::Simple);
    renderer->SetSprite(Sprite::Create("centred", Vector2(2, 1)));
    go->transform()->SetRotation(Quaternion::AngleAxis(90, Vector3::forward));
    go->transform()->SetLocalScale(Vector3(2, 1, 1));
    // Scale comes before rotation: 2 by 1 becomes 4 by 1, and the quarter turn makes that 1 by 4.
    // The centred pivot keeps the box on the position.
    Expect(Vector3(1, 2, 0), Vector3(1, 4, 0));

    auto* mask = go->AddComponent<SpriteMask>();
    mask->SetSprite(Sprite::Create("shovel", Vector2(2, 1)));
    EXPECT_TRUE(Near(mask->bounds().size(), Vector3(1, 4, 0), 1e-5f));
}

}  // namespace
}  // namespace engine::testing
