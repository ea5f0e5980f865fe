/*
 * Keeps a list of the inputs being watched and reports whether anything changed since the last
 * AnyChanged call. Starting or stopping a watch also counts as a change, reported once.
 */
#include "engine/ui/WatchedLayoutInputs.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Never destroyed: components may be destroyed after static destruction (see Application::Shutdown).
std::vector<WatchedLayoutInputs*>& Watched() {
    static auto& watched = *new std::vector<WatchedLayoutInputs*>();
    return watched;
}

}  // namespace

void WatchedLayoutInputs::StartWatching() {
    if (watched_) return;
    watched_ = true;
    changed_ = true;
    Watched().push_back(this);
}

void WatchedLayoutInputs::StopWatching() {
    if (!watched_) return;
    watched_ = false;
    changed_ = true;
    std::erase(Watched(), this);
}

bool WatchedLayoutInputs::AnyChanged() {
    bool changed = std::exchange(changed_, false);
    // InputsChanged stands first so that each input is polled; with the operands swapped, one
    // change would skip the rest.
    for (WatchedLayoutInputs* w : Watched()) changed = w->InputsChanged() || changed;
    return changed;
}

}  // namespace engine
