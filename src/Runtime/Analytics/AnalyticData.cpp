#include "Runtime/Analytics/AnalyticData.h"

namespace PizzaGame::Analytics {

engine::Event<>& AnalyticData::Modified() {
    // Never destroyed: services still unsubscribe while the process ends.
    static auto* modified = new engine::Event<>();
    return *modified;
}

void AnalyticData::SetSession(int value) {
    _session = value;
    Modified().Invoke();
}

void AnalyticData::SetLaunchFirstTime(std::int64_t value) {
    _launchFirstTime = value;
    Modified().Invoke();
}

void AnalyticData::SetAppAllVersion(std::vector<std::string> value) {
    _appAllVersion = std::move(value);
    Modified().Invoke();
}

}  // namespace PizzaGame::Analytics
