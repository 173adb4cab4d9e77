#pragma once

namespace TestSupport {

// A loopback port bound and never listened on, so a connection to it is refused at once. The
// socket stays bound for the object's lifetime, so no test running meanwhile can take the port.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;  // one owner closes the socket
    RefusingPort& operator=(const RefusingPort&) = delete;

    [[nodiscard]] int port() const noexcept { return port_; }

private:
    int socket_;
    int port_ = 0;
};

// The port of a RefusingPort kept for the rest of the test process.
[[nodiscard]] int PortWithNobodyListening();

}  // namespace TestSupport
