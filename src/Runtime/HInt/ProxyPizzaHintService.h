#pragma once
// ProxyPizzaHintService: the hint facade of the cooking stages.
//
// A stage registers, under string keys, factories that build a hint queue for its
// current task (tap here, drag from here to there, drag along these points), turns
// hints on and off, and reports the child's drags and right actions. The facade
// runs the inactivity delay (HintsConfig::DefaultInactivityInterval of game time);
// when it runs out while HintModel allows a hint, it builds the first registered
// hint, reading the scene positions at that moment, and plays it through the
// single-action service. When the hint has played, the delay starts again, so an
// idle child sees the hint repeat with the delay between repetitions. A drag
// start, a right action or DisableHint hides the hand at once.
//
// Every expiry asks for a hint twice (HintModel raises ShowHint and then
// ShowInactiveHint); the service plays the first and drops the second, whose
// completion restarts the delay. So the delay keeps running while a hint plays,
// and the next hint begins one interval after the end of the previous one.
//
// Registered transforms are held by handle and read when a hint is shown (a
// destroyed one makes its hint fail then); point lists are copied at registration.
// A key may be registered once (a duplicate raises ArgumentException and leaves
// the table as it was). Which hint is "first" is HintSessionTable's order.
//
// A factory that throws when the delay expires (an empty point list, a destroyed
// transform) is logged as an error, the hint request is dropped and the delay
// starts again, so one bad hint never silences the hints of the rest of the game.
// Main thread only; the facade must be owned by a std::shared_ptr.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/HInt/HintModel.h"
#include "Runtime/HInt/HintSessionTable.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Dependencies.h"
#include "engine/di/EntryPoints.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "hints/Runtime/Config/HintsConfig.h"
#include "hints/Runtime/ISingleActionHintsService.h"
#include "hints/Runtime/Models/HintsQueueModel.h"

namespace PizzaGame::HInt {

class ProxyPizzaHintService : public engine::IDisposable,
                              public std::enable_shared_from_this<ProxyPizzaHintService> {
public:
    using Dependencies = engine::TypeList<std::shared_ptr<Hints::ISingleActionHintsService>,
                                          std::shared_ptr<Hints::Config::HintsConfig>, std::shared_ptr<HintModel>>;
    using QueueFactory = std::function<std::shared_ptr<Hints::Models::HintsQueueModel>()>;

    ProxyPizzaHintService(std::shared_ptr<Hints::ISingleActionHintsService> hintsService,
                          std::shared_ptr<Hints::Config::HintsConfig> config, std::shared_ptr<HintModel> model);
    ~ProxyPizzaHintService() override;

    // A tap at `tapPoint`'s position, two cycles.
    void AddTapHintAction(const std::string& key, engine::Transform* tapPoint);
    // A drag from `from`'s position to `to`'s, two cycles, the default ease.
    void AddDragHintAction(const std::string& key, engine::Transform* from, engine::Transform* to);
    // A drag from `from`'s position to the point (to.x, to.y, 0), two cycles, linear.
    void AddDragHintActionForCut(const std::string& key, engine::Transform* from, const engine::Vector2& to);
    // A drag from `from` through a copy of `points` and back to `from`, straight
    // segments, `duration` seconds per unit of planar length (0: TweenAnimationTime).
    void AddDragHintByPoints(const std::string& key, engine::Transform* from, const std::vector<engine::Vector3>& points,
                             float duration);
    // A curved drag from `from` through `points`, starting after the point nearest
    // to `from` when the hint shows (ties: the earlier point) and wrapping round,
    // the nearest left out, back to `from`; Catmull-Rom, `duration` as above. The
    // points are kept as given; an empty list makes the hint fail when it shows.
    void AddDragHintByPointsWithBezier(const std::string& key, engine::Transform* from,
                                       std::vector<engine::Vector3> points, float duration);
    // Nothing when the key is not registered.
    void RemoveHintAction(const std::string& key);
    void RemoveAllHintAction();

    // Restarts the delay, then allows hints.
    void EnableHint();
    // Stops the delay, then forbids hints and hides the hand.
    void DisableHint();
    // Hides the hand, restarts the delay, counts one more dragged object.
    void ItemDragStart();
    // Restarts the delay, counts one dragged object less.
    void ItemDragComplete();
    // Resets the wrong-action count and hides the hand.
    void OnRightAction();
    void OnWrongAction() {}
    // Restarts the delay and counts a wrong action (the fifth shows a hint).
    void TapOnScreen();

    // Cancels the hint being shown or hidden and the delay; unsubscribes from the model.
    void Dispose() override;

    // Queries (for diagnostics and tests).
    std::vector<std::string> RegisteredKeys() const { return _hintSessionActions.Keys(); }
    const std::shared_ptr<HintModel>& Model() const { return _model; }

private:
    void Register(const std::string& key, QueueFactory factory);
    void Show(std::function<void()> onComplete);
    void Hide();
    void StopDelay();
    void RestartDelay();
    engine::Task<> RunDelayAsync(engine::CancellationToken token);
    engine::Task<> PlayAsync(std::shared_ptr<Hints::Models::HintsQueueModel> queue, std::function<void()> onComplete,
                             engine::CancellationToken token);
    engine::Task<> HideAsync(engine::CancellationToken token);
    void Unsubscribe();

    std::shared_ptr<Hints::Config::HintsConfig> _hintsConfig;
    std::shared_ptr<HintModel> _model;
    std::shared_ptr<Hints::ISingleActionHintsService> _hintsService;
    HintSessionTable<QueueFactory> _hintSessionActions;
    engine::CancellationTokenSource _timerCts;
    engine::CancellationTokenSource _cts;
    std::vector<engine::EventHandle> _subscriptions;
};

}  // namespace PizzaGame::HInt

ENGINE_TYPE(PizzaGame::HInt::ProxyPizzaHintService, "PizzaGame.HInt", "ProxyPizzaHintService");
