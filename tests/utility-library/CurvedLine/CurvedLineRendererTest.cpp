// A smooth line through marker objects, on the frame loop.
#include "utility-library/CurvedLine/CurvedLineRenderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "utility-library/CurvedLine/LineSmoother.h"

namespace OstrelCore::Utils::CurvedLine {
namespace {

using engine::Vector3;

// For two points, k is their distance divided by the segment size and cut to a whole number, and
// the line gets k + 1 positions: 0.5 / 0.15 = 3.33 gives k = 3 and 4 positions. A segment of zero
// or less returns the points as they are, and k is capped at MaxSubdivisions.
TEST(LineSmoother, AddsSamplesBySegmentSizeInSinglePrecision) {
    struct Case {
        float apart;
        float segment;
        std::size_t positions;
    };
    const Case cases[] = {
        {0.5f, 0.15f, 4},   // k = 3 (3.33)
        {0.45f, 0.15f, 3},  // 2.9999998: k = 2
        {0.25f, 0.15f, 2},  // k = 1
        {0.5f, 0.0f, 2},    // no smoothing
        {0.5f, -1.0f, 2},
        {0.5f, 1e-30f, LineSmoother::MaxSubdivisions + 1},  // 5e29 would not fit an int
        {0.5f, 1e-45f, LineSmoother::MaxSubdivisions + 1},  // the ratio is infinite
    };
    for (const Case& c : cases) {
        const std::vector<Vector3> points{{0, 0, 0}, {c.apart, 0, 0}};
        EXPECT_EQ(LineSmoother::SmoothLine(points, c.segment).size(), c.positions)
            << c.apart << " apart, segment " << c.segment;
    }
    // With k = 3 the samples lie at one and two thirds of the way. The last position is compared
    // exactly, because the line must end on the marker itself and not on a computed value near it.
    const std::vector<Vector3> pair{{0, 0, 0}, {0.5f, 0, 0}};
    const auto line = LineSmoother::SmoothLine(pair, 0.15f);
    EXPECT_NEAR(line[1].x, 0.5f / 3, 1e-5f);
    EXPECT_NEAR(line[2].x, 1.0f / 3, 1e-5f);
    EXPECT_EQ(line[3], pair[1]);
}

TEST(LineSmoother, SamplesFollowASmoothCurveThroughThePoints) {
    // The distance 1.41 over 0.7 gives k = 2, so one midpoint goes between each pair: 3 points and
    // 2 samples make 5, with the markers at the even indices.
    const std::vector<Vector3> peak{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    const auto line = LineSmoother::SmoothLine(peak, 0.7f);  // 1.41 apart: one sample per pair
    ASSERT_EQ(line.size(), 5u);
    EXPECT_EQ(line[0], peak[0]);
    EXPECT_EQ(line[2], peak[1]);
    EXPECT_EQ(line[4], peak[2]);
    // Flat at the peak, the slope to its neighbour at each end: above the straight line.
    EXPECT_NEAR(line[1].y, 0.625f, 1e-5f);
    // Halfway along a cubic that runs from 0 to 1 with slope 1 at the start and 0 at the peak, the
    // height is 0.5 + (1 - 0) / 8 = 0.625. The falling side mirrors it.
    EXPECT_NEAR(line[3].y, 0.625f, 1e-5f);
}

// Members are initialised in the order declared, so the frame driver exists before any object is
// created, and the object exists before the line is added to it.
class CurvedLineScene : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::GameObject* object = engine::GameObject::Create("line");
    engine::LineRenderer* line = object->AddComponent<engine::LineRenderer>();
    CurvedLineRenderer* curved = nullptr;
    std::vector<engine::Transform*> points;

    // Starts the line with positions that no marker has, so a test can tell whether the renderer
    // has written to it. The renderer is added last, once all the markers are there to be
    // gathered, and the markers start at the origin.
    void Make(int count) {
        line->SetPositionCount(2);
        line->SetPositions(std::vector<Vector3>{{9, 9, 9}, {8, 8, 8}});  // as authored
        for (int i = 0; i < count; ++i) {
            engine::GameObject* point = engine::GameObject::Create("point", object->transform());
            point->AddComponent<CurvedLinePoint>();
            points.push_back(point->transform());
        }
        curved = object->AddComponent<CurvedLineRenderer>();
    }
};

TEST_F(CurvedLineScene, TheLineIsSetOnlyWhenAPointHasMoved) {
    Make(2);
    driver.Step(2);
    EXPECT_EQ(line->GetPosition(0), Vector3(9, 9, 9)) << "points at the origin never moved";

    // Even a move this small counts, so the check for movement has no tolerance of that size. The
    // distance is far below one segment, so no samples are added and the count stays at 2.
    points[1]->SetPosition({0.00001f, 0, 0});
    driver.Step();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(0.00001f, 0, 0));

