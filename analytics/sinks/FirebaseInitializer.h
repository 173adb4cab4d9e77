#pragma once

#include <memory>
#include <mutex>

#include "analytics/sdk/IFirebaseAnalyticsSdk.h"
#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"

namespace Analytics {

// Runs the analytics service's start-up check once per process. The check completes on a worker
// thread; its continuation only keeps the app or writes one error line, and owns what it touches,
// so it may outlive this object.
class FirebaseInitializer final : public Engine::Di::IInitializable {
public:
    using Contracts = Engine::Di::Contracts<Engine::Di::IInitializable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<IFirebaseAnalyticsSdk>>;
    explicit FirebaseInitializer(std::shared_ptr<IFirebaseAnalyticsSdk> sdk) : sdk_(std::move(sdk)) {}

    void Initialize() override;

    // The app, once the check has answered Available; null before and otherwise.
    [[nodiscard]] std::shared_ptr<FirebaseApp> App() const;

private:
    struct AppSlot {
        mutable std::mutex lock;
        std::shared_ptr<FirebaseApp> app;
    };
    std::shared_ptr<IFirebaseAnalyticsSdk> sdk_;
    std::shared_ptr<AppSlot> _app = std::make_shared<AppSlot>();
};

}  // namespace Analytics
