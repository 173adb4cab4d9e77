/*
 * Checks how the container picks a binding, builds objects and reports failures. Types state the
 * interfaces they serve in a Contracts list and their constructor parameters in an Inject list,
 * and the container works from both. Single resolution looks at the local bindings first and then
 * at the parent, while list resolution stays within the container that was asked. The tests go on
 * to lifetimes, ids, injection conditions, explicit arguments, optional parameters and the errors
 * for missing, ambiguous and circular bindings.
 */
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/rx/Disposable.h"

namespace {

using Engine::Di::DiContainer;
using Engine::Di::DiException;

struct ISystem {
    virtual ~ISystem() = default;
};
struct IFixedSystem : ISystem {
    virtual void Fixed() = 0;
};
struct ISystemDisposable {
    virtual ~ISystemDisposable() = default;
    virtual void MakeDispose() = 0;
};
struct ITimeProvider {
    virtual ~ITimeProvider() = default;
};

// Stand-ins for the rules' time provider and a system that holds frame timers.
struct TimeProviderStandIn : IFixedSystem, ITimeProvider {
    using Contracts = Engine::Di::Contracts<ITimeProvider, ISystem, IFixedSystem>;
    void Fixed() override {}
};
struct DealSystemStandIn : ISystem, ISystemDisposable, Engine::Rx::IDisposable {
    using Contracts = Engine::Di::Contracts<ISystem, ISystemDisposable, Engine::Rx::IDisposable>;
    void MakeDispose() override {}
    void Dispose() override {}
};

// Checked at compile time: a contract counts when it stands in the type's Contracts list.
static_assert(Engine::Di::DeclaresContract<TimeProviderStandIn, IFixedSystem>);
static_assert(Engine::Di::DeclaresContract<DealSystemStandIn, Engine::Rx::IDisposable>);
// ISystem has no Contracts list, so it declares nothing, not even itself.
static_assert(!Engine::Di::DeclaresContract<ISystem, ISystem>);

// The name is a plain string parameter, filled from WithArguments, which lets several instances of
// one type be told apart.
struct NamedSystem : ISystem {
    using Contracts = Engine::Di::Contracts<ISystem>;
    using Inject = Engine::Di::Inject<std::string>;
    explicit NamedSystem(std::string n) : name(std::move(n)) {}
    std::string name;
};

// Compares addresses. Callers name T explicitly, so a pointer to the concrete class is converted
// to its T base first; with several bases that address can differ from the object's own.
template <class T>
bool Contains(const std::vector<std::shared_ptr<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; });
}

TEST(Container, ChildResolvesFromParentAndLocalBindingWins) {
    auto project = std::make_shared<DiContainer>();
    project->Bind<ITimeProvider>().To<TimeProviderStandIn>().AsSingle();
    project->Bind<std::string>().FromInstance(std::make_shared<std::string>("project"));
    DiContainer scene(project);
    scene.Bind<std::string>().FromInstance(std::make_shared<std::string>("scene"));

    // Both calls must give the same object: the scene uses the parent's single and does not build
    // a second one.
    EXPECT_EQ(scene.Resolve<ITimeProvider>(), project->Resolve<ITimeProvider>());
    EXPECT_EQ(*scene.Resolve<std::string>(), "scene");
    // The scene's binding hides the project's value only for those who ask the scene.
    EXPECT_EQ(*project->Resolve<std::string>(), "project");
}

TEST(Container, ListResolutionIsLocalToTheAskingContainer) {
    auto project = std::make_shared<DiContainer>();
    project->BindInterfacesTo<TimeProviderStandIn>().AsSingle();
    DiContainer scene(project);
    scene.BindInterfacesAndSelfTo<DealSystemStandIn>().AsSingle();

    auto systems = scene.ResolveAll<ISystem>();
    // The project has an ISystem of its own, but it is not merged into the scene's list. A single
    // Resolve would have gone on to the parent.
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0].get(), static_cast<ISystem*>(scene.Resolve<DealSystemStandIn>().get()));
    EXPECT_EQ(project->ResolveAll<ISystem>().size(), 1u);
}

