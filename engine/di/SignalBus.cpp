/*
 * Routes a fired signal to the handlers kept on the nearest matching declaration in a chain of
 * parent buses. Firing and subscribing both begin with Find, so a handler added through a child
 * bus may sit in a list that a parent owns. One subscriber record is shared by that list, the
 * subscribing bus's owned_ and the handle given back. Ending it from the handle or from a bus's
 * Dispose clears its active flag, and later attempts return at once.
 */
#include "engine/di/SignalBus.h"

#include <algorithm>

#include "engine/di/DiException.h"

namespace Engine::Di {

namespace Detail {

struct SignalSubscriber {
    std::function<void(const SignalRef&)> handler;
    bool active = true;
};

struct SignalDeclaration {
    const SignalTypeInfo* type = nullptr;
    std::optional<SignalId> id;
    std::optional<SubscriberRule> rule;  // none: the declaring bus's default
    SignalBus* owner = nullptr;
    std::vector<std::shared_ptr<SignalSubscriber>> subscribers;  // subscription order
};

}  // namespace Detail

namespace {

using Detail::SignalDeclaration;
using Detail::SignalSubscriber;

std::string Describe(const SignalTypeInfo& type, const std::optional<SignalId>& id) {
    return id ? type.fullName + " with id " + id->ToString() : type.fullName;
}

// Can run more than once for one record, from the handle and from Dispose; the second run stops at
// the flag. When the declaration no longer exists the lock fails and only the record is cleared.
void End(const std::weak_ptr<SignalDeclaration>& declaration, const std::shared_ptr<SignalSubscriber>& subscriber) {
    if (!subscriber->active) return;
    subscriber->active = false;
    subscriber->handler = nullptr;  // lets go of whatever the handler captured
    if (auto owner = declaration.lock()) {
        auto& list = owner->subscribers;
        list.erase(std::remove(list.begin(), list.end(), subscriber), list.end());
    }
}

// Destroying the handle leaves the handler subscribed; it takes Dispose to end it.
class Subscription final : public Rx::IDisposable {
public:
    Subscription(std::weak_ptr<SignalDeclaration> declaration, std::shared_ptr<SignalSubscriber> subscriber)
        : declaration_(std::move(declaration)), subscriber_(std::move(subscriber)) {}
    void Dispose() override { End(declaration_, subscriber_); }

private:
    std::weak_ptr<SignalDeclaration> declaration_;
    std::shared_ptr<SignalSubscriber> subscriber_;
};

}  // namespace

SignalDeclarationBuilder& SignalDeclarationBuilder::OptionalSubscriber() {
    declaration_->rule = SubscriberRule::Optional;
    return *this;
}

SignalDeclarationBuilder& SignalDeclarationBuilder::RequireSubscriber() {
    declaration_->rule = SubscriberRule::Required;
    return *this;
}

SignalBus::~SignalBus() { Dispose(); }

SignalDeclarationBuilder SignalBus::Declare(const SignalTypeInfo& type, const std::optional<SignalId>& id) {
    // Looks in this bus only, so a child may declare what a parent already has; its own then hides
    // the parent's in Find.
    if (FindLocal(type.type, id)) throw DiException("[SignalBus] Signal " + Describe(type, id) + " is already declared");
    auto declaration = std::make_shared<Declaration>();
    // Kept by address, so the description must outlive the bus; those from SignalTypeInfo::Of are
    // function statics.
    declaration->type = &type;
    declaration->id = id;
    declaration->owner = this;
    declarations_.push_back(declaration);
    byType_[type.type].push_back(declaration);
    return SignalDeclarationBuilder(*this, declaration);
}

std::shared_ptr<SignalBus::Declaration> SignalBus::FindLocal(std::type_index type, const std::optional<SignalId>& id) const {
    auto it = byType_.find(type);
    if (it == byType_.end()) return nullptr;
    // A missing id equals only another missing id: a signal declared under 5 is not found without
    // one.
    for (const auto& declaration : it->second)
        if (declaration->id == id) return declaration;
    return nullptr;
}

std::shared_ptr<SignalBus::Declaration> SignalBus::Find(std::type_index type, const std::optional<SignalId>& id) const {
    for (const SignalBus* bus = this; bus != nullptr; bus = bus->parent_) {
        if (bus->disposed_) continue;
        if (auto found = bus->FindLocal(type, id)) return found;
    }
    return nullptr;
}

bool SignalBus::FireRaw(const SignalTypeInfo& type, const std::optional<SignalId>& id, const void* signal,
                        bool mustBeDeclared) {
    auto declaration = Find(type.type, id);
    if (!declaration) {
        if (!mustBeDeclared) return false;
        throw DiException("[SignalBus] Fired signal " + Describe(type, id) + ", which is not declared");
    }
    // Handlers may subscribe or unsubscribe during the loop, which changes the declaration's own
    // vector. With A, B and C subscribed, if A ends B, the copy still holds B, but its cleared
    // flag skips it and C runs.
    const auto snapshot = declaration->subscribers;
    // Resolved at each fire, so a later SetDefaultSubscriberRule reaches existing declarations
    // that chose no rule.
    const SubscriberRule rule = declaration->rule.value_or(declaration->owner->defaultRule_);
    if (snapshot.empty() && rule == SubscriberRule::Required)
        throw DiException("[SignalBus] Fired signal " + Describe(type, id) + " with no subscriber");
    const SignalRef ref{signal, &type};
    for (const auto& subscriber : snapshot) {
        if (!subscriber->active) continue;
        auto handler = subscriber->handler;  // a handler that ends its own subscription stays alive for this call
        handler(ref);
    }
    return true;
}

Rx::DisposablePtr SignalBus::SubscribeRaw(const SignalTypeInfo& type, const std::optional<SignalId>& id,
                                          RawHandler handler) {
    auto declaration = Find(type.type, id);
    if (!declaration)
        throw DiException("[SignalBus] Subscribed to signal " + Describe(type, id) + ", which is not declared");
    auto subscriber = std::make_shared<SignalSubscriber>();
    subscriber->handler = std::move(handler);
    // The lookup above comes first, so an undeclared signal throws here too; otherwise the handle
    // is already ended and its Dispose does nothing.
    if (disposed_) {
        subscriber->active = false;
        subscriber->handler = nullptr;
        return std::make_shared<Subscription>(declaration, subscriber);
    }
    declaration->subscribers.push_back(subscriber);
    owned_.push_back({declaration, subscriber});
    if (owned_.size() >= pruneAt_) {
        // Subscriptions ended one by one leave their records here; drop them now and then.
        std::erase_if(owned_, [](const Owned& o) { return !o.subscriber->active; });
        // With 16 records of which 10 have ended, 6 stay and the limit is max(16, 12) = 16; with
        // all 16 live it becomes 32, so a full sweep does not follow each new subscription.
        pruneAt_ = std::max<std::size_t>(16, owned_.size() * 2);
    }
    return std::make_shared<Subscription>(declaration, subscriber);
}

Rx::DisposablePtr SignalBus::Subscribe(const SignalTypeInfo& type, std::function<void(const SignalRef&)> handler) {
    return SubscribeRaw(type, std::nullopt, std::move(handler));
}

Rx::DisposablePtr SignalBus::Subscribe(const SignalTypeInfo& type, const SignalId& id,
                                       std::function<void(const SignalRef&)> handler) {
    return SubscribeRaw(type, id, std::move(handler));
}

std::vector<SignalDeclarationInfo> SignalBus::Declarations() const {
    std::vector<SignalDeclarationInfo> result;
    for (const SignalBus* bus = this; bus != nullptr; bus = bus->parent_) {
        if (bus->disposed_) continue;
        for (const auto& d : bus->declarations_)
            result.push_back({d->type, d->id, d->rule.value_or(bus->defaultRule_)});
    }
    return result;
}

void SignalBus::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    auto owned = std::move(owned_);
    owned_.clear();
    for (const auto& o : owned) End(o.declaration, o.subscriber);
    // Subscribers of other buses to this bus's signals can never be reached again.
    for (const auto& d : declarations_) {
        // Not done through End, which would erase from the list being walked. The other buses keep
        // these records, now inactive, until a prune or their own Dispose.
        for (const auto& s : d->subscribers) {
            s->active = false;
            s->handler = nullptr;
        }
        d->subscribers.clear();
    }
}

}  // namespace Engine::Di
