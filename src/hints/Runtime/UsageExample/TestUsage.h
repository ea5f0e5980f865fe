#pragma once
// TestUsage: one operation per kind of hint queue, meant for an example scene's
// buttons. Every queue is built with self-disposal and played at once, without
// waiting, directly on the hand (not through the single-action service's
// one-at-a-time rule), under a source linked to the component's destroy token,
// which CancelInProgressWork cancels.
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/IInjectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "hints/Runtime/IHintsService.h"

namespace Hints::UsageExample {

class TestUsage : public engine::MonoBehaviour, public engine::IInjectable {
public:
    // Set in the scene.
    void SetPaths(std::vector<engine::Transform*> pointsPath, std::vector<engine::Transform*> objectPath);
    void SetCircles(engine::GameObject* redCircle, engine::GameObject* greenCircle);
    void SetShadows(engine::GameObject* greenCircleShadow, engine::GameObject* redCircleShadow);

    void Inject(engine::IObjectResolver& resolver) override;
    void Construct(std::shared_ptr<IHintsService> hintsService);

    void Show();
    // Played with the destroy token itself: CancelInProgressWork does not stop it.
    void Hide();
    void ShowTap();
    void ShowDoubleTap();
    void ShowDrag();
    void MoveByPoints();
    void ShowTapWithFollow();
    void ShowDoubleTapWithFollow();
    void ShowDragWithFollow();
    void ShowDragWithShadowRed();
    // Builds (without playing) a tap followed by a callback that cancels its own source.
    void ShowTapAfterInactiveTimer();
    // Moves the green circle along the object path, 5 s per run, 50 runs: a moving
    // target for the follow examples.
    void MoveObject();
    // Cancels every example queue still playing.
    void CancelInProgressWork();
    void ResetInactivityInterval() {}

    const std::vector<engine::CancellationTokenSource>& Tokens() const { return _tokens; }

private:
    // A source linked to the destroy token, recorded in _tokens.
    engine::CancellationToken NewWorkToken();
    void Play(const std::shared_ptr<Models::HintsQueueModel>& queue, engine::CancellationToken token);
    engine::Vector3 Green() const { return _greenCircle->transform()->position(); }
    engine::Vector3 Red() const { return _redCircle->transform()->position(); }

    std::vector<engine::Ref<engine::Transform>> _pointsPath;
    std::vector<engine::Ref<engine::Transform>> _objectPath;
    engine::Ref<engine::GameObject> _redCircle;
    engine::Ref<engine::GameObject> _greenCircle;
    engine::Ref<engine::GameObject> _greenCircleShadow;
    engine::Ref<engine::GameObject> _redCircleShadow;
    std::shared_ptr<IHintsService> _hintsService;
    engine::Sequence _sequence;
    engine::CancellationToken _token;
    std::vector<engine::CancellationTokenSource> _tokens;
};

}  // namespace Hints::UsageExample

ENGINE_TYPE(Hints::UsageExample::TestUsage, "Hints.UsageExample", "TestUsage");
