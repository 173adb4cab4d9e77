/*
 * Starts the SDK's dependency check and keeps the resulting app in a slot shared with the
 * callback.
 */
#include "analytics/sinks/FirebaseInitializer.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Analytics {

void FirebaseInitializer::Initialize() {
    sdk_->CheckAndFixDependenciesAsync([slot = _app, sdk = sdk_](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            auto app = sdk->DefaultInstance();
            // The app is fetched before locking, so the lock covers only the pointer's assignment.
            const std::scoped_lock guard(slot->lock);
            slot->app = std::move(app);
        } else {
            Engine::Core::Log::Error(fmt::format("Could not resolve all Firebase dependencies: {}", ToString(status)));
        }
    });
}

std::shared_ptr<FirebaseApp> FirebaseInitializer::App() const {
    // Copies the pointer under the lock, as the callback may be writing it.
    const std::scoped_lock guard(_app->lock);
    return _app->app;
}

}  // namespace Analytics
