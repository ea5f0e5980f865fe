#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../storage/StorageTestSupport.h"
#include "NetTestSupport.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RuntimeReset.h"
#include "engine/net/WebRequestTexture.h"
#include "engine/storage/FileWriter.h"

namespace engine {
namespace {

using testing::PumpUntil;
using testing::TempFolder;
using Result = WebRequest::Result;

// A PNG file of `pixels` (2 × 2), stored in `format`.
std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& pixels, png_uint_32 format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 2;
    image.format = format;
    png_alloc_size_t size = 0;
    // With no buffer, libpng only reports the size needed; the second call does the writing. The
    // row stride of 0 means tightly packed rows, top row first.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    std::vector<std::uint8_t> png(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr));
    // The second call sets size to the number of bytes written, so the vector is trimmed to
    // exactly the file.
    png.resize(size);
    return png;
}

class WebRequestTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        RuntimeReset::ResetAll();
        MainThreadQueue::BindToCurrentThread();
    }
    void TearDown() override { RuntimeReset::ResetAll(); }

    // Writes the bytes under the given name, requests them through a file URL and returns the
    // finished request, whether it succeeded or not. Callers check the result themselves.
    std::unique_ptr<WebRequest> Load(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        auto path = folder_ / name;
        EXPECT_TRUE(FileWriter::WriteAllBytes(path, bytes));
        auto request = WebRequestTexture::GetTexture("file://" + path.string());
        request->SendWebRequest();
        PumpUntil([&] { return request->isDone(); });
        return request;
    }

    TempFolder folder_;
};

TEST_F(WebRequestTextureTest, LocalPngFileBecomesAnRgbaTextureTopRowFirst) {
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128,  // top row: red, half-clear green
                                            0, 0, 255, 255, 0, 0, 0, 0};     // bottom row: blue, clear
    auto request = Load("sticker.png", EncodePng(rgba, PNG_FORMAT_RGBA));
    ASSERT_EQ(request->result(), Result::Success) << request->error();
    auto texture = DownloadHandlerTexture::GetContent(*request);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(std::vector<std::uint8_t>(texture->pixels().begin(), texture->pixels().end()), rgba);

    // The source has one byte per pixel. Each gray value is repeated for red, green and blue with
    // an alpha of 255, so the first 8 bytes are the top row, 0 and 85.
    auto gray = Load("gray.png", EncodePng({0, 85, 170, 255}, PNG_FORMAT_GRAY));
    auto grayTexture = DownloadHandlerTexture::GetContent(*gray);
    ASSERT_NE(grayTexture, nullptr);
    EXPECT_EQ(std::vector<std::uint8_t>(grayTexture->pixels().begin(), grayTexture->pixels().begin() + 8),
              (std::vector<std::uint8_t>{0, 0, 0, 255, 85, 85, 85, 255}));
}

TEST_F(WebRequestTextureTest, DataThatIsNotAUsablePngIsADataProcessingError) {
    auto png = EncodePng(std::vector<std::uint8_t>(16, 200), PNG_FORMAT_RGBA);
    auto huge = png;  // a sound header that claims 100000 × 2 pixels
    // The width is a big-endian number after the 8-byte signature and the chunk's 4-byte length
    // and 4-byte type, so it starts at offset 16. 0x000186A0 is 100000.
    huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x86, huge[19] = 0xA0;
    // The checksum covers the chunk type and its 13 data bytes, 17 in all from offset 12, and is
    // stored right after them at 29. With the old checksum the image would count as damaged before
    // its size mattered.
    std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, huge.data() + 12, 17));
    for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {{'<', 'h', 't', 'm', 'l', '>'}, "not a PNG image"},
        {std::vector<std::uint8_t>(png.begin(), png.end() - 16), "the PNG image is damaged"},  // cut inside its pixels
        {huge, "the PNG image is 100000×2 pixels; at most 8192 in each direction are accepted"},
        {{}, "not a PNG image (no data)"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // The counter gives each case its own file, from bad0.png to bad3.png.
        auto request = Load("bad" + std::to_string(n++) + ".png", c.bytes);
        EXPECT_EQ(request->result(), Result::DataProcessingError);
        // Only the start is compared, which leaves room for further detail after the reason.
        EXPECT_TRUE(request->error().starts_with(std::string("Failed to decode the texture: ") + c.reason))
            << request->error();
        EXPECT_EQ(DownloadHandlerTexture::GetContent(*request), nullptr);
    }
}

TEST_F(WebRequestTextureTest, MissingFileIsAConnectionError) {
    // Bypasses Load(), which would create the file. A file that cannot be read is a connection
    // error, whereas the empty file in the test above is read and then fails to decode.
    auto request = WebRequestTexture::GetTexture("file://" + (folder_ / "missing.png").string());
    request->SendWebRequest();
    PumpUntil([&] { return request->isDone(); });
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Cannot read the file");
}

}  // namespace
}  // namespace engine
