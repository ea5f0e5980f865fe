#pragma once
// The running application: the frame loop and the application-wide settings and
// facts the game reads. Settings are plain data that the runner, the content or a
// test sets; services that need the machine (reachability, URL opening) are
// reached through hooks that their areas install.
#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class SystemLanguage { English, Arabic, Chinese, French, German, Italian, Japanese, Korean, Portuguese, Russian, Spanish, Turkish, Unknown };

class Application {
public:
    // Runs one frame of `dt` unscaled seconds (the phase order is in Application.cpp).
    static void Frame(float dt);
    // The fixed step of tests and of the headless runner.
    static constexpr float DefaultStep = 1.0f / 60.0f;

    // Identity of the build, as the store knows it: the program sets it at start.
    static inline std::string version = "1.0.0";
    static inline std::string identifier;
    static inline std::string productName;
    static inline std::string companyName;
    static inline RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    static inline SystemLanguage systemLanguage = SystemLanguage::English;
    static inline int targetFrameRate = -1;
    static inline bool runInBackground = false;

    static bool isFocused();
    static bool isPlaying() { return true; }

    // Folders under the data root: the root chosen by SetDataRoot (tests choose a
    // temporary one; an empty one chooses none), else the program's default, else
    // "engine-data" in the system's temporary folder. With none of them (no
    // default and no temporary folder) the root is empty and the folders under it
    // throw IOException: a program checks dataRoot() before its stores open.
    static void SetDataRoot(const std::string& root);
    static void SetDefaultDataRoot(const std::string& root);
    static const std::string& dataRoot();
    static std::string persistentDataPath();   // <root>/persistent
    static std::string temporaryCachePath();   // <root>/cache
    // The content folder, which the program sets at start; "content" (in the
    // working folder) until then.
    static void SetDataPath(const std::string& folder);
    static std::string dataPath();

    // Reachability: an override when set, otherwise the installed probe.
    static NetworkReachability internetReachability();
    static void SetReachabilityOverride(std::function<NetworkReachability()> override);
    static void SetReachabilityProbe(std::function<NetworkReachability()> probe);

    // Opens a URL through the installed opener (which checks the scheme).
    static void OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    // Focus and pause reach every active behaviour (the test driver and runner call these).
    static void SetFocus(bool focused);
    static void SetPause(bool paused);

    // Tears the engine down in its one defined order: every scene object is
    // destroyed (OnDisable, OnDestroy and destroy tokens, as an unload does), then
    // every area's state is reset (RuntimeReset, latest registered first: pending
    // waits abandoned, registries emptied, worker threads joined), then whatever
    // those resets created is destroyed too. Time and settings are left as they
    // are, so the caller can still report on the run. A program calls it before it
    // leaves, also in the middle of a game; the engine's registries themselves are
    // never destroyed, so nothing that outlives it reaches a freed registry.
    static void Shutdown();
    // Returns the engine to a fresh start: Shutdown, then the clock and the
    // application settings. Tests and the runner call it between runs.
    static void Reset();

    static void Quit();
    static bool quitRequested();
};

}  // namespace engine
