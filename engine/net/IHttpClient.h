#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <functional>

namespace Engine::Net {

// The way out to HTTP servers. Send returns at once; the completion is called exactly once, on
// the main thread (from the main-thread queue), unless the client is destroyed first, in which
// case exchanges still running are abandoned without a call. Tests substitute a fake.
class IHttpClient {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~IHttpClient() = default;
    virtual void Send(HttpRequest request, Completion completion) = 0;
};

}  // namespace Engine::Net
