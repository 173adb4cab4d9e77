#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/EventParameters.h"
#include "analytics/sdk/IFacebookSdk.h"
#include "engine/core/Application.h"
#include "engine/di/Installer.h"
#include "engine/rx/Disposable.h"

namespace Analytics {

class IFacebook {
public:
    virtual ~IFacebook() = default;
    virtual void Init() = 0;
    virtual void LogAppEvent(const std::string& logEvent, const EventParameters& parameters,
                             std::optional<float> valueToSum = std::nullopt) = 0;
};

// Starts the social service and activates the app at start and at every resume. It lives for the
// whole run (its installer keeps it in the project container), so scene loads do not end it.
class Facebook final : public IFacebook {
public:
    Facebook(std::shared_ptr<IFacebookSdk> sdk, Engine::Core::Application& application);
    Facebook(const Facebook&) = delete;  // its pause listener points back at it
    Facebook& operator=(const Facebook&) = delete;
    ~Facebook() override;

    void Init() override;
    void LogAppEvent(const std::string& logEvent, const EventParameters& parameters, std::optional<float> valueToSum) override;

private:
    void OnInitComplete();
    void OnApplicationPause(bool paused);

    std::shared_ptr<IFacebookSdk> sdk_;
    Engine::Rx::DisposablePtr pauseSubscription_;
};

// Makes the wrapper, binds IFacebook to it and starts it. Without an SDK given it takes the one
// its container binds. Its container must live for the run (the project's), so the SDK is started
// once however often the scenes load.
class FacebookInstaller final : public Engine::Di::Installer {
public:
    FacebookInstaller(std::shared_ptr<IFacebookSdk> sdk, Engine::Core::Application& application)
        : sdk_(std::move(sdk)), application_(application) {}
    explicit FacebookInstaller(Engine::Core::Application& application) : application_(application) {}

protected:
    void InstallBindings() override;

private:
    std::shared_ptr<IFacebookSdk> sdk_;
    Engine::Core::Application& application_;
};

}  // namespace Analytics
