#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/SignalId.h"
#include "engine/di/SignalTypeInfo.h"
#include "engine/rx/Disposable.h"

namespace Engine::Di {

// What firing a declared signal with nobody subscribed does.
enum class SubscriberRule {
    Optional,  // nothing happens
    Required,  // the fire fails
};

struct SignalDeclarationInfo {
    const SignalTypeInfo* type = nullptr;
    std::optional<SignalId> id;
    SubscriberRule rule = SubscriberRule::Optional;
};

class SignalBus;

namespace Detail {
struct SignalDeclaration;
struct SignalSubscriber;
}  // namespace Detail

// Returned by DeclareSignal to refine the declaration just made.
class SignalDeclarationBuilder {
public:
    SignalDeclarationBuilder& OptionalSubscriber();
    SignalDeclarationBuilder& RequireSubscriber();

private:
    friend class SignalBus;
    SignalDeclarationBuilder(SignalBus& /*bus*/, std::shared_ptr<Detail::SignalDeclaration> declaration)
        : declaration_(std::move(declaration)) {}
    std::shared_ptr<Detail::SignalDeclaration> declaration_;
};

// The typed message bus of one container. A signal is declared once, optionally under an identifier,
// and then fired and subscribed to by its type (and identifier); a bus sees the declarations of its
// parents, so a scene's bus fires and hears the project's signals.
//
// Invariants:
// - Firing is synchronous: every subscriber has run when Fire returns.
// - Subscribers run in subscription order over a snapshot taken when the fire starts: one added during
//   the fire is first called by the next fire; one removed during the fire is not called any more.
// - Firing or subscribing to a signal that no bus up the chain declares fails.
// - Dispose ends every subscription made through this bus, whichever bus declared the signal; after it,
//   new subscriptions are ended at once. Declarations of a disposed bus can no longer be fired.
// Main thread only.
class SignalBus {
public:
    explicit SignalBus(SignalBus* parent = nullptr) : parent_(parent) {}
    SignalBus(const SignalBus&) = delete;  // subscriptions point back at their bus
    SignalBus& operator=(const SignalBus&) = delete;
    ~SignalBus();

    // The rule for declarations that choose none; Optional unless changed.
    void SetDefaultSubscriberRule(SubscriberRule rule) noexcept { defaultRule_ = rule; }

    // Declaring the same type with the same identifier (or with none) twice in one bus fails.
    template <class T>
    SignalDeclarationBuilder DeclareSignal() {
        return Declare(SignalTypeInfo::Of<T>(), std::nullopt);
    }
    template <class T>
    SignalDeclarationBuilder DeclareSignal(const SignalId& id) {
        return Declare(SignalTypeInfo::Of<T>(), id);
    }

    template <class T>
    void Fire(const T& signal) {
        FireRaw(SignalTypeInfo::Of<T>(), std::nullopt, &signal, true);
    }
    template <class T>
    void Fire(const T& signal, const SignalId& id) {
        FireRaw(SignalTypeInfo::Of<T>(), id, &signal, true);
    }
    template <class T>
    void Fire() {
        Fire(T{});
    }

    // Like Fire, but an undeclared signal is silently dropped; true when it was declared.
    template <class T>
    bool TryFire(const T& signal) {
        return FireRaw(SignalTypeInfo::Of<T>(), std::nullopt, &signal, false);
    }
    template <class T>
    bool TryFire(const T& signal, const SignalId& id) {
        return FireRaw(SignalTypeInfo::Of<T>(), id, &signal, false);
    }

    // The handler takes const T& or nothing.
    template <class T, class F>
    Rx::DisposablePtr Subscribe(F&& handler) {
        return SubscribeRaw(SignalTypeInfo::Of<T>(), std::nullopt, Wrap<T>(std::forward<F>(handler)));
    }
    template <class T, class F>
    Rx::DisposablePtr Subscribe(const SignalId& id, F&& handler) {
        return SubscribeRaw(SignalTypeInfo::Of<T>(), id, Wrap<T>(std::forward<F>(handler)));
    }

    // Runtime-typed access, for analytics: the declarations of this bus, then of each parent in turn,
    // each in declaration order; and subscriptions by a declaration's type (and identifier).
    [[nodiscard]] std::vector<SignalDeclarationInfo> Declarations() const;
    Rx::DisposablePtr Subscribe(const SignalTypeInfo& type, std::function<void(const SignalRef&)> handler);
    Rx::DisposablePtr Subscribe(const SignalTypeInfo& type, const SignalId& id, std::function<void(const SignalRef&)> handler);

    template <class T>
    [[nodiscard]] bool IsDeclared() const {
        return Find(SignalTypeInfo::Of<T>().type, std::nullopt) != nullptr;
    }
    template <class T>
    [[nodiscard]] bool IsDeclared(const SignalId& id) const {
        return Find(SignalTypeInfo::Of<T>().type, id) != nullptr;
    }

    void Dispose();
    [[nodiscard]] bool isDisposed() const noexcept { return disposed_; }
    [[nodiscard]] SignalBus* Parent() const noexcept { return parent_; }

private:
    friend class SignalDeclarationBuilder;
    using Declaration = Detail::SignalDeclaration;
    struct Owned {
        std::weak_ptr<Declaration> declaration;
        std::shared_ptr<Detail::SignalSubscriber> subscriber;
    };
    using RawHandler = std::function<void(const SignalRef&)>;

    template <class T, class F>
    static RawHandler Wrap(F&& handler) {
        if constexpr (std::is_invocable_v<F&, const T&>) {
            return [h = std::forward<F>(handler)](const SignalRef& ref) mutable { h(*static_cast<const T*>(ref.signal)); };
        } else {
            static_assert(std::is_invocable_v<F&>, "a signal handler takes const T& or nothing");
            return [h = std::forward<F>(handler)](const SignalRef&) mutable { h(); };
        }
    }

    SignalDeclarationBuilder Declare(const SignalTypeInfo& type, const std::optional<SignalId>& id);
    bool FireRaw(const SignalTypeInfo& type, const std::optional<SignalId>& id, const void* signal, bool mustBeDeclared);
    Rx::DisposablePtr SubscribeRaw(const SignalTypeInfo& type, const std::optional<SignalId>& id, RawHandler handler);
    [[nodiscard]] std::shared_ptr<Declaration> Find(std::type_index type, const std::optional<SignalId>& id) const;
    [[nodiscard]] std::shared_ptr<Declaration> FindLocal(std::type_index type, const std::optional<SignalId>& id) const;

    SignalBus* parent_;
    SubscriberRule defaultRule_ = SubscriberRule::Optional;
    bool disposed_ = false;
    std::vector<std::shared_ptr<Declaration>> declarations_;  // declaration order
    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Declaration>>> byType_;
    std::vector<Owned> owned_;  // subscriptions made through this bus
    std::size_t pruneAt_ = 16;
};

}  // namespace Engine::Di
