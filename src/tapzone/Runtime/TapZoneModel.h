#pragma once
// Which emitter follows which finger: pairs of a finger's pointer record (by
// identity) and its emitter, in the order the fingers went down.
#include <memory>
#include <vector>

#include "tapzone/Runtime/TapZoneParticlesView.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Ref.h"

namespace TapZone {

class TapZoneModel {
public:
    struct Entry {
        std::shared_ptr<engine::PointerEventData> Pointer;
        engine::Ref<TapZoneParticlesView> Particles;
    };

    TapZoneModel() { ParticlesByEventData.reserve(10); }

    std::vector<Entry> ParticlesByEventData;

    // The entry of that pointer record, or null.
    Entry* Find(const engine::PointerEventData* pointer) {
        for (Entry& entry : ParticlesByEventData)
            if (entry.Pointer.get() == pointer) return &entry;
        return nullptr;
    }
    bool Contains(const engine::PointerEventData* pointer) { return Find(pointer) != nullptr; }
    void Remove(const engine::PointerEventData* pointer) {
        std::erase_if(ParticlesByEventData, [&](const Entry& entry) { return entry.Pointer.get() == pointer; });
    }
};

}  // namespace TapZone
