#include "ChildMood.h"

#include <cstdint>

#include "RunnerOptions.h"
#include "engine/core/SplitMix64.h"

namespace runner {

namespace {
// Keeps the moods' draws apart from the other sources seeded from the same seed.
constexpr std::uint64_t kMoodStream = 0x6d6f6f6473ull;  // "moods"
constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15ull;
}  // namespace

ChildMood MoodOfGame(unsigned long long seed, int game) {
    if (seed == kDefaultSeed) return ChildMood::Busy;
    // The game's own draw of the seed's stream: the stream advanced `game` steps.
    std::uint64_t state = (seed ^ kMoodStream) + static_cast<std::uint64_t>(game) * kGolden;
    return static_cast<ChildMood>(engine::SplitMix64(state) % 3);
}

const char* Describe(ChildMood mood) {
    switch (mood) {
        case ChildMood::Busy: return "busy";
        case ChildMood::Dreamy: return "dreamy";
        case ChildMood::Restless: return "restless";
    }
    return "?";
}

}  // namespace runner
