/*
 * Each accepted tap goes from touch index to screen point to world point, and a randomly picked
 * template is instantiated there, counted, and announced by sound and vibration. Inject must have
 * run before the first tap, because OnPizzaClick uses the sound service and its configuration
 * directly.
 */
#include "Runtime/Views/FinalStage/PizzaBiteController.h"

#include "Core/Runtime/Utils/Extensions/EnumerableExtensions.h"
#include "engine/device/Handheld.h"
#include "engine/di/IObjectResolver.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace PizzaGame::Views::FinalStage {

PizzaBiteController::PizzaBiteController(engine::Ref<engine::Camera> camera, std::vector<engine::Prefab> biteTemplates,
                                         engine::Ref<engine::Transform> rootToSpawn)
    : _biteTemplates(std::move(biteTemplates)), _rootToSpawn(std::move(rootToSpawn)), _camera(std::move(camera)) {}

void PizzaBiteController::Inject(engine::IObjectResolver& resolver) {
    _soundConfig = resolver.Resolve<Sound::PizzaAudioConfig>();
    _soundService = resolver.Resolve<Sound::PizzaAudioService>();
}

void PizzaBiteController::OnPizzaClick(int touchIndex) {
    // Stops before GetTouch, which needs a real touch index.
    if (touchIndex < 0) return;
    const engine::Vector2 screen = engine::Input::GetTouch(touchIndex).position;
    const engine::Vector3 world = _camera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0.0f));
    const engine::Prefab chosen = Core::Utils::Extensions::EnumerableExtensions::GetRandomElement(_biteTemplates);
    // Made at the top level first: its world rotation is then the template's own.
    engine::GameObject* bite = engine::Instantiate(chosen);
    // Only x and y of the converted point are used; z is forced to 0 whatever depth the camera
    // conversion gives.
    bite->transform()->SetPosition(engine::Vector3(world.x, world.y, 0.0f));
    // The true keeps the world pose, so the mark stays under the finger and later moves with the
    // parent.
    bite->transform()->SetParent(_rootToSpawn.get(), true);
    ++_biteCount;
    _soundService->Play(_soundConfig->PizzaEating);
    engine::Handheld::Vibrate(VibrationSeconds, 1.0f, 1.0f);
}

}  // namespace PizzaGame::Views::FinalStage
