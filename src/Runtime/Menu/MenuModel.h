#pragma once
// The menu scene's hub of scene-flow events, through which the menu, the services
// manager, the rating wiring and the end panels of the final stages talk about
// scene switches. A component of the menu scene, registered as an instance by the
// menu scope; the gameplay scope resolves it through its parent. Every event
// starts empty, so raising it is always safe.
#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace PizzaGame::Menu {

class MenuModel : public engine::MonoBehaviour {
public:
    engine::Event<> LoadNextMiniGame;                // the next pizza of the menu's list
    engine::Event<> MenuLoadingFromGameplayStarted;  // back to the menu
    engine::Event<> GameplayLoadingStarted;          // a gameplay scene load begins
    engine::Event<> ReloadMinGame;                   // the same pizza again
    // Raised directly by whoever shows the menu (the first load and every return).
    engine::Event<> MenuLoaded;

    void InvokeLoadNextMiniGame() { LoadNextMiniGame.Invoke(); }
    void InvokeMenuLoadingFromGameplayStarted() { MenuLoadingFromGameplayStarted.Invoke(); }
    void InvokeGameplayLoadingStarted() { GameplayLoadingStarted.Invoke(); }
    void InvokeReloadMiniGame() { ReloadMinGame.Invoke(); }
};

}  // namespace PizzaGame::Menu

ENGINE_TYPE(PizzaGame::Menu::MenuModel, "PizzaGame.Menu", "MenuModel");
