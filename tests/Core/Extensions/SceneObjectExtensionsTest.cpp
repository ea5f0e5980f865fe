/*
 * Checks the ways to await a click on a scene button: a one-shot task, a reusable handler and an
 * async stream. The fixture plays a click by calling the button's pointer handler directly, and
 * the waits finish inside that call, so results can be asserted on the next line without stepping
 * a frame. Cancellation is driven from both sides, by a token and by destroying the button's scene
 * object.
 */
#include "Core/Runtime/Extensions/SceneObjectExtensions.h"

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace Core::Extensions {
namespace {

using Core::Runtime::CommonViews::SceneObjectButtonView;

class ClickAwaiting : public ::testing::Test {
protected:
    void Click() {
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }

    engine::testing::FrameDriver driver;
    // Members initialise in declaration order, so the frame driver already exists when this
    // creates a scene object.
    SceneObjectButtonView* button = engine::GameObject::Create("Play")->AddComponent<SceneObjectButtonView>();
};

TEST_F(ClickAwaiting, OnClickAsyncCompletesAtTheNextClickAndStopsListening) {
    auto click = SceneObjectExtensions::OnClickAsync(*button);
    EXPECT_FALSE(click.IsCompleted());
    Click();
    EXPECT_TRUE(click.IsCompletedSuccessfully());
    EXPECT_EQ(button->onClick.GetRuntimeListenerCount(), 0u);
}

TEST_F(ClickAwaiting, AReusableHandlerWaitsForEachLaterClick) {
    auto handler = SceneObjectExtensions::GetAsyncClickEventHandler(*button);
    Click();  // nobody waits: not kept
    auto first = handler.OnInvokeAsync();
    EXPECT_FALSE(first.IsCompleted());
    Click();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    auto second = handler.OnInvokeAsync();
    Click();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    handler.Dispose();
    EXPECT_EQ(button->onClick.GetRuntimeListenerCount(), 0u);
}

TEST_F(ClickAwaiting, TheStreamKeepsClicksThatNobodyAwaitedYet) {
    auto clicks = SceneObjectExtensions::OnClickAsAsyncEnumerable(*button);
    Click();
    Click();
    // Two clicks were stored, so two moves complete at once; the third finds nothing stored and
    // stays pending until another click.
    EXPECT_TRUE(clicks.MoveNextAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(clicks.MoveNextAsync().IsCompletedSuccessfully());
    auto third = clicks.MoveNextAsync();
    EXPECT_FALSE(third.IsCompleted());
    Click();
    EXPECT_TRUE(third.Result());
}

TEST_F(ClickAwaiting, ATokenOrTheButtonsDestructionCancelsThePendingWait) {
    engine::CancellationTokenSource source;
    auto withToken = SceneObjectExtensions::OnClickAsync(*button, source.Token());
    source.Cancel();
    EXPECT_TRUE(withToken.IsCanceled());

    auto stream = SceneObjectExtensions::OnClickAsAsyncEnumerable(*button);
    auto next = stream.MoveNextAsync();
    auto untilDestroyed = SceneObjectExtensions::OnClickAsync(*button);
    engine::Object::Destroy(button->gameObject());
    // Destruction takes effect at the end of the frame, so the waits are checked only after this
    // step.
    driver.Step();
    EXPECT_TRUE(untilDestroyed.IsCanceled());
    EXPECT_TRUE(next.IsCanceled());
    // A move requested after the destruction is cancelled too, instead of waiting for a click that
    // can't come.
    EXPECT_TRUE(stream.MoveNextAsync().IsCanceled());
}

}  // namespace
}  // namespace Core::Extensions
