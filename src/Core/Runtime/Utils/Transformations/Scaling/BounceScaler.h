#pragma once
// Plays a bounce: a sequence of scale steps of one transform, each lasting an
// equal share of the duration, with one ease over the whole sequence. A bounce
// asked for while one plays is not started (the call completes at once).
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace Core::Utils::Transformations::Scaling {

class BounceScaler {
public:
    explicit BounceScaler(engine::Ref<engine::Transform> transform) : _transform(transform) {}

    // Completes when the bounce has played; cancelling the token kills it where it stands.
    engine::Task<> ScaleAsync(const std::vector<engine::Vector3>& bounceSequence, float duration, engine::Ease ease,
                              engine::CancellationToken token);

private:
    engine::Ref<engine::Transform> _transform;
    engine::Sequence _activeSequence;
};

}  // namespace Core::Utils::Transformations::Scaling
