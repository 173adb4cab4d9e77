/*
 * Activates the app with the social SDK at start and on each resume, initialising the SDK first
 * when it isn't ready, and passes app events through unchanged.
 */
#include "analytics/sinks/Facebook.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Analytics {

namespace {
const char* Flag(bool value) { return value ? "True" : "False"; }
}  // namespace

Facebook::Facebook(std::shared_ptr<IFacebookSdk> sdk, Engine::Core::Application& application) : sdk_(std::move(sdk)) {
    // The listener holds a bare pointer to this object, so the destructor must dispose the
    // subscription.
    pauseSubscription_ = application.pauseChanged.Subscribe([this](bool paused) { OnApplicationPause(paused); });
}

Facebook::~Facebook() {
    if (pauseSubscription_) pauseSubscription_->Dispose();
}

void Facebook::Init() {
    // This callback also uses the object itself, so the wrapper must still exist when
    // initialisation completes.
    if (sdk_->IsInitialized()) sdk_->ActivateApp();
    else sdk_->Init([this] { OnInitComplete(); });
}

void Facebook::OnInitComplete() {
    Engine::Core::Log::Message(fmt::format("[Facebook] OnInitCompleteCalled IsLoggedIn='{}' IsInitialized='{}'",
                                           Flag(sdk_->IsLoggedIn()), Flag(sdk_->IsInitialized())));
    sdk_->ActivateApp();
}

void Facebook::OnApplicationPause(bool paused) {
    if (paused) return;
    // Unlike Init, this captures the SDK pointer by copy, so the callback doesn't need the
    // wrapper.
    if (sdk_->IsInitialized()) sdk_->ActivateApp();
    else sdk_->Init([sdk = sdk_] { sdk->ActivateApp(); });
}

void Facebook::LogAppEvent(const std::string& logEvent, const EventParameters& parameters, std::optional<float> valueToSum) {
    sdk_->LogAppEvent(logEvent, valueToSum, parameters);
}

void FacebookInstaller::InstallBindings() {
    auto facebook = std::make_shared<Facebook>(sdk_ ? sdk_ : Container().Resolve<IFacebookSdk>(), application_);
    Container().Bind<IFacebook>().FromInstance(facebook);
    facebook->Init();
}

}  // namespace Analytics
