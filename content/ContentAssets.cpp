/*
 * Holds the lists behind Assets in one store, fetched once through RuntimeReset::Keep with
 * Assets::Clear as its callback. Clear pops from the back, because a vector's own clear() promises
 * no order of destruction.
 */
#include "ContentAssets.h"

#include "engine/core/RuntimeReset.h"

namespace Content {
namespace {

struct Store {
    std::vector<std::unique_ptr<engine::Object>> objects;
    std::vector<std::shared_ptr<void>> shared;
};

Store& TheStore() {
    static Store& store = engine::RuntimeReset::Keep<Store>([](Store&) { Assets::Clear(); });
    return store;
}

}  // namespace

std::vector<std::unique_ptr<engine::Object>>& Assets::Objects() { return TheStore().objects; }
std::vector<std::shared_ptr<void>>& Assets::Shared() { return TheStore().shared; }

void Assets::Clear() {
    Store& store = TheStore();
    while (!store.objects.empty()) store.objects.pop_back();
    while (!store.shared.empty()) store.shared.pop_back();
}

}  // namespace Content
