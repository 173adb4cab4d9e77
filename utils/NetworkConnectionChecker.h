#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine::Core {
class Application;
}
namespace Engine::Net {
class IHttpClient;
}

namespace Utils {

// Tells whether the device is online: the engine must see a network, and a GET of the public-IP
// endpoint must answer exactly 200 (the body is not read). The endpoint is configuration; with
// none configured every check logs that and fails.
class NetworkConnectionChecker {
public:
    struct Settings {
        std::string PublicIpUrl;
    };

    NetworkConnectionChecker(Engine::Core::Application& application, std::shared_ptr<Engine::Net::IHttpClient> client, Settings settings)
        : application_(application), client_(std::move(client)), settings_(std::move(settings)) {}

    // Exactly one of the two runs (a null one is skipped): at once when offline or unconfigured,
    // else on the main thread when the answer is in.
    void Check(std::function<void()> success, std::function<void()> fail);

private:
    Engine::Core::Application& application_;
    std::shared_ptr<Engine::Net::IHttpClient> client_;
    Settings settings_;
};

}  // namespace Utils
