/*
 * Runs the engine's frame and holds application-wide state: focus, pause, the quit request,
 * folders, and the handlers for network and URLs. Frame is the single place that fixes the order
 * of the phases, calling the scene runtime, the frame hooks and the task loop in turn. Shutdown
 * empties the runtime, and Reset also restores part of the state held here.
 */
#include "engine/scene/Application.h"

#include <filesystem>

#include "SceneRuntime.h"
#include "engine/async/PlayerLoop.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RuntimeReset.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameHooks.h"

namespace engine {
namespace {

struct ApplicationState {
    bool focused = true;
    bool paused = false;
    bool quit = false;
    std::string dataRoot;
    std::string defaultDataRoot;
    std::string fallbackDataRoot;
    std::string dataPath = "content";
    std::function<NetworkReachability()> reachabilityOverride;
    std::function<NetworkReachability()> reachabilityProbe;
    std::function<void(const std::string&)> urlOpener;
};

ApplicationState& State() {
    // Never destroyed: see Application::Shutdown.
    static ApplicationState& state = *new ApplicationState();
    return state;
}

}  // namespace

// The order is a contract: work delivered in step 1 can create objects whose Start runs in step 2,
// ahead of their first Update in step 5.
void Application::Frame(float dt) {
    auto& runtime = SceneRuntime::Get();
    // 1. time, main-thread work, scene loads and finished operations
    Time::Advance(dt);
    MainThreadQueue::Drain();
    runtime.DeliverLoads();
    FrameHooks::Run(FramePhase::Deliver);
    // 2. Start
    runtime.RunStarts();
    // 3. input
    FrameHooks::Run(FramePhase::Input);
    // 4. task continuations (Update timing)
    PlayerLoop::Run(PlayerLoopTiming::Update);
    // 5. Update, then the container's Tick
    runtime.RunUpdates();
    FrameHooks::Run(FramePhase::Tick);
    // 6. tweens
    FrameHooks::Run(FramePhase::Tween);
    // 7. LateUpdate, LateTick, task continuations (LateUpdate timing)
    runtime.RunLateUpdates();
    FrameHooks::Run(FramePhase::LateTick);
    PlayerLoop::Run(PlayerLoopTiming::LateUpdate);
    // 8. end of frame
    PlayerLoop::Run(PlayerLoopTiming::EndOfFrame);
    // Object::Destroy only queues, so the steps above still find the object. The queue is emptied
    // after the end-of-frame continuations, which can therefore add to it, and before the Render
    // hooks, which no longer see what was destroyed.
    runtime.ProcessDestroys();
    runtime.ProcessUnloads();
    FrameHooks::Run(FramePhase::Render);
}

void Application::Shutdown() {
    // Scene objects go first, so their callbacks run before ResetAll. The second call removes
    // whatever the resets themselves put back into the runtime.
    SceneRuntime::Get().Reset();
    RuntimeReset::ResetAll();
    SceneRuntime::Get().Reset();
}

// The folders, the reachability probe and the URL opener survive a reset; only the flags and the
// reachability override return to their defaults.
void Application::Reset() {
    Shutdown();
    Time::Reset();
    auto& state = State();
    state.focused = true;
    state.paused = false;
    state.quit = false;
    state.reachabilityOverride = nullptr;
}

bool Application::isFocused() { return State().focused; }

void Application::SetDataRoot(const std::string& root) { State().dataRoot = root; }

void Application::SetDefaultDataRoot(const std::string& root) { State().defaultDataRoot = root; }

const std::string& Application::dataRoot() {
    auto& state = State();
    // An explicit root wins over the default root, and the system's temporary folder comes last.
    if (!state.dataRoot.empty()) return state.dataRoot;
    if (!state.defaultDataRoot.empty()) return state.defaultDataRoot;
    // Worked out once and kept. If the lookup fails the string stays empty, so the next call tries
    // again.
    if (state.fallbackDataRoot.empty()) {
        std::error_code missing;  // TMPDIR names no folder, or there is no /tmp
        const auto temporary = std::filesystem::temp_directory_path(missing);
        if (!missing) state.fallbackDataRoot = (temporary / "engine-data").string();
    }
    return state.fallbackDataRoot;
}

namespace {

// A folder under the data root; never one relative to the working folder or "/"
// when there is no root.
std::string UnderDataRoot(const char* name) {
    const std::string& root = Application::dataRoot();
    if (root.empty()) throw IOException("There is no folder for the application's data.");
    return root + "/" + name;
}

}  // namespace

std::string Application::persistentDataPath() { return UnderDataRoot("persistent"); }
std::string Application::temporaryCachePath() { return UnderDataRoot("cache"); }

void Application::SetDataPath(const std::string& folder) { State().dataPath = folder; }
std::string Application::dataPath() { return State().dataPath; }

NetworkReachability Application::internetReachability() {
    auto& state = State();
    // The override is asked before the probe, so it can replace the real answer until it is
    // cleared. With neither set, the network counts as not reachable.
    if (state.reachabilityOverride) return state.reachabilityOverride();
    if (state.reachabilityProbe) return state.reachabilityProbe();
    return NetworkReachability::NotReachable;
}

void Application::SetReachabilityOverride(std::function<NetworkReachability()> override) {
    State().reachabilityOverride = std::move(override);
}

void Application::SetReachabilityProbe(std::function<NetworkReachability()> probe) {
    State().reachabilityProbe = std::move(probe);
}

void Application::OpenURL(const std::string& url) {
    auto& opener = State().urlOpener;
    if (opener) opener(url);
    else Debug::LogWarning("OpenURL without an opener: " + url);
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    State().urlOpener = std::move(opener);
}

void Application::SetFocus(bool focused) {
    // Stored before the broadcast, so a behaviour that asks isFocused in its callback gets the new
    // value.
    State().focused = focused;
    SceneRuntime::Get().BroadcastFocus(focused);
}

void Application::SetPause(bool paused) {
    State().paused = paused;
    SceneRuntime::Get().BroadcastPause(paused);
}

// Only records the request; Frame does not look at it, so whoever drives the frames has to ask
// quitRequested.
void Application::Quit() { State().quit = true; }
bool Application::quitRequested() { return State().quit; }

}  // namespace engine
