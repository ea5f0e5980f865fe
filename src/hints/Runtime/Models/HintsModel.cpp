/*
 * Thins two streams of calls down to every third one, each with its own counter.
 */
#include "hints/Runtime/Models/HintsModel.h"

namespace Hints::Models {

void HintsModel::OnClickCounted() {
    ++_inactivitySoundCount;
    // From -1 the first call gives 0, and 0 % 3 is 0, so it raises; the next two give 1 and 2.
    if (_inactivitySoundCount % SpeakCount == 0) InactivityCounted.Invoke();
}

void HintsModel::OnIncorrect() {
    ++_incorrectSoundCount;
    if (_incorrectSoundCount % SpeakCount == 0) IncorrectClickCounted.Invoke();
}

void HintsModel::Dispose() {
    DisposableWithCts::Dispose();
    _inactivitySoundCount = -1;
    _incorrectSoundCount = -1;
    InactivityCounted.Clear();
    IncorrectClickCounted.Clear();
}

}  // namespace Hints::Models
