/*
 * Checks the conversions between float colours and byte colours in both directions, including
 * input outside 0..1 and NaN. The table fixes the rounding, the loop proves that no byte value is
 * lost, and the last test shows that channels are not mixed up.
 */
#include "engine/math/Color32.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace engine {
namespace {

TEST(Color32, FromColorClampsThenRoundsHalvesToEven) {
    struct Case {
        float component;
        int byte;
    };
    // NaN fails every ordering comparison and could slip through a plain clamp, and converting it
    // to an integer is undefined, so it has a row of its own.
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 255},
        {0.2f, 51},
        {0.5f, 128},                // 127.5
        {1.5f / 255.0f, 2},         // 1.5
        {2.5f / 255.0f, 2},         // 2.5
        {0.998f, 254},              // 254.49
        {0.999f, 255},              // 254.745
        {-0.3f, 0},
        {1.7f, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 255},
        {-std::numeric_limits<float>::infinity(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        Color32 converted = Color(c.component, c.component, c.component, c.component);
        EXPECT_EQ(converted, Color32(static_cast<std::uint8_t>(c.byte), static_cast<std::uint8_t>(c.byte),
                                     static_cast<std::uint8_t>(c.byte), static_cast<std::uint8_t>(c.byte)));
    }
}

TEST(Color32, EveryByteSurvivesTheRoundTripThroughColor) {
    for (int value = 0; value <= 255; ++value) {
        auto byte = static_cast<std::uint8_t>(value);
        // Since 255 is odd, value and 255 - value always differ, so a swap of green with red or
        // blue shows.
        Color32 original(byte, static_cast<std::uint8_t>(255 - value), byte, 255);
        Color asColor = original;
        EXPECT_FLOAT_EQ(asColor.r, static_cast<float>(value) / 255.0f);
        EXPECT_EQ(Color32(asColor), original) << value;
    }
}

TEST(Color32, KeepsComponentsSeparateAndPrintsThem) {
    Color32 c = Color(1.0f, 0.0f, 0.5f, 0.2f);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 128);
    EXPECT_EQ(c[3], 51);
    std::ostringstream text;
    // A std::uint8_t streams as a character by default, so the text also proves that the
    // components are printed as numbers.
    text << c;
    EXPECT_EQ(text.str(), "RGBA(255, 0, 128, 51)");
}

}  // namespace
}  // namespace engine
