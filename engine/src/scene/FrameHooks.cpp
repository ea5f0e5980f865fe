#include "engine/scene/FrameHooks.h"

#include <memory>

#include <vector>

#include "engine/core/SpareList.h"

namespace engine {
namespace {
struct Entry {
    int id;
    FramePhase phase;
    std::shared_ptr<const FrameHooks::Hook> hook;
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
    Entries().push_back(Entry{id, phase, std::make_shared<const Hook>(std::move(hook))});
    return id;
}

void FrameHooks::Remove(int id) {
    std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; });
}

void FrameHooks::Run(FramePhase phase) {
    // The phase's hooks as they stand when it starts: one removed meanwhile still
    // runs, one added waits for the next frame.
    static std::vector<std::shared_ptr<const Hook>>& spare = *new std::vector<std::shared_ptr<const Hook>>();
    SpareList hooks(spare);
    for (auto& e : Entries())
        if (e.phase == phase) hooks->push_back(e.hook);
    for (auto& hook : *hooks) (*hook)();
}

}  // namespace engine
