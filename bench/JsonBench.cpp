// Reading a preferences file grows with its size, not with its square: the
// engine's JSON parse of files of 10,000, 100,000 and 1,000,000 keys shaped like
// the game's own ({"format":1,"entries":{"k1":{"int":1},...}}), and the whole
// opening of PlayerPrefs up to 500,000 keys (a million do not fit under its
// 16 MiB limit). The fitted complexity printed after each family should read N.
#include <benchmark/benchmark.h>

#include <cstdint>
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
        text += "\"k" + std::to_string(i) + R"(":{"int":)" + std::to_string(i) + "}";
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
        if (!engine::PlayerPrefs::HasKey("k0")) state.SkipWithError("the file was not read");
    }
    engine::Application::Reset();
    std::filesystem::remove_all(folder);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenPlayerPrefs)->Arg(10'000)->Arg(100'000)->Arg(500'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