TEST(Container, ListIsInBindingOrder) {
    DiContainer c;
    for (const char* name : {"time", "uid", "init", "cleanup"})
        c.BindInterfacesTo<NamedSystem>().AsSingle().WithArguments(name);
    std::vector<std::string> names;
    // The downcast is valid because NamedSystem is the only type bound to ISystem in this
    // container.
    for (auto& s : c.ResolveAll<ISystem>()) names.push_back(static_cast<NamedSystem&>(*s).name);
    EXPECT_EQ(names, (std::vector<std::string>{"time", "uid", "init", "cleanup"}));
}

TEST(Container, ContractListsReachEveryListTheyName) {
    DiContainer c;
    c.BindInterfacesAndSelfTo<TimeProviderStandIn>().AsSingle();
    c.BindInterfacesAndSelfTo<DealSystemStandIn>().AsSingle();
    const auto* time = c.Resolve<TimeProviderStandIn>().get();
    const auto* deal = c.Resolve<DealSystemStandIn>().get();

    EXPECT_TRUE(Contains<IFixedSystem>(c.ResolveAll<IFixedSystem>(), time));
    EXPECT_TRUE(Contains<Engine::Rx::IDisposable>(c.ResolveAll<Engine::Rx::IDisposable>(), deal));
    EXPECT_TRUE(Contains<ISystemDisposable>(c.ResolveAll<ISystemDisposable>(), deal));
    // Both classes list ISystem, so one from each binding makes 2.
    EXPECT_EQ(c.ResolveAll<ISystem>().size(), 2u);
}

TEST(Container, SingleIsSharedAcrossItsContractsTransientIsNew) {
    DiContainer c;
    c.BindInterfacesAndSelfTo<DealSystemStandIn>().AsSingle();
    c.Bind<ITimeProvider>().To<TimeProviderStandIn>().AsTransient();

    auto self = c.Resolve<DealSystemStandIn>();
    // One object seen through different bases has different addresses, so the concrete pointer is
    // cast to the same base before comparing.
    EXPECT_EQ(c.Resolve<ISystemDisposable>().get(), static_cast<ISystemDisposable*>(self.get()));
    EXPECT_EQ(c.Resolve<Engine::Rx::IDisposable>().get(), static_cast<Engine::Rx::IDisposable*>(self.get()));
    // Both temporaries live until the comparison is done, so the second object cannot reuse the
    // first one's address and look equal.
    EXPECT_NE(c.Resolve<ITimeProvider>(), c.Resolve<ITimeProvider>());
}

TEST(Container, SeparateBindStatementsAreSeparateSingles) {
    DiContainer c;
    c.Bind<ISystem>().To<TimeProviderStandIn>().AsSingle();
    c.Bind<ITimeProvider>().To<TimeProviderStandIn>().AsSingle();
    // The dynamic_cast to void* gives the start of the complete object. Two bases of one object
    // would therefore compare equal, and a difference proves that each statement made its own
    // instance.
    EXPECT_NE(dynamic_cast<void*>(c.Resolve<ISystem>().get()), dynamic_cast<void*>(c.Resolve<ITimeProvider>().get()));
}

struct IMissing {
    virtual ~IMissing() = default;
};
struct NeedsMissing {
    using Inject = Engine::Di::Inject<std::shared_ptr<IMissing>>;
    // The parameter is unused; the Inject entry is what makes the container look for IMissing.
    explicit NeedsMissing(std::shared_ptr<IMissing>) {}
};

TEST(Container, MissingBindingNamesTheTypeAndWhoNeedsIt) {
    DiContainer c;
    c.Bind<NeedsMissing>().AsSingle();
    try {
        (void)c.Resolve<NeedsMissing>();
        // Reached only if Resolve returns, so a missing exception cannot pass unnoticed.
        FAIL() << "no error";
    } catch (const DiException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("IMissing"), std::string::npos) << message;
        EXPECT_NE(message.find("NeedsMissing"), std::string::npos) << message;
        // Mangled names start with "_Z" on platforms with the Itanium C++ ABI, and the message has
        // to show readable type names.
        EXPECT_EQ(message.find("_Z"), std::string::npos) << message;
    }
    // Asking this way reports a missing binding as null and not as an exception.
    EXPECT_EQ(c.TryResolve<IMissing>(), nullptr);
}

