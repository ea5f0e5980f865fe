/*
 * Holds a picture as RGBA bytes, either blank or decoded from PNG data with libpng. Decoding goes
 * into a local buffer, and the texture's own size and pixels change only after everything has
 * succeeded, so a failed load keeps the previous picture.
 */
#include "engine/net/Texture2D.h"

#include <png.h>

#include "engine/core/Exceptions.h"

namespace engine {

Texture2D::Texture2D(int width, int height) {
    if (width < 0 || height < 0 || width > MaxSize || height > MaxSize)
        throw ArgumentOutOfRangeException("a texture is 0 to " + std::to_string(MaxSize) + " pixels in each direction");
    width_ = width;
    height_ = height;
    // Four bytes per pixel, so 2 by 3 takes 24. Widening before multiplying keeps the product out
    // of int arithmetic.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> png, std::string* error) {
    // The error text is optional; callers may pass null and rely on the returned false.
    auto fail = [&](const std::string& reason) {
        if (error) *error = reason;
        return false;
    };
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png.empty() || !png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        std::string reason = png.empty() ? "no data" : image.message;
        png_image_free(&image);
        return fail("not a PNG image (" + reason + ")");
    }
    // Checked before anything is allocated: the header alone may claim any size.
    if (image.width == 0 || image.height == 0 || image.width > MaxSize || image.height > MaxSize) {
        png_image_free(&image);
        return fail("the PNG image is " + std::to_string(image.width) + "×" + std::to_string(image.height) +
                    " pixels; at most " + std::to_string(MaxSize) + " in each direction are accepted");
    }
    // Must be set before the buffer is sized, since PNG_IMAGE_SIZE computes from the format;
    // libpng converts other PNG kinds to it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, matching the layout the constructor uses.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::string reason = image.message;
        png_image_free(&image);
        return fail("the PNG image is damaged (" + reason + ")");
    }
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    pixels_ = std::move(pixels);
    return true;
}

}  // namespace engine
