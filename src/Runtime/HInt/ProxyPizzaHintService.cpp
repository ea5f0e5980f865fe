/*
 * Stores each hint as a closure that builds its queue, and starts the first stored one when the
 * model raises a show event. Control runs in a ring: RestartDelay starts RunDelayAsync, its expiry
 * calls the model, the model's events reach Show, and the end of PlayAsync restarts the delay.
 * _timerCts covers the delay and _cts covers playing and hiding, so either can be stopped alone.
 * Both are replaced after a cancel, except in Dispose.
 */
#include "Runtime/HInt/ProxyPizzaHintService.h"

#include <exception>

#include "engine/async/FrameWaits.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "hints/Runtime/HintActions/Custom/MoveByPointsBezierHintAction.h"
#include "hints/Runtime/HintActions/Custom/MoveByPointsCustom.h"
#include "hints/Runtime/HintActions/DragHintAction.h"
#include "hints/Runtime/HintActions/TapHintAction.h"

namespace PizzaGame::HInt {
namespace {

using engine::Vector3;
using Hints::HintActions::DragHintAction;
using Hints::HintActions::MoveByPointsCustom;
using Hints::HintActions::TapHintAction;
using Hints::HintActions::Custom::MoveByPointsBezierHintAction;

constexpr int Cycles = 2;

// The curved path: from, the points after the one nearest to `from` (the first
// of equally near ones), the points before it, from again.
std::vector<Vector3> CurvedPath(const Vector3& from, const std::vector<Vector3>& points) {
    if (points.empty()) throw engine::IndexOutOfRangeException();
    std::size_t nearest = 0;
    float best = Vector3::Distance(from, points[0]);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float distance = Vector3::Distance(from, points[i]);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    std::vector<Vector3> path;
    // The nearest point drops out and `from` is added twice, which makes one more than the input.
    // With points A, B, C, D and B nearest the result is from, C, D, A, from: five entries for
    // four points. A single point leaves just from, from.
    path.reserve(points.size() + 1);
    path.push_back(from);
    for (std::size_t i = nearest + 1; i < points.size(); ++i) path.push_back(points[i]);
    for (std::size_t i = 0; i < nearest; ++i) path.push_back(points[i]);
    path.push_back(from);
    return path;
}

}  // namespace

ProxyPizzaHintService::ProxyPizzaHintService(std::shared_ptr<Hints::ISingleActionHintsService> hintsService,
                                             std::shared_ptr<Hints::Config::HintsConfig> config,
                                             std::shared_ptr<HintModel> model)
    : _hintsConfig(std::move(config)), _model(std::move(model)), _hintsService(std::move(hintsService)) {
    // The handlers capture a plain `this`: shared_from_this cannot be used in a constructor, and a
    // shared pointer held by the model would keep this object alive. Unsubscribe finds the handles
    // by position, so the order of these four lines has to match it.
    _subscriptions.push_back(_model->HideHint.Add([this] { Hide(); }));
    _subscriptions.push_back(_model->ShowHint.Add([this] { Show({}); }));
    _subscriptions.push_back(_model->ShowWrongActionHint.Add([this] { Show([this] { RestartDelay(); }); }));
    _subscriptions.push_back(_model->ShowInactiveHint.Add([this] { Show([this] { RestartDelay(); }); }));
}

// Covers an owner that did not call Dispose, since the model's handlers would otherwise point at a
// destroyed object. After Dispose the list is empty and nothing happens.
ProxyPizzaHintService::~ProxyPizzaHintService() { Unsubscribe(); }

void ProxyPizzaHintService::AddTapHintAction(const std::string& key, engine::Transform* tapPoint) {
    engine::Ref<engine::Transform> point(tapPoint);
    Register(key, [this, point] {
        return _hintsService
            ->Enqueue<TapHintAction>([&](TapHintAction& tap) {
                tap.SetPosition(point->position()).SetCycles(Cycles).SetDelay(0.0f);
            })
            .BuildQueue(false);
    });
}

void ProxyPizzaHintService::AddDragHintAction(const std::string& key, engine::Transform* from, engine::Transform* to) {
    engine::Ref<engine::Transform> start(from), end(to);
    Register(key, [this, start, end] {
        return _hintsService
            ->Enqueue<DragHintAction>([&](DragHintAction& drag) {
                drag.SetDragPositions(start->position(), end->position()).SetCycles(Cycles);
            })
            .BuildQueue(true);
    });
}

void ProxyPizzaHintService::AddDragHintActionForCut(const std::string& key, engine::Transform* from,
                                                    const engine::Vector2& to) {
    engine::Ref<engine::Transform> start(from);
    const Vector3 end(to.x, to.y, 0.0f);
    Register(key, [this, start, end] {
        return _hintsService
            ->Enqueue<DragHintAction>([&](DragHintAction& drag) {
                drag.SetDragPositions(start->position(), end).SetCycles(Cycles);
                drag.SetEase(engine::Ease::Linear);
            })
            .BuildQueue(true);
    });
}

void ProxyPizzaHintService::AddDragHintByPoints(const std::string& key, engine::Transform* from,
                                                const std::vector<Vector3>& points, float duration) {
    engine::Ref<engine::Transform> start(from);
    // Copied now: later changes to the caller's points are not seen.
    auto path = std::make_shared<std::vector<Vector3>>(points.size() + 2);
    // The first and last slots are left for the start position: three points give a path of five,
    // filled here at 1 to 3, with 0 and 4 written at each showing. The buffer sits behind a
    // shared_ptr because the closure's captures are const when it runs.
    std::copy(points.begin(), points.end(), path->begin() + 1);
    Register(key, [this, start, path, duration] {
        return _hintsService
            ->Enqueue<MoveByPointsCustom>([&](MoveByPointsCustom& move) {
                const Vector3 origin = start->position();
                path->front() = origin;
                path->back() = origin;
                move.SetPoints(*path).SetCycles(Cycles).SetDuration(duration);
                move.SetEase(engine::Ease::Linear);
            })
            .BuildQueue(true);
    });
}

void ProxyPizzaHintService::AddDragHintByPointsWithBezier(const std::string& key, engine::Transform* from,
                                                          std::vector<Vector3> points, float duration) {
    engine::Ref<engine::Transform> start(from);
    Register(key, [this, start, points = std::move(points), duration] {
        // Built anew per showing, because the nearest point depends on where the transform is now.
        // An empty list throws here, before Enqueue is called.
        std::vector<Vector3> path = CurvedPath(start->position(), points);
        return _hintsService
            ->Enqueue<MoveByPointsBezierHintAction>([&](MoveByPointsBezierHintAction& move) {
                move.SetPoints(std::move(path)).SetDuration(duration).SetCycles(Cycles).SetEase(engine::Ease::Linear);
            })
            .BuildQueue(true);
    });
}

void ProxyPizzaHintService::RemoveHintAction(const std::string& key) { _hintSessionActions.Remove(key); }

void ProxyPizzaHintService::RemoveAllHintAction() { _hintSessionActions.Clear(); }

void ProxyPizzaHintService::EnableHint() {
    RestartDelay();
    _model->EnableHint();
}

void ProxyPizzaHintService::DisableHint() {
    // The delay can start again afterwards: when the model answers with HideHint, HideAsync
    // restarts it at its end. The model then decides whether an expiry shows anything.
    StopDelay();
    _model->DisableHint();
}

void ProxyPizzaHintService::ItemDragStart() {
    Hide();
    RestartDelay();
    _model->IncreaseDraggingObjectCount();
}

void ProxyPizzaHintService::ItemDragComplete() {
    RestartDelay();
    _model->DecreaseDraggingObjectCount();
}

void ProxyPizzaHintService::OnRightAction() { _model->RightAction(); }

void ProxyPizzaHintService::TapOnScreen() {
    RestartDelay();
    _model->WrongAction();
}

void ProxyPizzaHintService::Dispose() {
    // Comes first so that model events cannot start new work on sources about to be disposed.
    Unsubscribe();
    if (_cts.IsDisposed()) return;  // disposed already
    _cts.Cancel();
    _cts.Dispose();
    _timerCts.Cancel();
    _timerCts.Dispose();
}

void ProxyPizzaHintService::Register(const std::string& key, QueueFactory factory) {
    _hintSessionActions.Add(key, std::move(factory));
}

// The factory runs right here, before PlayAsync, so when it throws the active state has not been
// set and the exception goes to the caller. With an empty table this returns without calling
// onComplete, and no delay is restarted from here.
void ProxyPizzaHintService::Show(std::function<void()> onComplete) {
    const QueueFactory* factory = _hintSessionActions.First();
    if (!factory) return;
    auto queue = (*factory)();
    PlayAsync(std::move(queue), std::move(onComplete), _cts.Token()).Forget();
}

engine::Task<> ProxyPizzaHintService::PlayAsync(std::shared_ptr<Hints::Models::HintsQueueModel> queue,
                                                std::function<void()> onComplete, engine::CancellationToken token) {
    // Keeps the object alive while the coroutine waits, as the lines after the wait use its
    // members.
    auto self = shared_from_this();
    _model->SetHintActiveState(true);
    // An exception here skips the rest, onComplete included; after a Hide, the active state is
    // cleared by HideAsync instead.
    co_await _hintsService->ExecuteAsync(std::move(queue), token, true);
    RestartDelay();
    _model->SetHintActiveState(false);
    if (onComplete) onComplete();
}

// A cancelled source stays cancelled, so a fresh one is needed before the next token is handed
// out. That token serves this hide and any showing that follows, which means a second Hide also
// cancels a first one still waiting.
void ProxyPizzaHintService::Hide() {
    _cts.Cancel();
    _cts.Dispose();
    _cts = engine::CancellationTokenSource();
    HideAsync(_cts.Token()).Forget();
}

engine::Task<> ProxyPizzaHintService::HideAsync(engine::CancellationToken token) {
    auto self = shared_from_this();
    co_await _hintsService->HideAsync(token);
    RestartDelay();
    _model->SetHintActiveState(false);
}

void ProxyPizzaHintService::StopDelay() {
    _timerCts.Cancel();
    _timerCts.Dispose();
    _timerCts = engine::CancellationTokenSource();
}

void ProxyPizzaHintService::RestartDelay() {
    StopDelay();
    RunDelayAsync(_timerCts.Token()).Forget();
}

engine::Task<> ProxyPizzaHintService::RunDelayAsync(engine::CancellationToken token) {
    auto self = shared_from_this();
    try {
        co_await engine::Delay(_hintsConfig->DefaultInactivityInterval(), false, engine::PlayerLoopTiming::Update,
                               token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    try {
        // Runs the show handlers, and so the hint factories, inside this try. After a normal
        // expiry nothing here starts the next delay; the end of PlayAsync does. A throw would
        // break that ring, hence the restart in the catch.
        _model->OnTimerComplete();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("A hint could not be shown: ") + error.what());
        _model->SetHintActiveState(false);
        RestartDelay();
    }
}

void ProxyPizzaHintService::Unsubscribe() {
    if (_subscriptions.size() != 4) return;
    _model->HideHint.Remove(_subscriptions[0]);
    _model->ShowHint.Remove(_subscriptions[1]);
    _model->ShowWrongActionHint.Remove(_subscriptions[2]);
    _model->ShowInactiveHint.Remove(_subscriptions[3]);
    _subscriptions.clear();
}

}  // namespace PizzaGame::HInt
