/*
 * Turns clicks of a button into a reusable handler, a single awaitable or a stream. Overloads
 * without a token fetch the button's destroy token and forward to the matching overload that takes
 * one, which constructs the result.
 */
#include "Core/Runtime/Extensions/SceneObjectExtensions.h"

namespace Core::Extensions {
namespace {

// The handler is taken by value so that it lives in the coroutine frame until the wait ends; a
// reference would dangle, since OnClickAsync passes a temporary.
engine::Task<> AwaitOnce(AsyncClickEventHandler handler) {
    co_await handler.OnInvokeAsync();
}

}  // namespace

AsyncClickEventHandler SceneObjectExtensions::GetAsyncClickEventHandler(Button& button) {
    return GetAsyncClickEventHandler(button, button.GetCancellationTokenOnDestroy());
}

AsyncClickEventHandler SceneObjectExtensions::GetAsyncClickEventHandler(Button& button,
                                                                        engine::CancellationToken token) {
    return AsyncClickEventHandler(button, std::move(token));
}

engine::Task<> SceneObjectExtensions::OnClickAsync(Button& button) {
    return OnClickAsync(button, button.GetCancellationTokenOnDestroy());
}

engine::Task<> SceneObjectExtensions::OnClickAsync(Button& button, engine::CancellationToken token) {
    return AwaitOnce(AsyncClickEventHandler(button, std::move(token)));
}

AsyncClickStream SceneObjectExtensions::OnClickAsAsyncEnumerable(Button& button) {
    return OnClickAsAsyncEnumerable(button, button.GetCancellationTokenOnDestroy());
}

AsyncClickStream SceneObjectExtensions::OnClickAsAsyncEnumerable(Button& button, engine::CancellationToken token) {
    return AsyncClickStream(button, std::move(token));
}

}  // namespace Core::Extensions
