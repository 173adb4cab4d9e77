/*
 * Registers bindings and turns lookups into objects. NewStatement files each statement under its
 * contracts; a lookup runs Matches to pick candidates, Obtain to reuse or create the object, then
 * the slot's upcast to point it at the requested contract. Creation usually re-enters the
 * container for constructor arguments, so two thread-local variables carry the state of the
 * nesting: the type being built, which conditional bindings test, and the chain of providers,
 * which names a cycle. Dispose bars later binds and resolves but releases no objects.
 */
#include "engine/di/DiContainer.h"

#include <algorithm>

#include "engine/di/Installer.h"

namespace Engine::Di {

namespace Detail {

namespace {
thread_local const std::type_info* currentTarget = nullptr;
thread_local std::vector<const Provider*> building;  // the chain of objects under construction
}  // namespace

const std::type_info* CurrentTarget() noexcept { return currentTarget; }

// Saving the previous target makes nesting work: if A's constructor needs B, the target goes A, B,
// then back to A for A's next argument.
TargetScope::TargetScope(const std::type_info& target) noexcept : previous_(currentTarget) { currentTarget = &target; }
TargetScope::~TargetScope() { currentTarget = previous_; }

}  // namespace Detail

namespace {

std::string WithId(const std::string& name, const std::optional<std::string>& id) {
    return id ? name + " with id \"" + *id + "\"" : name;
}

// Keeps the construction chain right when a constructor throws.
class BuildingScope {
public:
    explicit BuildingScope(Detail::Provider& provider) : provider_(provider) {
        provider_.resolving = true;
        Detail::building.push_back(&provider_);
    }
    ~BuildingScope() {
        provider_.resolving = false;
        Detail::building.pop_back();
    }
    BuildingScope(const BuildingScope&) = delete;
    BuildingScope& operator=(const BuildingScope&) = delete;

private:
    Detail::Provider& provider_;
};

}  // namespace

DiContainer::DiContainer(std::shared_ptr<DiContainer> parent)
    : parent_(std::move(parent)), bus_(parent_ ? &parent_->bus_ : nullptr) {
    // Non-owning: the container and its bus are not objects it owns.
    Bind<DiContainer>().FromInstance(std::shared_ptr<DiContainer>(std::shared_ptr<void>(), this));
    // Sharing with an empty owner gives a non-null pointer that counts no references, so Obtain
    // accepts it, and releasing it never deletes the bus, which is a member.
    Bind<SignalBus>().FromInstance(std::shared_ptr<SignalBus>(std::shared_ptr<void>(), &bus_));
}

// Members die in reverse order of declaration, so the statements let go of their singles while
// bus_ and parent_ still exist.
DiContainer::~DiContainer() = default;

// Needs at least one contract, which Bind asserts. Bind<A, B>() files slot 0 under A and slot 1
// under B, both pointing at one statement. The constructor's own two bindings take orders 0 and 1,
// so the first caller's binding gets 2.
std::shared_ptr<Detail::BindStatement> DiContainer::NewStatement(std::vector<Detail::ContractSlot> contracts) {
    ThrowIfDisposed(contracts.front().name);
    auto statement = std::make_shared<Detail::BindStatement>();
    statement->contracts = std::move(contracts);
    statement->order = statements_.size();
    for (std::size_t i = 0; i < statement->contracts.size(); ++i)
        byContract_[statement->contracts[i].type].emplace_back(statement.get(), i);
    statements_.push_back(statement);
    return statement;
}

// Drops only the lookup entry. The statement stays in statements_, so its other contracts still
// resolve and a NonLazy one is still created.
void DiContainer::Unbind(const std::type_info& contract) {
    ThrowIfDisposed(TypeName(contract));
    byContract_.erase(std::type_index(contract));
}

// The nearest container that sets an order wins, so a child can override its parent.
int DiContainer::ExecutionOrderOf(std::type_index concrete) const {
    for (const DiContainer* c = this; c != nullptr; c = c->parent_.get()) {
        auto it = c->executionOrders_.find(concrete);
        if (it != c->executionOrders_.end()) return it->second;
    }
    return 0;
}

void DiContainer::ThrowIfDisposed(const std::string& contractName) const {
    if (disposed_) throw DiException("[DiContainer] Can't use " + contractName + ": the container is disposed");
}

// Returns a copy, so bindings added while a caller creates objects can't invalidate its loop. Id
// and condition are tested here because the binder sets them after the statement is filed.
std::vector<std::pair<Detail::BindStatement*, std::size_t>> DiContainer::Matches(const std::type_info& contract,
                                                                                 const std::optional<std::string>& id,
                                                                                 const std::type_info* target) {
    std::vector<std::pair<Detail::BindStatement*, std::size_t>> result;
    auto it = byContract_.find(std::type_index(contract));
    if (it == byContract_.end()) return result;
    for (const auto& entry : it->second) {
        const Detail::BindStatement& s = *entry.first;
        // A request without an id matches only bindings without one.
        if (s.id != id) continue;
        if (s.injectedInto && (target == nullptr || *s.injectedInto != std::type_index(*target))) continue;
        result.push_back(entry);
    }
    return result;
}

Detail::ErasedPtr DiContainer::Obtain(Detail::BindStatement& statement) {
    Detail::Provider& provider = *statement.provider;
    if (provider.single && provider.instance) return provider.instance;
    const std::string& contractName = statement.contracts.front().name;
    if (!provider.create)
        throw DiException("[DiContainer] The binding of " + contractName + " has no source: give it To, FromInstance or FromMethod");
    // Applies to transients too, which would otherwise recurse without end. With X, A, B under
    // construction and A asked for again, the search starts at A and the message reads "A -> B ->
    // A".
    if (provider.resolving) {
        std::string chain;
        auto it = std::find(Detail::building.begin(), Detail::building.end(), &provider);
        for (; it != Detail::building.end(); ++it) chain += (*it)->concreteName + " -> ";
        throw DiException("[DiContainer] Circular dependency: " + chain + provider.concreteName);
    }
    if (!provider.takesArguments && !provider.arguments.empty())
        throw DiException("[DiContainer] The binding of " + contractName + " has arguments but no constructor to take them");
    Detail::ErasedPtr object;
    {
        BuildingScope scope(provider);
        object = provider.create(*this, provider.arguments);
    }
    if (!object) throw DiException("[DiContainer] The source of " + contractName + " gave no object");
    // Stored only after creation succeeds, so a throwing constructor leaves the single empty and
    // the next resolve tries again.
    if (provider.single) provider.instance = object;
    return object;
}

// Two local matches throw even when the lookup is optional; required matters only once the whole
// parent chain has nothing.
Detail::ErasedPtr DiContainer::ResolveErased(const std::type_info& contract, const std::string& contractName,
                                             const std::optional<std::string>& id, const std::type_info* target,
                                             bool required) {
    ThrowIfDisposed(contractName);
    auto matches = Matches(contract, id, target);
    if (matches.size() > 1)
        throw DiException("[DiContainer] Found " + std::to_string(matches.size()) + " bindings of " +
                          WithId(contractName, id) + " where one was expected");
    if (matches.size() == 1) {
        auto [statement, slot] = matches.front();
        return statement->contracts[slot].upcast(Obtain(*statement));
    }
    // The parent builds with itself as the container, so its objects' dependencies never come from
    // this child.
    if (parent_) return parent_->ResolveErased(contract, contractName, id, target, required);
    if (!required) return nullptr;
    std::string message = "[DiContainer] Unable to resolve " + WithId(contractName, id);
    if (target) message += " while building " + TypeName(*target);
    throw DiException(message + ": nothing binds it");
}

std::vector<DiContainer::Resolved> DiContainer::ResolveAllErased(const std::type_info& contract,
                                                                 const std::optional<std::string>& id,
                                                                 const std::type_info* target) {
    ThrowIfDisposed(TypeName(contract));
    std::vector<Resolved> result;
    for (auto [statement, slot] : Matches(contract, id, target)) {
        result.push_back({statement->contracts[slot].upcast(Obtain(*statement)), statement->provider->concrete,
                          statement->order});
    }
    return result;
}

void DiContainer::ResolveNonLazy() {
    // Index loop: creating an object may add bindings.
    for (std::size_t i = 0; i < statements_.size(); ++i) {
        // A copy of the pointer, since the vector may reallocate during creation.
        auto statement = statements_[i];
        if (!statement->nonLazy || statement->nonLazyDone) continue;
        // Set before creating, so a nested call skips this statement; a failed creation is not
        // retried here.
        statement->nonLazyDone = true;
        (void)Obtain(*statement);
    }
}

void DiContainer::Install(Installer& installer) { installer.InstallInto(*this); }

void DiContainer::CheckAllUsed(const Detail::ArgList& arguments, const std::vector<bool>& used, const std::string& target) {
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (!used[i])
            throw DiException("[DiContainer] Argument of type " + TypeName(arguments[i].type()) + " was not used by " + target);
}

void DiContainer::Dispose() {
    if (disposed_) return;
    // Set first, so a repeated call returns at once and resolves made during the bus's disposal
    // already fail.
    disposed_ = true;
    bus_.Dispose();
}

}  // namespace Engine::Di
