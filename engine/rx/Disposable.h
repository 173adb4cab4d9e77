#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine::Rx {

// Anything whose lifetime ends by an explicit call: subscriptions, timers, services.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

// Runs an action once, on the first Dispose; later calls do nothing.
class Disposable final : public IDisposable {
public:
    explicit Disposable(std::function<void()> action) : action_(std::move(action)) {}

    static DisposablePtr Create(std::function<void()> action) {
        return std::make_shared<Disposable>(std::move(action));
    }
    static DisposablePtr Empty() { return std::make_shared<Disposable>(nullptr); }

    void Dispose() override {
        // Moved out first so that an action which disposes this object again is harmless.
        auto action = std::move(action_);
        action_ = nullptr;
        if (action) action();
    }
    [[nodiscard]] bool isDisposed() const noexcept { return !action_; }

private:
    std::function<void()> action_;
};

// Holds disposables for one owner. Clear disposes the contents and stays usable;
// Dispose ends it, and anything added afterwards is disposed at once.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;  // would dispose the same items twice
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override { Dispose(); }

    void Add(DisposablePtr item) {
        if (!item) return;
        if (disposed_) {
            item->Dispose();
            return;
        }
        items_.push_back(std::move(item));
    }

    // Removes and disposes the item; true when it was held.
    bool Remove(const DisposablePtr& item) {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (*it == item) {
                auto held = std::move(*it);
                items_.erase(it);
                held->Dispose();
                return true;
            }
        }
        return false;
    }

    void Clear() {
        auto items = std::move(items_);
        items_.clear();
        for (auto& item : items) item->Dispose();
    }

    void Dispose() override {
        if (disposed_) return;
        disposed_ = true;
        Clear();
    }

    [[nodiscard]] std::size_t Count() const noexcept { return items_.size(); }
    [[nodiscard]] bool isDisposed() const noexcept { return disposed_; }

private:
    std::vector<DisposablePtr> items_;
    bool disposed_ = false;
};

}  // namespace Engine::Rx
