#pragma once

namespace TestSupport {

// A loopback port that was free a moment ago: bound, never listened on, closed again. A
// connection to it is refused at once.
[[nodiscard]] int PortWithNobodyListening();

}  // namespace TestSupport
