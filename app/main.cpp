// pizza-game: boots the engine headless and runs it on the fixed frame step.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr const char* kUsage =
    "usage: pizza-game [--help]\n"
    "\n"
    "Boots the engine headless on the fixed 1/60 s frame step and runs it.\n"
    "\n"
    "  --help   show this text and exit\n";

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        std::fprintf(stderr, "pizza-game: unknown option '%s'\n%s", argv[i], kUsage);
        return 2;
    }
    engine::MainThreadQueue::BindToCurrentThread();
    constexpr int kFrames = 10;
    for (int i = 0; i < kFrames; ++i) engine::Application::Frame(engine::Application::DefaultStep);
    std::printf("pizza-game: engine ran %d frames (%.3f s of game time), %d scenes loaded\n",
                engine::Time::frameCount, static_cast<double>(engine::Time::time),
                engine::SceneManager::sceneCount());
    return 0;
}
