#pragma once
// HintsModel: the hint state shared by the hint library within one scope. The
// controller mirrors the hint view's moves into IsMoving, which the follow
// action watches; the two counted events fire on the first call and then on
// every third (SpeakCount) call.
#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "utility-library/Threading/DisposableWithCts.h"

namespace Hints::Models {

class HintsModel : public OstrelCore::Utils::Threading::DisposableWithCts {
public:
    engine::Event<> InactivityCounted;
    engine::Event<> IncorrectClickCounted;

    // True while the hint view performs a move.
    bool IsMoving = false;

    static constexpr int SpeakCount = 3;

    // Counts one inactivity; the 1st, 4th, 7th... call raises InactivityCounted.
    void OnClickCounted();
    // Counts one incorrect click; the 1st, 4th, 7th... call raises IncorrectClickCounted.
    void OnIncorrect();

    // Counters back to -1, every handler of both events removed.
    void Dispose() override;

private:
    int _inactivitySoundCount = -1;
    int _incorrectSoundCount = -1;
};

}  // namespace Hints::Models

ENGINE_TYPE(Hints::Models::HintsModel, "Hints.Models", "HintsModel");
