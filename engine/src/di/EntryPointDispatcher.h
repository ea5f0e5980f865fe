#pragma once
// Ticks the started containers from the frame loop. It adds one hook to the Tick
// phase and one to the LateTick phase of FrameHooks (after the behaviours' Update
// and LateUpdate) the first time a container with tickables starts; containers
// tick in the order they started, each one's entry points in registration order.
// It holds containers weakly. Private to engine/src/di.
#include <memory>

namespace engine::detail {

class Container;

class EntryPointDispatcher {
public:
    static void Add(const std::shared_ptr<Container>& container);
    static void Remove(const Container* container);
    static void Tick();
    static void LateTick();
};

}  // namespace engine::detail
