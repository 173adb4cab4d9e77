/*
 * Starts a container context once and ends it once, keeping its registration with the engine
 * alongside it.
 */
#include "engine/core/SceneContextHost.h"

#include "engine/core/Engine.h"
#include "engine/di/Context.h"

namespace Engine::Core {

void SceneContextHost::Run() {
    if (context_) return;
    auto context = factory_();
    // Registered first, so that its objects' initialise callbacks already run isolated.
    auto registration = engine().RegisterContext(context);
    try {
        context->Initialize();
    } catch (...) {
        registration->Dispose();
        throw;
    }
    // Stored only after Initialize succeeded, so after a failure hasRun stays false.
    context_ = std::move(context);
    registration_ = std::move(registration);
}

void SceneContextHost::Dispose() {
    if (registration_) registration_->Dispose();
    registration_ = nullptr;
    // Cleared before the call, so a nested or second Dispose finds nothing.
    if (auto context = std::exchange(context_, nullptr)) engine().Guard([&] { context->Dispose(); });
}

}  // namespace Engine::Core
