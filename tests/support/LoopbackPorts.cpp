/*
 * Reserves loopback ports that refuse connections, for tests of a failed connect.
 */
#include "tests/support/LoopbackPorts.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <vector>

namespace TestSupport {

RefusingPort::RefusingPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Zeroed, so sin_port is 0 and bind picks a free port, which getsockname then reads back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_GE(socket_, 0);
    EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length), 0);
    port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() {
    if (socket_ >= 0) ::close(socket_);
}

int PortWithNobodyListening() {
    static std::mutex lock;
    static std::vector<std::unique_ptr<RefusingPort>> kept;
    const std::scoped_lock guard(lock);
    // Each call binds another port and keeps its socket open. The unique_ptr lets the vector grow
    // although a RefusingPort can be neither copied nor moved.
    kept.push_back(std::make_unique<RefusingPort>());
    return kept.back()->port();
}

}  // namespace TestSupport
