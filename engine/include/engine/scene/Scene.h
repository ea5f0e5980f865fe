#pragma once
// A loaded scene, by handle. A default Scene is invalid.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    // Root objects in their sibling order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

private:
    int handle_ = 0;
};

}  // namespace engine
