/*
 * The public face of scene handling: it registers builders, requests loads and unloads, and
 * answers questions about scenes. A Scene carries only a handle, which is looked up in
 * SceneRuntime on each call, so one kept after an unload simply reports that it is invalid.
 * Asynchronous requests are queued for a later phase of the frame, while LoadScene builds at once.
 */
#include "engine/scene/SceneManager.h"

#include "SceneRuntime.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

namespace engine {

namespace {
// Needs static storage, because name() returns it by reference.
const std::string kNoName;
}

bool Scene::IsValid() const { return SceneRuntime::Get().FindScene(handle_) != nullptr; }
bool Scene::isLoaded() const {
    SceneData* scene = SceneRuntime::Get().FindScene(handle_);
    return scene && scene->loaded;
}
const std::string& Scene::name() const {
    SceneData* scene = SceneRuntime::Get().FindScene(handle_);
    return scene ? scene->name : kNoName;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    SceneData* scene = SceneRuntime::Get().FindScene(handle_);
    return scene ? scene->roots : std::vector<GameObject*>{};
}
int Scene::rootCount() const {
    SceneData* scene = SceneRuntime::Get().FindScene(handle_);
    return scene ? static_cast<int>(scene->roots.size()) : 0;
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder.
    SceneRuntime::Get().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return SceneRuntime::Get().builders.count(name) != 0;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    // Checked here so that the caller gets the exception, not the later frame that builds the
    // scene.
    if (!IsRegistered(name)) throw ArgumentException("Scene '" + name + "' is not registered");
    auto operation = std::make_shared<AsyncOperation>();
    SceneRuntime::Get().QueueLoad(PendingLoad{name, mode, operation});
    return operation;
}

Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // The scene is built before the call returns, but its behaviours get their Start only in the
    // next start phase.
    return SceneRuntime::Get().BuildScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    SceneData* scene = SceneRuntime::Get().FindScene(name);
    if (!scene) {
        Debug::LogWarning("Unloading scene '" + name + "', which is not loaded");
        auto operation = std::make_shared<AsyncOperation>();
        // There is nothing to unload, but the operation must still complete for whoever waits on
        // it; the next DeliverLoads finishes it.
        SceneRuntime::Get().finishedOperations.push_back(operation);
        return operation;
    }
    return UnloadSceneAsync(Scene(scene->handle));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    auto operation = std::make_shared<AsyncOperation>();
    // Carried out by ProcessUnloads near the end of the frame. The handle is not checked here, and
    // an unknown one still completes.
    SceneRuntime::Get().QueueUnload(PendingUnload{scene.handle(), operation});
    return operation;
}

Scene SceneManager::GetActiveScene() { return Scene(SceneRuntime::Get().activeScene); }

bool SceneManager::SetActiveScene(Scene scene) {
    if (!scene.isLoaded()) return false;
    SceneRuntime::Get().activeScene = scene.handle();
    return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    SceneData* scene = SceneRuntime::Get().FindScene(name);
    return scene ? Scene(scene->handle) : Scene();
}

// Grows when objects, components, parents, active flags or scenes change, so a cached search
// result can be checked by comparing numbers.
std::uint64_t SceneManager::structureVersion() { return SceneRuntime::Get().structureVersion; }

// Includes the DontDestroyOnLoad scene once something has been moved there.
int SceneManager::sceneCount() { return static_cast<int>(SceneRuntime::Get().scenes.size()); }

Scene SceneManager::GetSceneAt(int index) {
    auto& scenes = SceneRuntime::Get().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) throw ArgumentOutOfRangeException("scene index");
    return Scene(scenes[static_cast<std::size_t>(index)]->handle);
}

}  // namespace engine
