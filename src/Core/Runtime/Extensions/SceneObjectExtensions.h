#pragma once
// Awaitable clicks of a SceneObjectButtonView. The forms without a token use the
// button's destroy token, so they end when the button is destroyed.
#include "Core/Runtime/CommonViews/SceneObjectButtonView.h"
#include "Core/Runtime/Extensions/AsyncClickEventHandler.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Core::Extensions {

class SceneObjectExtensions {
public:
    using Button = Core::Runtime::CommonViews::SceneObjectButtonView;

    static AsyncClickEventHandler GetAsyncClickEventHandler(Button& button);
    static AsyncClickEventHandler GetAsyncClickEventHandler(Button& button, engine::CancellationToken token);
    // Completes at the next click.
    static engine::Task<> OnClickAsync(Button& button);
    static engine::Task<> OnClickAsync(Button& button, engine::CancellationToken token);
    static AsyncClickStream OnClickAsAsyncEnumerable(Button& button);
    static AsyncClickStream OnClickAsAsyncEnumerable(Button& button, engine::CancellationToken token);
};

}  // namespace Core::Extensions
