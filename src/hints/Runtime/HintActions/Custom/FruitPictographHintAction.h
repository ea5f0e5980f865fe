#pragma once
// FruitPictographHintAction: a drag in legs. Per cycle the hand appears at the
// start, plays the drag-start clip, moves to each leg's position over the leg's
// duration (calling the leg's callback, when it has one, after the leg), plays the
// drag-end clip and fades out. Part of the library's interface; UseHints does not
// register it.
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "hints/Runtime/HintActions/IHintAction.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints::HintActions::Custom {

class FruitPictographHintAction : public IHintAction {
public:
    using Dependencies = engine::TypeList<engine::Ref<Views::HintView>>;
    explicit FruitPictographHintAction(engine::Ref<Views::HintView> view) : _view(std::move(view)) {}

    FruitPictographHintAction& SetDramFromPosition(const engine::Vector3& from) {
        _from = from;
        return *this;
    }
    // One leg: where to, how long (seconds) and what to call afterwards (may be empty).
    FruitPictographHintAction& AddDragPosition(const engine::Vector3& moveTo, float duration,
                                               std::function<void()> action) {
        _moveToPositions.push_back(moveTo);
        _movetoDurations.push_back(duration);
        _onCompleteActions.push_back(std::move(action));
        return *this;
    }
    FruitPictographHintAction& SetCycles(int count) {
        _cycles = count;
        return *this;
    }

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;

private:
    engine::Ref<Views::HintView> _view;
    engine::Vector3 _from = engine::Vector3::zero;
    std::vector<engine::Vector3> _moveToPositions;
    std::vector<float> _movetoDurations;
    std::vector<std::function<void()>> _onCompleteActions;
    int _cycles = 1;
};

}  // namespace Hints::HintActions::Custom

ENGINE_TYPE(Hints::HintActions::Custom::FruitPictographHintAction, "Hints.HintActions.Custom",
            "FruitPictographHintAction");
