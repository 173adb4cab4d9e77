/*
 * Picks one of two callbacks in stages: reachability, then a configured address, then a GET
 * answered through a callback. The first stage that fails ends the check.
 */
#include "utils/NetworkConnectionChecker.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/IHttpClient.h"

#include <exception>

namespace Utils {

void NetworkConnectionChecker::Check(std::function<void()> success, std::function<void()> fail) {
    // Holds the parameter by reference, so it must not outlive this call.
    const auto failed = [&fail] {
        if (fail) fail();
    };
    if (application_.internetReachability() == Engine::Core::NetworkReachability::NotReachable) return failed();
    if (settings_.PublicIpUrl.empty()) {
        Engine::Core::Log::Error("[NetworkConnectionChecker] No public-IP endpoint is configured");
        return failed();
    }
    try {
        // fail is copied, not moved, because the catch below still needs it if Send throws. The
        // callback does not capture this, so it does not depend on the checker's lifetime.
        client_->Send(Engine::Net::HttpRequest::Get(settings_.PublicIpUrl),
                      [success = std::move(success), fail](Engine::Net::HttpResponse answer) {
                          const bool online = answer.isSuccess() && answer.status == 200;
                          const auto& action = online ? success : fail;
                          if (action) action();
                      });
    } catch (const std::exception& error) {
        Engine::Core::Log::Warning(std::string("[NetworkConnectionChecker] Can't send the check: ") + error.what());
        failed();
    }
}

}  // namespace Utils
