#include "engine/ui/WatchedLayoutInputs.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Never destroyed: components may outlive static destruction order (see Application::Shutdown).
std::vector<WatchedLayoutInputs*>& Watched() {
    static auto& watched = *new std::vector<WatchedLayoutInputs*>();
    return watched;
}

}  // namespace

WatchedLayoutInputs::WatchedLayoutInputs() { Watched().push_back(this); }

WatchedLayoutInputs::WatchedLayoutInputs(const WatchedLayoutInputs&) { Watched().push_back(this); }

WatchedLayoutInputs::~WatchedLayoutInputs() {
    auto& watched = Watched();
    // Components usually die newest first.
    auto it = std::find(watched.rbegin(), watched.rend(), this);
    if (it != watched.rend()) watched.erase(std::next(it).base());
}

bool WatchedLayoutInputs::AnyChanged() {
    bool changed = std::exchange(unwatchedMet_, false);
    for (WatchedLayoutInputs* w : Watched()) changed = w->InputsChanged() || changed;
    return changed;
}

}  // namespace engine
