#include "engine/scene/FrameHooks.h"

#include <vector>

namespace engine {
namespace {
struct Entry {
    int id;
    FramePhase phase;
    FrameHooks::Hook hook;
};
std::vector<Entry>& Entries() {
    // Never destroyed: see Application::Shutdown.
    static std::vector<Entry>& entries = *new std::vector<Entry>();
    return entries;
}
int nextId = 1;
}  // namespace

int FrameHooks::Add(FramePhase phase, Hook hook) {
    int id = nextId++;
    Entries().push_back(Entry{id, phase, std::move(hook)});
    return id;
}

void FrameHooks::Remove(int id) {
    std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; });
}

void FrameHooks::Run(FramePhase phase) {
    std::vector<FrameHooks::Hook> hooks;
    for (auto& e : Entries())
        if (e.phase == phase) hooks.push_back(e.hook);
    for (auto& hook : hooks) hook();
}

}  // namespace engine
