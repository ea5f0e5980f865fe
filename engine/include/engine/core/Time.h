#pragma once
// Frame time. Written only by the frame loop (Application::Frame), except
// timeScale, which the game sets. Seconds throughout.

namespace engine {

struct Time {
    static inline float deltaTime = 0.0f;           // step × timeScale of the current frame
    static inline float unscaledDeltaTime = 0.0f;   // the step itself
    static inline float time = 0.0f;                // scaled seconds since start, at this frame's start
    static inline float unscaledTime = 0.0f;        // unscaled seconds since start
    static inline double timeAsDouble = 0.0;
    static inline double unscaledTimeAsDouble = 0.0;
    static inline int frameCount = 0;               // frames started so far (1 in the first frame)
    static inline float timeScale = 1.0f;
    static inline float realtimeSinceStartup = 0.0f; // unscaled; the runner is headless, so this is frame time too

    // Advances by one frame of `step` unscaled seconds.
    static void Advance(float step);
    static void Reset();
};

}  // namespace engine
