#pragma once
// A picture in memory: width × height pixels of 8-bit RGBA, row by row from the
// top row down (the order of the image file). State only; a front end may upload
// it to draw it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture2D {
public:
    // Pictures larger than this in either direction are refused by LoadImage.
    static constexpr int MaxSize = 8192;

    Texture2D() = default;
    // Transparent black.
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // 4 bytes per pixel: r, g, b, a.
    std::span<const std::uint8_t> pixels() const { return pixels_; }

    // Replaces size and pixels with the decoded PNG image. Returns false, leaves
    // the texture as it was and tells why in `error` when the data is not a PNG
    // image it can decode.
    bool LoadImage(std::span<const std::uint8_t> png, std::string* error = nullptr);

    std::string name;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
