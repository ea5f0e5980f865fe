#pragma once
// A snapshot list for a pass that runs every frame (hooks, registries): borrowed
// from a spare kept between passes, so once the spare has grown a pass allocates
// nothing. A pass nested in another borrows an empty one.
#include <utility>
#include <vector>

namespace engine {

template <class T>
class SpareList {
public:
    explicit SpareList(std::vector<T>& spare) : spare_(spare), list_(std::move(spare)) { list_.clear(); }
    ~SpareList() {
        list_.clear();  // keeps no handles between passes
        spare_ = std::move(list_);
    }
    SpareList(const SpareList&) = delete;
    SpareList& operator=(const SpareList&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

private:
    std::vector<T>& spare_;
    std::vector<T> list_;
};

}  // namespace engine
