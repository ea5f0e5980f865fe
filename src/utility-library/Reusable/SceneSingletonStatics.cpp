#include "utility-library/Reusable/SceneSingleton.h"

namespace OstrelCore::Utils::Reusable {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void SceneSingletonStatics::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void SceneSingletonStatics::ResetForTests() {
    for (auto& reset : Resets()) reset();
}

}  // namespace OstrelCore::Utils::Reusable