    // A value written by hand serves as a probe: it survives for as long as the renderer leaves
    // the line alone.
    line->SetPosition(0, {7, 7, 7});
    driver.Step(2);
    EXPECT_EQ(line->GetPosition(0), Vector3(7, 7, 7)) << "no move, no refresh";

    points[1]->SetPosition({0.5f, 0, 0});
    driver.Step();
    EXPECT_EQ(line->positionCount(), 4);
    // Changing the flag does not refresh the line by itself. The 4 smoothed positions stay until
    // the move to 0.6, after which the 2 bare markers are shown.
    curved->isNeedToSmooth = false;  // shows at the next move
    driver.Step();
    EXPECT_EQ(line->positionCount(), 4);
    points[1]->SetPosition({0.6f, 0, 0});
    driver.Step();
    EXPECT_EQ(line->positionCount(), 2);
}

TEST_F(CurvedLineScene, LocalPositionsAreReadWhenAsked) {
    Make(2);
    // The parent's offset tells the two modes apart: local 1 under a parent at 10 reads as 11 in
    // world space. In local mode the first marker reads 0, where world space would give 10.
    object->transform()->SetPosition({10, 0, 0});
    points[1]->SetLocalPosition({1, 0, 0});
    curved->isNeedToSmooth = false;
    driver.Step();
    EXPECT_EQ(line->GetPosition(1), Vector3(11, 0, 0));
    curved->isLocal = true;
    points[1]->SetLocalPosition({2, 0, 0});
    driver.Step();
    EXPECT_EQ(line->GetPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(line->GetPosition(1), Vector3(2, 0, 0));
}

TEST_F(CurvedLineScene, PointsAreGatheredOnceAndDestroyedOnesLeftOut) {
    Make(2);
    curved->isNeedToSmooth = false;
    points[1]->SetPosition({1, 0, 0});
    driver.Step();
    // This marker arrives after the list was filled, so it is ignored until the list is gathered
    // again.
    engine::GameObject* late = engine::GameObject::Create("late", object->transform());
    late->AddComponent<CurvedLinePoint>();
    late->transform()->SetPosition({3, 0, 0});
    driver.Step();
    EXPECT_EQ(curved->linePoints.size(), 2u);

    engine::Object::Destroy(points[0]->gameObject());
    driver.Step(2);
    points[1]->SetPosition({2, 0, 0});
    driver.Step();
    // The destroyed marker gives no position, and moving the survivor is enough to redraw the line
    // from what is left.
    ASSERT_EQ(line->positionCount(), 1);
    EXPECT_EQ(line->GetPosition(0), Vector3(2, 0, 0));

    // An empty list makes the renderer search the children again. It finds the surviving marker
    // and the late one, which gives 2.
    curved->linePoints.clear();  // emptied: gathered again
    driver.Step();
    EXPECT_EQ(curved->linePoints.size(), 2u);
    EXPECT_EQ(line->positionCount(), 2);
}

}  // namespace
}  // namespace OstrelCore::Utils::CurvedLine
