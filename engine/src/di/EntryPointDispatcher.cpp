/*
 * Keeps the list of ticking containers and passes the two frame phases on to them. Add installs
 * the frame hooks and appends to the list, Remove takes a container out when it is disposed, and
 * each tick walks a copy of the list.
 */
#include "EntryPointDispatcher.h"

#include <algorithm>
#include <vector>

#include "Container.h"
#include "engine/core/SpareList.h"
#include "engine/core/RuntimeReset.h"
#include "engine/scene/FrameHooks.h"

namespace engine::detail {
namespace {

struct Ticked {
    // Only compared, never followed. A container that is disposed from its destructor can no
    // longer be locked through the weak pointer, so Remove needs this address to find its entry.
    const Container* key;
    std::weak_ptr<Container> container;
};

std::vector<Ticked>& Containers() {
    static std::vector<Ticked>& containers = RuntimeReset::Keep<std::vector<Ticked>>();
    return containers;
}

void InstallHooks() {
    // FrameHooks outlive a runtime reset, so the hooks are added once per process.
    static const bool installed = [] {
        FrameHooks::Add(FramePhase::Tick, [] { EntryPointDispatcher::Tick(); });
        FrameHooks::Add(FramePhase::LateTick, [] { EntryPointDispatcher::LateTick(); });
        return true;
    }();
    (void)installed;
}

template <class Call>
void ForEachContainer(Call call) {
    // Over a snapshot: a tick may start or dispose containers.
    static std::vector<Ticked>& spare = *new std::vector<Ticked>();
    SpareList snapshot(spare);
    snapshot->assign(Containers().begin(), Containers().end());
    // A container destroyed since the copy was taken fails to lock and is skipped; one that is
    // only disposed turns the tick down itself.
    for (const Ticked& entry : *snapshot)
        if (auto container = entry.container.lock()) call(*container);
}

}  // namespace

void EntryPointDispatcher::Add(const std::shared_ptr<Container>& container) {
    InstallHooks();
    Containers().push_back(Ticked{container.get(), container});
}

void EntryPointDispatcher::Remove(const Container* container) {
    std::erase_if(Containers(), [container](const Ticked& entry) { return entry.key == container; });
}

void EntryPointDispatcher::Tick() {
    ForEachContainer([](Container& container) { container.Tick(); });
}

void EntryPointDispatcher::LateTick() {
    ForEachContainer([](Container& container) { container.LateTick(); });
}

}  // namespace engine::detail
