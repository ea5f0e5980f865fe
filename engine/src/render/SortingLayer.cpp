/*
 * Keeps the table of sorting layers and translates between a layer's id, its name and its order
 * value. The table starts with the Default layer alone, and each new layer goes to the end. The
 * numeric lookups answer an unknown layer with the Default's id or with value 0, while the
 * CheckedID pair also logs a warning.
 */
#include "engine/render/SortingLayer.h"

#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

struct Layers {
    std::vector<SortingLayer> list;
    int nextId = 1;

    Layers() { Clear(); }
    void Clear() {
        list.clear();
        list.push_back(SortingLayer{SortingLayer::DefaultId, "Default", 0});
        nextId = 1;
    }
};

Layers& State() {
    static Layers& layers = RuntimeReset::Keep<Layers>();
    return layers;
}

// The pointer leads into the list itself, so it holds only until the list next grows or is
// cleared.
const SortingLayer* ById(int id) {
    for (auto& layer : State().list)
        if (layer.id == id) return &layer;
    return nullptr;
}

const SortingLayer* ByName(std::string_view name) {
    for (auto& layer : State().list)
        if (layer.name == name) return &layer;
    return nullptr;
}

}  // namespace

int SortingLayer::Add(std::string name) {
    // Adding a name twice gives back the first id and leaves the order unchanged.
    if (auto* existing = ByName(name)) return existing->id;
    auto& state = State();
    int id = state.nextId++;
    // The value is the position in the list: with only Default present, the first addition gets id
    // 1 and value 1, the next id 2 and value 2.
    int value = static_cast<int>(state.list.size());
    state.list.push_back(SortingLayer{id, std::move(name), value});
    return id;
}

std::vector<SortingLayer> SortingLayer::layers() { return State().list; }

bool SortingLayer::IsValid(int id) { return ById(id) != nullptr; }

int SortingLayer::NameToID(std::string_view name) {
    auto* layer = ByName(name);
    return layer ? layer->id : DefaultId;
}

std::string SortingLayer::IDToName(int id) {
    auto* layer = ById(id);
    return layer ? layer->name : std::string();
}

int SortingLayer::GetLayerValueFromID(int id) {
    auto* layer = ById(id);
    return layer ? layer->value : 0;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    auto* layer = ByName(name);
    return layer ? layer->value : 0;
}

int SortingLayer::CheckedID(int id) {
    if (IsValid(id)) return id;
    Debug::LogWarning(Debug::Format("Sorting layer id {0} does not exist; using the Default layer", id));
    return DefaultId;
}

int SortingLayer::CheckedID(std::string_view name) {
    if (auto* layer = ByName(name)) return layer->id;
    Debug::LogWarning(Debug::Format("Sorting layer '{0}' does not exist; using the Default layer", name));
    return DefaultId;
}

}  // namespace engine
