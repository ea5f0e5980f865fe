/*
 * Holds the screen settings of the process in one ScreenState that the static accessors read and
 * write through State(). Most setters just store their value; SetResolution also validates its
 * input and resets the safe area. Code that derives sizes from the screen, such as
 * Camera::pixelRect, picks up a change on its next call.
 */
#include "engine/render/Screen.h"

#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    bool fullScreen = true;
    float dpi = 160.0f;
    // Starts as the whole default screen, the same rule SetResolution applies to later sizes.
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::DefaultWidth), static_cast<float>(Screen::DefaultHeight)};
    int sleepTimeout = SleepTimeout::SystemSetting;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
};

// The reference is bound on the first call and reused, so all accessors share one object.
ScreenState& State() {
    static ScreenState& state = RuntimeReset::Keep<ScreenState>();
    return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

// A width or height below 1 logs a warning and leaves every setting as it was, so the stored size
// stays positive.
void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) {
        Debug::LogWarning(Debug::Format("Screen.SetResolution: {0} x {1} is not a screen size", width, height));
        return;
    }
    auto& state = State();
    state.width = width;
    state.height = height;
    state.fullScreen = fullScreen;
    // Replaces any custom safe area with the full screen, so call SetSafeArea after SetResolution,
    // not before.
    state.safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

bool Screen::fullScreen() { return State().fullScreen; }
// Width and height are live; the third value is a constant that no setter changes.
Resolution Screen::currentResolution() { return Resolution{State().width, State().height, 60}; }

float Screen::dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }

Rect Screen::safeArea() { return State().safeArea; }
void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }

int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }

ScreenOrientation Screen::orientation() { return State().orientation; }
// Stored independently of the autorotate flags below: neither setting checks or alters the other.
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
bool Screen::autorotateToPortrait() { return State().autorotateToPortrait; }
void Screen::SetAutorotateToPortrait(bool allowed) { State().autorotateToPortrait = allowed; }
bool Screen::autorotateToPortraitUpsideDown() { return State().autorotateToPortraitUpsideDown; }
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) { State().autorotateToPortraitUpsideDown = allowed; }
bool Screen::autorotateToLandscapeLeft() { return State().autorotateToLandscapeLeft; }
void Screen::SetAutorotateToLandscapeLeft(bool allowed) { State().autorotateToLandscapeLeft = allowed; }
bool Screen::autorotateToLandscapeRight() { return State().autorotateToLandscapeRight; }
void Screen::SetAutorotateToLandscapeRight(bool allowed) { State().autorotateToLandscapeRight = allowed; }

}  // namespace engine
