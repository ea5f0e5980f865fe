#pragma once
// Sorting layers: named bands of draw order. Layers draw in list order, the first
// at the back; within a layer, the higher sorting order is in front. "Default"
// (id 0) always exists. The list is project data: content adds its layers at
// start-up, and the runtime reset goes back to "Default" alone.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SortingLayer {
    int id = 0;
    std::string name;
    int value = 0;  // position in the list: higher draws in front

    static constexpr int DefaultId = 0;

    // Appends a layer in front of all others and returns its id; a name that exists
    // returns the existing id.
    static int Add(std::string name);
    static std::vector<SortingLayer> layers();

    static bool IsValid(int id);
    // 0 (the Default layer) for an unknown name.
    static int NameToID(std::string_view name);
    // Empty for an unknown id.
    static std::string IDToName(int id);
    // The layer's position; 0 for an unknown id or name.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);

    // For setters: the layer's id when it exists; otherwise a warning and the
    // Default layer's id.
    static int CheckedID(int id);
    static int CheckedID(std::string_view name);
};

}  // namespace engine
