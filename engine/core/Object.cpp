/*
 * Issues instance ids from one atomic counter, so objects constructed on different threads, copies
 * included, still get distinct ids.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace Engine::Core {
namespace {

int NextInstanceId() noexcept {
    static std::atomic<int> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Object::Object() noexcept : instanceId_(NextInstanceId()) {}

Object::Object(const Object&) noexcept : std::enable_shared_from_this<Object>(), instanceId_(NextInstanceId()) {}

}  // namespace Engine::Core
