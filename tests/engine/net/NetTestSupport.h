#pragma once
// Loopback HTTP servers for the request tests, and the frame pump that delivers
// finished requests.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/MainThreadQueue.h"

namespace engine::testing {

// An HTTP server on 127.0.0.1 and an ephemeral port. Add routes to server(), then Start().
class LoopbackServer {
public:
    LoopbackServer() {
        server_.set_keep_alive_max_count(1);  // no idle connection keeps the server from stopping
        port_ = server_.bind_to_any_port("127.0.0.1");
    }
    ~LoopbackServer() {
        Release();
        if (thread_.joinable()) {
            server_.stop();
            thread_.join();
        }
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return server_; }
    void Start() {
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        ASSERT_TRUE(server_.is_running());
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // For handlers that stall: waits until the test releases them (or ends).
    void StallUntilReleased() {
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

// A loopback port that nothing listens on.
inline int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Steps "frames" (drains of the main-thread queue) until `done`; fails the test
// when it still does not hold after a generous wall-clock bound, since the
// transfers run on real sockets.
inline bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "still not done after " << limit.count() << " s";
            return false;
        }
        MainThreadQueue::Drain();
        std::this_thread::yield();
    }
    return true;
}

// Waits (without delivering anything) until something was posted to the main thread.
inline bool WaitForPosted(std::chrono::seconds limit = std::chrono::seconds(20)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!MainThreadQueue::HasPending()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "nothing was posted after " << limit.count() << " s";
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

}  // namespace engine::testing
