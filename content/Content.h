#pragma once
// The game's authored content: every scene builder and every asset, written in
// code (docs/content.md tells how). One entry point:
//
//   Content::RegisterAll();                              // after Application::Reset
//   engine::SceneManager::LoadScene(Content::ServicesSceneName);
//
// RegisterAll makes the assets and registers the scenes for the current engine
// run; calling it again in the same run does nothing. Application::Reset drops
// both, so the next RegisterAll authors everything afresh.
namespace Content {

// The first scene the game opens; it stays loaded for the whole run.
inline constexpr const char* ServicesSceneName = "Services";

void RegisterAll();
// Whether RegisterAll has run since the last reset.
bool IsRegistered();

}  // namespace Content
