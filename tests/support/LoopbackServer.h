#pragma once

// Include only in targets that link PkgConfig::HTTPLIB: cpp-httplib's compile flags are part of
// its ABI.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace TestSupport {

// A cpp-httplib server on 127.0.0.1 and a free port, running on its own thread for one test.
// Handlers that hold their answer wait on the gate, which is opened before the server stops.
class LoopbackServer {
public:
    LoopbackServer() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("[LoopbackServer] Can't bind a loopback port");
        thread_ = std::thread([server = serverOwner_] { server->listen_after_bind(); });
    }

    ~LoopbackServer() {
        OpenGate();
        // stop() before the accept loop has begun would be lost and the loop would run forever, so
        // wait for the loop, though not for ever: one that never begins fails the test and is left
        // to the end of the process with the server it shares.
        const auto deadline = std::chrono::steady_clock::now() + StartWatchdog;
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        if (!server_.is_running()) {
            ADD_FAILURE() << "the test server did not begin to listen within the watchdog";
            thread_.detach();
            return;
        }
        server_.stop();
        thread_.join();
    }

    LoopbackServer(const LoopbackServer&) = delete;  // owns a thread that points back at it
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] httplib::Server& server() noexcept { return server_; }
    [[nodiscard]] int port() const noexcept { return port_; }
    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Called from a handler: blocks until the test opens the gate.
    void WaitForGate() {
        std::unique_lock lock(gateMutex_);
        gateCv_.wait(lock, [this] { return gateOpen_; });
    }

    void OpenGate() {
        {
            std::lock_guard lock(gateMutex_);
            gateOpen_ = true;
        }
        gateCv_.notify_all();
    }

private:
    static constexpr std::chrono::seconds StartWatchdog{10};
    // Shared with the server's thread, which may outlive the test when its loop never begins.
    std::shared_ptr<httplib::Server> serverOwner_ = std::make_shared<httplib::Server>();
    httplib::Server& server_ = *serverOwner_;
    int port_ = 0;
    std::thread thread_;
    std::mutex gateMutex_;
    std::condition_variable gateCv_;
    bool gateOpen_ = false;
};

}  // namespace TestSupport
