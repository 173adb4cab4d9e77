#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace Engine::Rx {

// The replaceable process-wide instance behind a layer's static entry points (the default
// scheduler, the default tween manager). Tests install a fresh one and reset it afterwards;
// a reset makes a new instance on the next use. Reading and replacing are safe from any
// thread, so that work posted from other threads finds the current instance.
template <class T>
class ProcessDefault {
public:
    static std::shared_ptr<T> Get() {
        std::lock_guard lock(Mutex());
        auto& instance = Instance();
        if (!instance) instance = std::make_shared<T>();
        return instance;
    }

    // Installs `instance`; null drops the current one.
    static void Set(std::shared_ptr<T> instance) {
        std::shared_ptr<T> previous;
        {
            std::lock_guard lock(Mutex());
            previous = std::exchange(Instance(), std::move(instance));
        }
        // `previous` is released outside the lock: its destructor may run callbacks' captures.
    }

private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::shared_ptr<T>& Instance() {
        static std::shared_ptr<T> instance;
        return instance;
    }
};

}  // namespace Engine::Rx
