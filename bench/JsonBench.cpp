// Reading a preferences file grows with its size, not with its square: the
// engine's JSON parse and the whole opening of PlayerPrefs, on files of 10,000,
// 100,000 and 1,000,000 keys shaped like the game's own
// ({"format":1,"entries":{"key":{"string":"..."},...}}). The fitted complexity
// printed at the end of each family should read N (linear).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/json/Json.h"
#include "engine/scene/Application.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

std::string PrefsText(std::int64_t keys) {
    std::string text = R"({"format":1,"entries":{)";
    for (std::int64_t i = 0; i < keys; ++i) {
        if (i > 0) text += ',';
        text += "\"analytics.key-" + std::to_string(i) + R"(":{"string":"{\"_session\":)" + std::to_string(i) + "}\"}";
    }
    return text + "}}";
}

void BM_ParsePreferences(benchmark::State& state) {
    const std::string text = PrefsText(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Json::Parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParsePreferences)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_OpenPlayerPrefs(benchmark::State& state) {
    char folder[] = "/tmp/pizza-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::Application::SetDataRoot(folder);
    engine::FileWriter::WriteAllText(engine::PlayerPrefs::FilePath(), PrefsText(state.range(0)));
    for (auto _ : state) {
        engine::Application::Reset();  // a new process: the file is read again on first use
        benchmark::DoNotOptimize(engine::PlayerPrefs::HasKey("analytics.key-0"));
    }
    engine::Application::Reset();
    std::filesystem::remove_all(folder);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenPlayerPrefs)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
