#include "Content.h"

#include "platform/DesktopPlatform.h"

#include "audio/PizzaAudio.h"
#include "configs/PizzaGameConfigs.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/GameplayContent.h"
#include "scenes/MenuScene.h"
#include "scenes/ServicesScene.h"

namespace Content {

bool IsRegistered() { return engine::SceneManager::IsRegistered(ServicesSceneName); }

// The order matters where one part uses another: the sounds come before the
// stages that name them, the gameplay content (which adds every stage to the
// StageCatalog) before the pizza configs that list the stages, the configs before
// the menu that shows them.
void RegisterAll() {
    if (IsRegistered()) return;
    DesktopPlatform::Script();
    PizzaAudio::Register();
    Gameplay::RegisterGameplayContent();
    PizzaConfigs::Register();
    ServicesScene::Register();
    MenuScene::Register();
}

}  // namespace Content
