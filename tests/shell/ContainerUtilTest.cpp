/*
 * Covers the container helpers one by one: ordering of late fixed calls, error reporting while
 * gizmos are drawn, rebinding a value from a factory, searching a reactive collection, and the
 * order in which a decorator context installs. Where order matters, small recording objects append
 * their names to a shared log, and the test compares the whole log with the expected sequence.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "shell/ContainerBindExtensions.h"
#include "shell/ContainerContextExtensions.h"
#include "shell/GizmoRenderableManager.h"
#include "shell/LateFixedManager.h"
#include "shell/ReactiveCollectionExtensions.h"

namespace {

using namespace ContainerUtil;
using Engine::Di::DiContainer;
using Log = std::vector<std::string>;

// Records its name on each call, into a log held by reference that must outlive it. The name
// "broken" makes the gizmo call throw before anything is logged.
struct Step : ILateFixed, IGizmoRenderable {
    Step(std::string n, Log& l) : name(std::move(n)), log(l) {}
    void LateFixed() override { log.push_back(name); }
    void GizmoRender() override {
        if (name == "broken") throw std::runtime_error("no camera");
        log.push_back(name);
    }
    std::string name;
    Log& log;
};
// Adds no behaviour; it exists as a separate type that a priority can be attached to.
struct Early : Step {
    using Step::Step;
};
struct EarlyDerived : Early {
    using Early::Early;
};

TEST(LateFixedManager, OrdersByTheTypePriorityTiesInTheOrderGiven) {
    Log log;
    auto a = std::make_shared<Step>("a", log);
    auto early = std::make_shared<EarlyDerived>("early", log);
    auto b = std::make_shared<Step>("b", log);
    auto late = std::make_shared<Step>("late", log);
    // The priority is given for Early but has to reach the EarlyDerived object through its base.
    // With -5 it moves ahead of "a", and the three objects without a priority keep the order in
    // which they were passed.
    LateFixedManager manager({a, early, b, late}, LateFixedManager::Priorities{TypePriority<ILateFixed>::Of<Early>(-5)});
    manager.OnLateFixed();
    EXPECT_EQ(log, (Log{"early", "a", "b", "late"}));
}

TEST(LateFixedManager, DisagreeingPrioritiesForOneObjectFail) {
    Log log;
    auto early = std::make_shared<EarlyDerived>("early", log);
    // An EarlyDerived object matches both entries, -5 through its base and 3 by its own type, and
    // the constructor refuses to choose between them.
    EXPECT_THROW(LateFixedManager({early}, LateFixedManager::Priorities{TypePriority<ILateFixed>::Of<Early>(-5),
                                                                       TypePriority<ILateFixed>::Of<EarlyDerived>(3)}),
                 Engine::Di::DiException);
}

TEST(GizmoRenderableManager, DrawerFailureIsRethrownNamingTheDrawer) {
    Log log;
    DiContainer c;
    c.Bind<IGizmoRenderable>().FromInstance(std::make_shared<Step>("first", log));
    // Bound as an Early so that the type name expected in the message differs from that of the
    // drawer that works.
    c.Bind<IGizmoRenderable>().FromInstance(std::make_shared<Early>("broken", log));
    c.Bind<GizmoRenderableManager>().AsSingle();
    try {
        c.Resolve<GizmoRenderableManager>()->OnDrawGizmos();
        FAIL() << "no error";
    } catch (const Engine::Di::DiException& e) {
        EXPECT_NE(std::string(e.what()).find("Early"), std::string::npos) << e.what();
        // The original exception must travel inside the new one. If nothing were nested,
        // rethrow_if_nested would simply return and this check would fail.
        EXPECT_THROW(std::rethrow_if_nested(e), std::runtime_error);
    }
    // The drawer bound first has already run when the second one throws.
    EXPECT_EQ(log, (Log{"first"}));
}

TEST(RebindValue, FactoryResultReplacesTheDefaultUnlessEmpty) {
    struct Factory : Engine::Di::IFactory<std::string> {
        // Left null in the empty case, which must keep the default binding instead of replacing it
        // with nothing.
        std::shared_ptr<std::string> result;
        std::shared_ptr<std::string> Create() override { return result; }
    };
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty);
        DiContainer c;
        c.Bind<std::string>().FromInstance(std::make_shared<std::string>("default"));
        auto factory = std::make_shared<Factory>();
        if (!empty) factory->result = std::make_shared<std::string>("made");
        RebindValue<std::string>(c, factory);
        EXPECT_EQ(*c.Resolve<std::string>(), empty ? "default" : "made");
    }
}

TEST(FindIndex, FirstMatchFromTheStartElseMinusOne) {
    struct Case {
        std::vector<int> items;
        int wanted;
        int index;
    };
    // Covers an empty collection, a value present twice, where index 1 wins over 3, and a value
    // that is absent.
    const Case cases[] = {{{}, 2, -1}, {{1, 2, 3, 2}, 2, 1}, {{1, 3}, 2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.items));
        Engine::Rx::ReactiveCollection<int> collection;
        for (int item : c.items) collection.Add(item);
        EXPECT_EQ(FindIndex(collection, [&](int item) { return item == c.wanted; }), c.index);
    }
}

TEST(ContainerContextExtensions, RunInstallsBindingsThenInstallersThenLateInstallersIntoTheContainer) {
    class Note final : public Engine::Di::Installer {
    public:
        Note(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
        // Resolving the string here makes the order count: an installer that ran before the
        // binding would have nothing to find.
        void InstallBindings() override { log_.push_back(name_ + " sees " + *Container().Resolve<std::string>()); }

    private:
        Log& log_;
        std::string name_;
    };
    Log log;
    SceneDecoratorContext decorator;
    // Added in the reverse of the expected order, so the log can only match if Run sorts the steps
    // by kind and not by when they were added.
    decorator.AddLateDecoratorInstaller(std::make_shared<Note>(log, "late"));
    decorator.AddDecoratorInstaller(std::make_shared<Note>(log, "installer"));
    decorator.AddDecoratorBinding([&log](DiContainer& c) {
        log.push_back("binding");
        c.Bind<std::string>().FromInstance(std::make_shared<std::string>("binding"));
    });
    DiContainer container;
    ContainerUtil::Run(decorator, container);
    EXPECT_EQ(log, (Log{"binding", "installer sees binding", "late sees binding"}));
}

}  // namespace
