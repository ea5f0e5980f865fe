#pragma once
// Scenes by name. The content registers a builder per scene name; loading runs the
// builder (every object and component is created first, then all are woken in
// hierarchy order). Timing, both asynchronous:
//  - LoadSceneAsync called in frame N builds the scene in the first phase of frame
//    N + 1; the operation is done, and its `completed` raised, right after that,
//    in the same phase; the new components' Start runs in that frame's start phase.
//  - UnloadSceneAsync called in frame N destroys the scene's objects at the end of
//    frame N (disable and destroy callbacks run, destroy tokens are cancelled); the
//    operation completes in the first phase of frame N + 1.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/AsyncOperation.h"
#include "engine/async/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene scene)>;

    // Registers (or replaces) the builder of a scene name.
    static void RegisterScene(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // An unregistered name throws ArgumentException at once.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Builds the scene now (boot and tests); returns it.
    static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(const std::string& name);
    static int sceneCount();
    // Counts the changes to what the object lookups can find: objects and
    // components made or removed, activation, parents, sibling order and scenes.
    // While it stands still, FindObjectsOfType and GetComponentsInChildren give the
    // same answers (GameObject::Find also reads the names).
    static std::uint64_t structureVersion();
    static Scene GetSceneAt(int index);

    // sceneLoaded: after a scene is built and woken. sceneUnloaded: after its
    // objects are destroyed, while its name can still be read.
    static inline Event<Scene, LoadSceneMode> sceneLoaded;
    static inline Event<Scene> sceneUnloaded;
};

}  // namespace engine
