/*
 * Hands work from any thread to whoever calls Drain, which runs it in the order it was posted. One
 * mutex guards both the queue and the id of the main thread, which is the thread that first
 * touches the state until BindToCurrentThread changes it.
 */
#include "engine/core/MainThreadQueue.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {
struct QueueState {
    std::mutex mutex;
    std::deque<std::function<void()>> work;
    std::thread::id mainThread = std::this_thread::get_id();
};
QueueState& State() {
    // Work posted for one run never reaches the next; the main thread stays.
    static QueueState& state = RuntimeReset::Keep<QueueState>([](QueueState& s) {
        std::lock_guard lock(s.mutex);
        s.work.clear();
    });
    return state;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.work.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    auto& state = State();
    std::unique_lock lock(state.mutex);
    if (state.work.empty()) return;  // a new deque allocates even empty: none on an idle frame
    std::deque<std::function<void()>> batch;
    batch.swap(state.work);
    // Unlocking first lets work call Post or HasPending without deadlock. Anything posted while
    // the batch runs waits for the next Drain, so work that reposts itself cannot keep this loop
    // going.
    lock.unlock();
    for (auto& work : batch) work();
}

void MainThreadQueue::BindToCurrentThread() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.mainThread = std::this_thread::get_id();
}

bool MainThreadQueue::IsMainThread() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.mainThread == std::this_thread::get_id();
}

bool MainThreadQueue::HasPending() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return !state.work.empty();
}

}  // namespace engine
