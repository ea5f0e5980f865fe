/*
 * Chains one scale tween per entry, keeps the sequence in _activeSequence so that the next call
 * can tell whether it still plays, and returns a task for its completion.
 */
#include "Core/Runtime/Utils/Transformations/Scaling/BounceScaler.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Utils::Transformations::Scaling {

engine::Task<> BounceScaler::ScaleAsync(const std::vector<engine::Vector3>& bounceSequence, float duration,
                                        engine::Ease ease, engine::CancellationToken token) {
    if (_activeSequence.IsActive()) return engine::Task<>::CompletedTask();
    auto sequence = engine::DOTween::Sequence().SetEase(ease);
    // Three scales over 0.6 s take 0.2 s each; an empty list skips the division by zero.
    const float step = bounceSequence.empty() ? 0.0f : duration / static_cast<float>(bounceSequence.size());
    for (const auto& scale : bounceSequence) sequence.Append(engine::DOScale(_transform.get(), scale, step));
    _activeSequence = sequence;
    return sequence.AwaitForComplete(std::move(token));
}

}  // namespace Core::Utils::Transformations::Scaling
