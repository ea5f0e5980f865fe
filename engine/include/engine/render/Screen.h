#pragma once
// The screen the game runs on, as numbers: size in pixels, density, safe area,
// sleep timeout and orientation. Headless, so everything is settable (by tests,
// the runner or a front end), and the runtime reset restores the defaults: a
// 1920 × 1080 landscape screen (the game's reference size), 160 dpi, the safe area
// the whole screen, the sleep timeout the system's setting, orientation
// LandscapeLeft with every auto-rotation allowed.
//
// The safe area follows the screen: SetResolution resets it to the whole screen
// (set it again after). Orientation is a flag: setting it does not swap width and
// height.
#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

class Screen {
public:
    static constexpr int DefaultWidth = 1920;
    static constexpr int DefaultHeight = 1080;

    static int width();
    static int height();
    // Sizes below 1 pixel log a warning and change nothing.
    static void SetResolution(int width, int height, bool fullScreen = true);
    static bool fullScreen();
    static Resolution currentResolution();

    static float dpi();
    static void SetDpi(float dpi);

    // Pixels, origin bottom-left.
    static Rect safeArea();
    static void SetSafeArea(const Rect& area);

    // Seconds, or SleepTimeout::NeverSleep / SystemSetting.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static bool autorotateToPortrait();
    static void SetAutorotateToPortrait(bool allowed);
    static bool autorotateToPortraitUpsideDown();
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static bool autorotateToLandscapeLeft();
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static bool autorotateToLandscapeRight();
    static void SetAutorotateToLandscapeRight(bool allowed);
};

}  // namespace engine
