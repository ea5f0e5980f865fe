/*
 * Runs queued jobs on a fixed set of threads that start with the first job. ThreadPool::Enqueue
 * creates the workers if there are none and passes the job on, and each worker loops taking the
 * oldest job and running it with the queue unlocked. Shutdown, called on a runtime reset or at
 * exit, drains the queue and joins; a later Enqueue starts a new set.
 */
#include "engine/async/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

class Workers {
public:
    Workers() {
        for (int i = 0; i < ThreadPool::WorkerCount; ++i) threads_.emplace_back([this] { Loop(); });
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    // Lets the workers finish every queued job, then joins them.
    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& thread : threads_) thread.join();
    }

    void Enqueue(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void Loop() {
        while (true) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                // Reached with an empty queue only when stopping_ is set, so a stop still lets the
                // queued jobs run first.
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();  // catches the work's own exceptions
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    // Declared last so that the mutex, signal, queue and flag exist before the first thread enters
    // Loop.
    std::vector<std::thread> threads_;
};

struct PoolState {
    std::mutex mutex;
    std::unique_ptr<Workers> workers;

    ~PoolState() { Shutdown(); }

    void Shutdown() {
        std::unique_ptr<Workers> stopping;
        {
            std::lock_guard lock(mutex);
            // Taken out under the lock but joined after it: a job still running may call
            // ThreadPool::Enqueue, which needs this mutex and would otherwise deadlock with the
            // join.
            stopping = std::move(workers);
        }
        stopping.reset();  // joins outside the lock
    }
};

PoolState& State() {
    static PoolState state;
    static bool registered = [] {
        RuntimeReset::Register([] { State().Shutdown(); });
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace

void ThreadPool::Outcome::End(std::exception_ptr fault) {
    {
        std::lock_guard lock(mutex);
        error = std::move(fault);
        ended = true;
    }
    endedSignal.notify_all();
}

void ThreadPool::Outcome::WaitUntilEnded() {
    std::unique_lock lock(mutex);
    // The flag is tested before sleeping, so a wait that begins after End returns at once.
    endedSignal.wait(lock, [this] { return ended; });
}

void ThreadPool::Enqueue(Job job) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.workers) state.workers = std::make_unique<Workers>();
    state.workers->Enqueue(std::move(job));
}


}  // namespace engine
