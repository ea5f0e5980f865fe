#include "utility-library/Reusable/SceneSingleton.h"

#include "engine/core/RuntimeReset.h"

namespace OstrelCore::Utils::Reusable {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void SceneSingletonStatics::Register(std::function<void()> reset) {
    // A fresh start of the engine (a new run of the game) forgets the instances too.
    static const bool resetRegistered = (engine::RuntimeReset::Register(&SceneSingletonStatics::ResetForTests), true);
    (void)resetRegistered;
    Resets().push_back(std::move(reset));
}

void SceneSingletonStatics::ResetForTests() {
    for (auto& reset : Resets()) reset();
}

}  // namespace OstrelCore::Utils::Reusable
