/*
 * Checks that a line keeps exactly the number of points it was told to hold, reports bad indices
 * without throwing, and computes bounds from its points, widths and coordinate space. The steps
 * share one line, so later expectations depend on the points stored earlier.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../math/MathAssertions.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

using testing_math::Near;

TEST(LineRenderer, SetPositionsFillsTheCountThatWasSetAndBadIndicesLogErrors) {
    FrameDriver driver;
    driver.logs().ExpectErrors();
    GameObject* go = GameObject::Create("Line");
    auto* line = go->AddComponent<LineRenderer>();
    std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};

    EXPECT_EQ(line->SetPositions(points), 0) << "the count is 0 until it is set";
    line->SetPositionCount(2);
    EXPECT_EQ(line->SetPositions(points), 2);
    EXPECT_EQ(line->positionCount(), 2);
    line->SetPositionCount(4);
    EXPECT_EQ(line->SetPositions(points), 3);
    // Three points were supplied for four slots, and the unfilled one reads as zero.
    EXPECT_EQ(line->GetPosition(3), Vector3::zero);

    // With four points the valid indices are 0 to 3, so this write and the read at -1 log one
    // error apiece.
    line->SetPosition(4, Vector3(9, 9, 9));
    EXPECT_EQ(line->GetPosition(-1), Vector3::zero);
    EXPECT_EQ(driver.logs().Count(LogType::Error), 2);

    line->SetPositionCount(3);
    line->startWidth = 0.2f;
    line->endWidth = 0.4f;
    go->transform()->SetPosition(Vector3(10, 0, 0));
    // The 0.2 margin equals half the larger width, 0.4 / 2. Points are in world space here, so the
    // object's x of 10 has no effect.
    EXPECT_TRUE(Near(line->bounds().min(), Vector3(-0.2f, -0.2f, 0)));
    line->useWorldSpace = false;
    // In local space the transform applies: 1 + 10 + 0.2 = 11.2.
    EXPECT_TRUE(Near(line->bounds().max(), Vector3(11.2f, 1.2f, 0)));
}

}  // namespace
}  // namespace engine::testing