// Needed because CycleA names CycleB in its Inject list before that type is defined.
struct CycleB;
struct CycleA {
    using Inject = Engine::Di::Inject<std::shared_ptr<CycleB>>;
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
struct CycleB {
    using Inject = Engine::Di::Inject<std::shared_ptr<CycleA>>;
    explicit CycleB(std::shared_ptr<CycleA>) {}
};

TEST(Container, CycleFailsNamingTheChain) {
    struct Case {
        const char* name;
        bool single;
    };
    // Runs the same loop of dependencies for both lifetimes. Each type needs the other to be built
    // first, so without detection the resolve would recurse until the stack ran out.
    for (const Case& k : {Case{"single", true}, Case{"transient", false}}) {
        SCOPED_TRACE(k.name);
        DiContainer c;
        if (k.single) {
            c.Bind<CycleA>().AsSingle();
            c.Bind<CycleB>().AsSingle();
        } else {
            c.Bind<CycleA>().AsTransient();
            c.Bind<CycleB>().AsTransient();
        }
        try {
            (void)c.Resolve<CycleA>();
            FAIL() << "no error";
        } catch (const DiException& e) {
            EXPECT_NE(std::string(e.what()).find("Circular dependency: " ), std::string::npos) << e.what();
            // The chain has to include the type that was asked for, followed by what it needed.
            EXPECT_NE(std::string(e.what()).find("CycleA -> "), std::string::npos) << e.what();
        }
    }
}

struct Contexts {
    std::string label;
};
struct Bootstrap {
    using Inject = Engine::Di::Inject<std::shared_ptr<Contexts>>;
    explicit Bootstrap(std::shared_ptr<Contexts> c) : contexts(std::move(c)) {}
    std::shared_ptr<Contexts> contexts;
};
struct EventSystems {
    using Inject = Engine::Di::Inject<std::shared_ptr<Contexts>>;
    explicit EventSystems(std::shared_ptr<Contexts> c) : contexts(std::move(c)) {}
    std::shared_ptr<Contexts> contexts;
};

TEST(Container, IdentifiersAndInjectionConditionsSelectTheBinding) {
    DiContainer c;
    auto shared = std::make_shared<Contexts>(Contexts{"shared"});
    c.Bind<Contexts>().WithId("EcsInstaller").FromInstance(shared);
    // Three bindings of one type do not clash here: one answers only to its id, the other two only
    // while the named class is being built.
    c.Bind<Contexts>().FromInstance(std::make_shared<Contexts>(Contexts{"events"})).WhenInjectedInto<EventSystems>();
    c.Bind<Contexts>().FromInstance(std::make_shared<Contexts>(Contexts{"bootstrap"})).WhenInjectedInto<Bootstrap>();
    c.Bind<Bootstrap>().AsSingle();
    c.Bind<EventSystems>().AsSingle();

    EXPECT_EQ(c.Resolve<Contexts>("EcsInstaller"), shared);
    EXPECT_EQ(c.Resolve<Bootstrap>()->contexts->label, "bootstrap");
    EXPECT_EQ(c.Resolve<EventSystems>()->contexts->label, "events");
    EXPECT_THROW((void)c.Resolve<Contexts>(), DiException);  // no plain binding outside those classes
}

TEST(Container, TwoMatchingBindingsForOneResolveFail) {
    DiContainer c;
    c.Bind<ISystem>().To<TimeProviderStandIn>().AsSingle();
    c.Bind<ISystem>().To<DealSystemStandIn>().AsSingle();
    // Binding twice is allowed, and the error comes at the single resolve, which has no rule for
    // choosing between the two.
    EXPECT_THROW((void)c.Resolve<ISystem>(), DiException);
}

struct WithValues {
    using Inject = Engine::Di::Inject<std::string, int, std::shared_ptr<ITimeProvider>>;
    WithValues(std::string n, int f, std::shared_ptr<ITimeProvider> t) : name(std::move(n)), frames(f), time(std::move(t)) {}
    std::string name;
    int frames;
    std::shared_ptr<ITimeProvider> time;
};

TEST(Container, ArgumentsFillParametersByTypeBeforeTheContainer) {
    DiContainer c;
    c.Bind<ITimeProvider>().To<TimeProviderStandIn>().AsSingle();
    c.Bind<int>().FromInstance(std::make_shared<int>(99));
    // The arguments come in the opposite order to the constructor's parameters, so matching goes
    // by type, and the literal fills the std::string. The 10 wins over the bound 99.
    c.Bind<WithValues>().AsSingle().WithArguments(10, "GameContext");
    auto v = c.Resolve<WithValues>();
    EXPECT_EQ(v->name, "GameContext");
    EXPECT_EQ(v->frames, 10);
    // No argument fits this parameter, so it is taken from the container.
    EXPECT_EQ(v->time, c.Resolve<ITimeProvider>());

    DiContainer unused;
    unused.Bind<ITimeProvider>().To<TimeProviderStandIn>().AsSingle();
    // The string and the int are used up, but no parameter takes the double 2.5. A leftover
    // argument is an error at resolve time and is not ignored.
    unused.Bind<WithValues>().AsSingle().WithArguments(10, std::string("x"), 2.5);
    EXPECT_THROW((void)unused.Resolve<WithValues>(), DiException);
}

TEST(Container, MethodSourceRunsOncePerSingleAndPerResolveForTransient) {
    DiContainer c;
    int singleCalls = 0;
    int transientCalls = 0;
    // The counter sits inside the method, so it counts real creations; two resolves of the single
    // must add 1, two of the transient 2.
    c.Bind<ITimeProvider>().FromMethod([&](DiContainer&) {
        ++singleCalls;
        return std::make_shared<TimeProviderStandIn>();
    }).AsSingle();
    c.Bind<ISystem>().FromMethod([&](DiContainer&) {
        ++transientCalls;
        return std::make_shared<DealSystemStandIn>();
    }).AsTransient();
    (void)c.Resolve<ITimeProvider>();
    (void)c.Resolve<ITimeProvider>();
    (void)c.Resolve<ISystem>();
    (void)c.Resolve<ISystem>();
    EXPECT_EQ(singleCalls, 1);
    EXPECT_EQ(transientCalls, 2);
}

TEST(Container, ResolvesItselfAndItsOwnBus) {
    auto project = std::make_shared<DiContainer>();
    DiContainer scene(project);
    // The asking container itself comes back, not its parent, even though the parent is also a
    // DiContainer.
    EXPECT_EQ(scene.Resolve<DiContainer>().get(), &scene);
    EXPECT_EQ(scene.Resolve<Engine::Di::SignalBus>().get(), &scene.Bus());
    // Each container has its own bus, linked to the parent's in the same way as the containers.
    EXPECT_EQ(scene.Bus().Parent(), &project->Bus());
}

TEST(Container, DisposedContainerRefusesToResolve) {
    DiContainer c;
    c.Bind<ITimeProvider>().To<TimeProviderStandIn>().AsSingle();
    c.Dispose();
    // The binding was valid before Dispose, so the exception can only come from the disposal.
    EXPECT_THROW((void)c.Resolve<ITimeProvider>(), DiException);
}

}  // namespace

