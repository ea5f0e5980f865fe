/*
 * Steps through the in-app review flow: a request is made, a frame passes, and its result is
 * handed to a launch that finishes in the same way. Script sets the answers in advance; they and
 * the launch count are static, so they last until Application::Reset.
 */
#include <gtest/gtest.h>

#include "engine/device/ReviewManager.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

class ReviewManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
    ReviewManager manager;
};

TEST_F(ReviewManagerTest, TheDesktopAnswersNotAvailableInTheNextFrame) {
    auto request = manager.RequestReviewFlow();
    // Even a fixed answer is held back until a frame runs, so callers cannot come to rely on an
    // immediate result.
    EXPECT_FALSE(request->isDone());
    Application::Frame(Application::DefaultStep);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->Error(), ReviewErrorCode::NotAvailable);
    EXPECT_STREQ(ToString(request->Error()), "NotAvailable");

    auto launch = manager.LaunchReviewFlow(request->GetResult());
    Application::Frame(Application::DefaultStep);
    ASSERT_TRUE(launch->isDone());
    // A failed request yields no usable result. Launching with it is an error of its own and is
    // not counted as a launch.
    EXPECT_EQ(launch->Error(), ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(ReviewManager::LaunchCount(), 0);
}

TEST_F(ReviewManagerTest, ScriptedAnswersReachTheLaunch) {
    ReviewManager::Script({.requestError = ReviewErrorCode::NoError, .launchError = ReviewErrorCode::InternalError});
    auto request = manager.RequestReviewFlow();
    Application::Frame(Application::DefaultStep);
    ASSERT_EQ(request->Error(), ReviewErrorCode::NoError);
    auto launch = manager.LaunchReviewFlow(request->GetResult());
    Application::Frame(Application::DefaultStep);
    EXPECT_EQ(launch->Error(), ReviewErrorCode::InternalError);
    // The launch counts although it ended in an error, because the request before it succeeded.
    EXPECT_EQ(ReviewManager::LaunchCount(), 1);
}

TEST_F(ReviewManagerTest, AStoreThatDoesNotAnswerNeverFinishesTheRequest) {
    ReviewManager::Script({.requestError = ReviewErrorCode::NoError, .requestFinishes = false});
    auto request = manager.RequestReviewFlow();
    // Other requests finish within one frame, so 180 frames leave ample room for a late answer to
    // show up.
    for (int frame = 0; frame < 180; ++frame) Application::Frame(Application::DefaultStep);
    EXPECT_FALSE(request->isDone());
}

}  // namespace
}  // namespace engine
