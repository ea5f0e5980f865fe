#pragma once
// Who the game is to the engine: its identity in the store, the module its
// stored types are named under, and where its content and the player's data
// live. Every program of the game (pizza-game, the test programs) applies it
// once at start, before anything reads a folder or stores a type. Header-only,
// so that a program which does not link the content can apply it too.
//
// The folders: the content folder is $PIZZA_CONTENT_DIR, else the one the build
// knows; the player's data is under $PIZZA_DATA_DIR, else the user's data
// folder ($XDG_DATA_HOME, else ~/.local/share) or the system's temporary folder;
// with none of them there is no data root (Application::dataRoot() is empty).
// A data root set with Application::SetDataRoot (as tests do) comes first.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Application.h"

namespace Content {

inline constexpr const char* GameIdentifier = "com.pizzagame.kids";
inline constexpr const char* GameProductName = "Pizza Game";
inline constexpr const char* GameCompanyName = "Pizza Kitchen";
inline constexpr const char* GameModule = "PizzaGame";
inline constexpr const char* GameDataFolder = "pizza-game";

namespace detail {

inline std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : "";
}

inline std::string GameContentFolder() {
    if (auto folder = FromEnvironment("PIZZA_CONTENT_DIR"); !folder.empty()) return folder;
#ifdef PIZZA_CONTENT_DIR
    return PIZZA_CONTENT_DIR;
#else
    return "content";
#endif
}

// Empty when there is nowhere to keep the data: none of the variables is set
// and there is no temporary folder (TMPDIR names none, or /tmp is missing).
inline std::string GameDataRoot() {
    if (auto folder = FromEnvironment("PIZZA_DATA_DIR"); !folder.empty()) return folder;
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/" + GameDataFolder;
    if (auto home = FromEnvironment("HOME"); !home.empty()) return home + "/.local/share/" + GameDataFolder;
    std::error_code missing;
    const auto temporary = std::filesystem::temp_directory_path(missing);
    return missing ? std::string() : (temporary / GameDataFolder).string();
}

}  // namespace detail

inline void ApplyGameIdentity() {
    engine::Application::identifier = GameIdentifier;
    engine::Application::productName = GameProductName;
    engine::Application::companyName = GameCompanyName;
    engine::TypeRegistry::SetDefaultModule(GameModule);
    engine::Application::SetDataPath(detail::GameContentFolder());
    engine::Application::SetDefaultDataRoot(detail::GameDataRoot());
}

}  // namespace Content
