#pragma once
// A text or binary file of the content, loaded by Resources.
#include <string>

#include "engine/scene/Object.h"

namespace engine {

class TextAsset : public Object {
public:
    TextAsset(std::string assetName, std::string bytes) : bytes_(std::move(bytes)) { name = std::move(assetName); }

    // The file's bytes, as UTF-8 text.
    const std::string& text() const { return bytes_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace engine
