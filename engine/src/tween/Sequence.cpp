/*
 * Builds sequences through chained calls on a handle. Each public method resolves the handle to
 * its core, asks the core whether the change is allowed, and only then runs a small lambda on it.
 * A dead handle is skipped silently and a refused change logs a warning; in both cases the handle
 * is returned, so the chain goes on.
 */
#include "engine/tween/Sequence.h"

#include <string>

#include "SequenceCore.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

using detail::SequenceCore;
using detail::TweenAccess;

std::shared_ptr<SequenceCore> LiveSequence(const Sequence& sequence) {
    auto core = TweenAccess::Core(sequence);
    // The IsSequence test is what makes the static cast below valid; a handle to another kind of
    // tween gives null, as a dead one does.
    if (!core || !core->active || !core->IsSequence()) return nullptr;
    return std::static_pointer_cast<SequenceCore>(core);
}

void Refuse(const char* operation, const char* reason) {
    Debug::LogWarning(std::string("Sequence ") + operation + " ignored: " + reason + ".");
}

template <class Operation>
void AddTween(const Sequence& sequence, const Tween& tween, const char* operation, Operation add) {
    auto core = LiveSequence(sequence);
    if (!core) return;
    auto nested = TweenAccess::Core(tween);
    // RefusalFor takes a reference, so a missing core has to be refused before the call.
    if (!nested) return Refuse(operation, "the tween is not active");
    if (const char* reason = core->RefusalFor(*nested)) return Refuse(operation, reason);
    add(*core, nested);
}

// The counterpart of AddTween for intervals and callbacks, where no second tween needs checking.
template <class Operation>
void Change(const Sequence& sequence, const char* operation, Operation change) {
    auto core = LiveSequence(sequence);
    if (!core) return;
    if (const char* reason = core->RefusalForChange()) return Refuse(operation, reason);
    change(*core);
}

}  // namespace

Sequence Sequence::Append(const Tween& tween) const {
    AddTween(*this, tween, "Append", [](SequenceCore& s, const auto& t) { s.Append(t); });
    return *this;
}

Sequence Sequence::Prepend(const Tween& tween) const {
    AddTween(*this, tween, "Prepend", [](SequenceCore& s, const auto& t) { s.Prepend(t); });
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    AddTween(*this, tween, "Join", [](SequenceCore& s, const auto& t) { s.Join(t); });
    return *this;
}

Sequence Sequence::Insert(float atPosition, const Tween& tween) const {
    AddTween(*this, tween, "Insert", [atPosition](SequenceCore& s, const auto& t) { s.Insert(atPosition, t); });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    Change(*this, "AppendInterval", [seconds](SequenceCore& s) { s.AppendInterval(seconds); });
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    Change(*this, "PrependInterval", [seconds](SequenceCore& s) { s.PrependInterval(seconds); });
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
    Change(*this, "AppendCallback",
           [&callback](SequenceCore& s) { s.InsertCallback(s.duration, std::move(callback)); });
    return *this;
}

Sequence Sequence::PrependCallback(TweenCallback callback) const {
    // Unlike Prepend, this shifts nothing. Elements that already start at 0 stay ahead of the
    // callback, because equal start times keep their order of insertion.
    Change(*this, "PrependCallback", [&callback](SequenceCore& s) { s.InsertCallback(0.0, std::move(callback)); });
    return *this;
}

Sequence Sequence::InsertCallback(float atPosition, TweenCallback callback) const {
    Change(*this, "InsertCallback",
           [&callback, atPosition](SequenceCore& s) { s.InsertCallback(atPosition, std::move(callback)); });
    return *this;
}

}  // namespace engine
