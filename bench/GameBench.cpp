// The game itself as pizza-game plays it: the whole --all plan (real-time factor),
// its gameplay frames (median and tail wall time, heap allocations) and a soak
// that plays the plan many rounds in one process (heap in use from the tenth
// game to the last).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <new>
#include <vector>

#include "GameRun.h"
#include "Runtime/Menu/SceneNames.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/SceneManager.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

// Every allocation of the program is counted. (GCC sees the malloc behind the
// replaced new where it inlines both and takes free for a mismatch.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Frame times are wall time on the steady clock, which the C library reads
// without a system call (about 30 ns). The main thread's CPU clock is a system
// call (about 1.3 microseconds on the shared machine, 15 % of the median frame it
// would measure). On a loaded machine a frame's wall time can include time other
// programs took: the median holds, the tail moves with the load.
using Clock = std::chrono::steady_clock;

// Seconds of CPU the main thread has used, read twice per run for the real-time
// factor of the game's own work.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The benchmark's own records are mapped pages of their own, never malloc's:
// the heap figures are the game's alone, and no block of ours that malloc mapped
// and freed raises its mapping threshold, which would put the next repetition's
// records (megabytes) on the heap and into its figures.
template <class T>
struct MappedAllocator {
    using value_type = T;
    MappedAllocator() = default;
    template <class U>
    MappedAllocator(const MappedAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        void* p = mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) noexcept { munmap(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const MappedAllocator<U>&) const noexcept {
        return true;
    }
};
template <class T>
using Records = std::vector<T, MappedAllocator<T>>;

struct FrameSample {
    double microseconds;
    long long allocations;
};

// What one run of the plan measured.
struct PlanRun {
    bool ok = false;
    int games = 0;
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    double gameSeconds = 0.0;
    int frames = 0;
    Records<FrameSample> gameplayFrames;  // frame to frame (wall time), while a pizza is played
    Records<std::size_t> heapAtGameStart;  // bytes in use as each game's scene loads
};

PlanRun PlayPlan(int rounds) {
    // A fresh folder of its own: one game at a time uses a data folder, and
    // benchmarks may run side by side.
    std::string data = (std::filesystem::temp_directory_path() / "pizza-game-bench-XXXXXX").string();
    if (!::mkdtemp(data.data())) return {};
    engine::Application::SetDataRoot(data);
    engine::Application::Reset();

    runner::RunnerOptions options;
    options.all = true;
    options.rounds = rounds;
    options.maxSeconds = 1000.0f * static_cast<float>(rounds);

    PlanRun run;
    // Room for every frame the run may take, so the records never move mid-run.
    run.gameplayFrames.reserve(static_cast<std::size_t>(options.maxSeconds / engine::Application::DefaultStep) + 1);
    run.heapAtGameStart.reserve(static_cast<std::size_t>(12 * rounds));
    Clock::time_point last = Clock::now();
    long long lastAllocations = allocations.load();
    const int frameHook = engine::FrameHooks::Add(engine::FramePhase::Render, [&] {
        const Clock::time_point now = Clock::now();
        const long long count = allocations.load();
        if (engine::SceneManager::GetSceneByName(PizzaGame::Menu::SceneNames::PizzaGameplay).isLoaded())
            run.gameplayFrames.push_back(
                {std::chrono::duration<double, std::micro>(now - last).count(), count - lastAllocations});
        last = now;
        lastAllocations = count;
    });
    auto loaded = engine::SceneManager::sceneLoaded.Add([&](engine::Scene scene, engine::LoadSceneMode) {
        if (scene.name() == PizzaGame::Menu::SceneNames::PizzaGameplay)
            run.heapAtGameStart.push_back(mallinfo2().uordblks);
    });

    std::FILE* transcript = std::fopen("/dev/null", "w");
    const Clock::time_point started = Clock::now();
    const double startedCpu = ThreadSeconds();
    runner::RunResult result = runner::RunGame(options, transcript);
    run.cpuSeconds = ThreadSeconds() - startedCpu;
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::fclose(transcript);
    engine::FrameHooks::Remove(frameHook);
    engine::SceneManager::sceneLoaded.Remove(loaded);

    run.ok = result.ok;
    run.games = result.gamesPlayed;
    run.gameSeconds = engine::Time::unscaledTime;
    run.frames = engine::Time::frameCount;
    engine::Application::Reset();
    std::filesystem::remove_all(data);
    return run;
}

double Quantile(Records<double> values, double q) {
    if (values.empty()) return 0.0;
    const auto at = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

void Report(benchmark::State& state, const PlanRun& run) {
    if (!run.ok) state.SkipWithError("the plan did not finish without errors");
    state.counters["games"] = run.games;
    state.counters["frames"] = run.frames;
    state.counters["game_s"] = run.gameSeconds;
    state.counters["realtime_x"] = run.gameSeconds / run.wallSeconds;
    state.counters["realtime_x_cpu"] = run.gameSeconds / run.cpuSeconds;
    Records<double> micros, allocs;
    micros.reserve(run.gameplayFrames.size());
    allocs.reserve(run.gameplayFrames.size());
    for (const FrameSample& f : run.gameplayFrames) {
        micros.push_back(f.microseconds);
        allocs.push_back(static_cast<double>(f.allocations));
    }
    state.counters["frame_us_median"] = Quantile(micros, 0.5);
    state.counters["frame_us_p99"] = Quantile(micros, 0.99);
    state.counters["frame_us_max"] = Quantile(micros, 1.0);
    state.counters["allocs_median"] = Quantile(allocs, 0.5);
    double total = 0.0;
    for (double a : allocs) total += a;
    state.counters["allocs_mean"] = allocs.empty() ? 0.0 : total / static_cast<double>(allocs.size());
}

// The --all plan once: ten games.
void BM_WholePlan(benchmark::State& state) {
    PlanRun run;
    for (auto _ : state) run = PlayPlan(1);
    Report(state, run);
}
BENCHMARK(BM_WholePlan)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The plan played `rounds` times in one process: the heap in use as the 11th and
// the last game start, and their difference.
void BM_Soak(benchmark::State& state) {
    PlanRun run;
    for (auto _ : state) run = PlayPlan(static_cast<int>(state.range(0)));
    Report(state, run);
    if (run.heapAtGameStart.size() > 10) {
        const double at10 = static_cast<double>(run.heapAtGameStart[10]);
        const double atEnd = static_cast<double>(run.heapAtGameStart.back());
        state.counters["heap_kib_game10"] = at10 / 1024.0;
        state.counters["heap_kib_last"] = atEnd / 1024.0;
        state.counters["heap_growth_kib"] = (atEnd - at10) / 1024.0;
    }
}
BENCHMARK(BM_Soak)->Arg(30)->ArgName("rounds")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
