/*
 * Plays hint queues one at a time and hides the hand on request. ExecuteAsync gives each queue a
 * fresh cancellation source linked with the caller's token; HideCoreAsync cancels that source and
 * then plays a hide queue of its own. Both raise _isPlaying, which turns away queues requested
 * meanwhile.
 */
#include "hints/Runtime/SingleActionHintsService.h"

#include <exception>

#include "hints/Runtime/HintActions/HideHintAction.h"

namespace Hints {

SingleActionHintsService::SingleActionHintsService(std::shared_ptr<engine::IObjectResolver> resolver,
                                                   std::shared_ptr<StepPool> stepsPool,
                                                   std::shared_ptr<Models::HintsModel> model,
                                                   std::shared_ptr<Models::ClickCounterModel> clickCounterModel,
                                                   std::shared_ptr<Factories::HintsTimerFactory> factory,
                                                   engine::Ref<Views::HintView> hintView)
    : HintsService(std::move(resolver), std::move(stepsPool), std::move(model)),
      _factory(std::move(factory)),
      _hintView(std::move(hintView)),
      _clickCounter(std::move(clickCounterModel)) {
    // This first source gives ForceHideAsync something to cancel before any queue has played.
    _disposables.push_back(_currentActionCts);
    _isActive = true;
    _hintView->SetInvisible();
}

void SingleActionHintsService::Dispose() {
    for (auto& source : _disposables) source.Dispose();
}

engine::Task<> SingleActionHintsService::ExecuteAsync(std::shared_ptr<Models::HintsQueueModel> action,
                                                      engine::CancellationToken token, bool canInterrupt) {
    if (_isPlaying || !_isActive || !action) co_return;
    auto self = Self();
    // A cancelled source stays cancelled, so reusing the one a hide has cancelled would end the
    // next queue at once.
    _currentActionCts = engine::CancellationTokenSource();
    _disposables.push_back(_currentActionCts);
    // Either the caller's token or a hide can end the queue through this one.
    auto inner = engine::CancellationTokenSource::CreateLinkedTokenSource(token, _currentActionCts.Token());
    // Kept registered on purpose: a later cancellation of the caller's token also
    // ends the playing state.
    std::weak_ptr<SingleActionHintsService> weak = self;
    token.Register([weak] {
        if (auto service = weak.lock()) service->_isPlaying = false;
    });
    _isPlaying = true;
    _canInterrupt = canInterrupt;
    std::exception_ptr failure;
    try {
        co_await action->ExecuteAsync(inner.Token());
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancelled source may still be running its callbacks: left to its last handle.
    if (!inner.IsCancellationRequested()) inner.Dispose();
    // Leaves before the flags are touched: a queue cancelled by a hide must not clear the
    // _isPlaying that the hide has raised.
    if (failure) std::rethrow_exception(failure);
    _isPlaying = false;
    _canInterrupt = true;
}

engine::Task<> SingleActionHintsService::HideAsync(engine::CancellationToken token) {
    // While a queue started with canInterrupt false plays, this completes at once and the queue
    // goes on.
    if (_isActive && _canInterrupt) co_await HideCoreAsync(token);
}

engine::Task<> SingleActionHintsService::ForceHideAsync(engine::CancellationToken token) {
    if (_isActive) co_await HideCoreAsync(token);
}

std::shared_ptr<HintsTimer> SingleActionHintsService::GetTimer() { return _factory->Get(); }

engine::Task<> SingleActionHintsService::HideCoreAsync(engine::CancellationToken token) {
    auto self = Self();
    // Raised before the cancel, so code that the cancel runs finds the service busy.
    _isPlaying = true;
    _currentActionCts.Cancel();
    auto queue = Enqueue<HintActions::HideHintAction>().BuildQueue(true);
    // Played on the queue itself, since this service's ExecuteAsync would refuse it with
    // _isPlaying set. It gets the caller's token, not the source cancelled above.
    co_await queue->ExecuteAsync(token);
    _isPlaying = false;
}

std::shared_ptr<SingleActionHintsService> SingleActionHintsService::Self() {
    // Works only while a shared_ptr owns the service.
    return std::static_pointer_cast<SingleActionHintsService>(shared_from_this());
}

}  // namespace Hints