namespace {

struct OptionalUser {
    using Inject = Engine::Di::Inject<std::optional<int>>;
    explicit OptionalUser(std::optional<int> v) : value(v) {}
    std::optional<int> value;
};

TEST(Container, OptionalParameterIsEmptyWhenNothingBindsIt) {
    DiContainer c;
    // Instantiate builds the object although OptionalUser itself was never bound. The missing int
    // leaves the parameter empty, where a plain one would make creation fail.
    EXPECT_FALSE(c.Instantiate<OptionalUser>()->value.has_value());
    c.Bind<int>().FromInstance(std::make_shared<int>(7));
    // A second object is built after the binding was added, so it gets 7. An empty optional would
    // compare unequal.
    EXPECT_EQ(c.Instantiate<OptionalUser>()->value, 7);
}

TEST(Container, RebindReplacesOnlyTheLocalBinding) {
    auto project = std::make_shared<DiContainer>();
    project->Bind<int>().FromInstance(std::make_shared<int>(1));
    DiContainer scene(project);
    scene.Bind<int>().FromInstance(std::make_shared<int>(2));
    // A further Bind would leave two int bindings in the scene and make the resolve ambiguous.
    // Rebind drops the 2 and leaves the project's 1 alone.
    scene.Rebind<int>().FromInstance(std::make_shared<int>(3));
    EXPECT_EQ(*scene.Resolve<int>(), 3);
    EXPECT_EQ(*project->Resolve<int>(), 1);
}

}  // namespace
