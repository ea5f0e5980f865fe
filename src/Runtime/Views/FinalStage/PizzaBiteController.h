#pragma once
// Turns taps on the served pizza into bite marks: a random bite template at the
// touch's world point (z 0), keeping the template's own rotation, under the
// given parent, with the PizzaEating sound and a short vibration (0.2 s at full
// intensity and sharpness). A negative touch index (a mouse) bites nothing.
//
// The sound service and its configuration are injected after construction.
#include <vector>

#include "Runtime/Sound/PizzaAudioConfig.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "engine/di/IInjectable.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Views::FinalStage {

class PizzaBiteController : public engine::IInjectable {
public:
    static constexpr float VibrationSeconds = 0.2f;

    PizzaBiteController(engine::Ref<engine::Camera> camera, std::vector<engine::Prefab> biteTemplates,
                        engine::Ref<engine::Transform> rootToSpawn);

    void Inject(engine::IObjectResolver& resolver) override;

    // Bites where device touch `touchIndex` is (nothing for a negative index).
    void OnPizzaClick(int touchIndex);

    // Queries.
    int BiteCount() const { return _biteCount; }

private:
    engine::Ref<Sound::PizzaAudioConfig> _soundConfig;
    engine::Ref<Sound::PizzaAudioService> _soundService;
    std::vector<engine::Prefab> _biteTemplates;
    engine::Ref<engine::Transform> _rootToSpawn;
    engine::Ref<engine::Camera> _camera;
    int _biteCount = 0;
};

}  // namespace PizzaGame::Views::FinalStage
