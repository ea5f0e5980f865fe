#pragma once
// The owner of the content's assets: configs, stage objects, audio holders and
// anything else that outlives scenes. An asset made here lives until the engine
// is reset (Application::Reset), which drops every asset together with the scene
// builders, so that each run (and each test) starts from freshly authored assets.
// Main thread only.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace Content {

class Assets {
public:
    // A new asset of type T (an engine::Object) named `name`.
    template <class T, class... Args>
    static T& Make(std::string name, Args&&... args) {
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        asset->name = std::move(name);
        T& made = *asset;
        Objects().push_back(std::move(asset));
        return made;
    }

    // Keeps a shared asset (a mixer, a clip) alive for as long as the others.
    template <class T>
    static std::shared_ptr<T> Keep(std::shared_ptr<T> asset) {
        Shared().push_back(asset);
        return asset;
    }

    // Drops every asset, newest first.
    static void Clear();
    static int Count() { return static_cast<int>(Objects().size() + Shared().size()); }

private:
    static std::vector<std::unique_ptr<engine::Object>>& Objects();
    static std::vector<std::shared_ptr<void>>& Shared();
};

}  // namespace Content
