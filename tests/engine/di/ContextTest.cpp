/*
 * Checks how a context turns bindings into live objects and drives their callbacks from
 * installation to disposal. The fixture binds one shared log into the contexts it installs,
 * recorders write "name.callback" lines to it, and the tests compare those lines with the expected
 * order. Ticks reach objects only between Initialize and Dispose, and a scene context built on the
 * project context resolves from it but drives just its own objects. Further tests cover callbacks
 * that throw, with and without an exception handler, and signal subscriptions that end with their
 * scene.
 */
#include "engine/di/Context.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/Installer.h"

namespace {

using Engine::Di::Context;
using Engine::Di::DiContainer;
using Engine::Di::DiException;
using Engine::Di::ProjectContext;
using Engine::Di::SceneContext;

using Log = std::vector<std::string>;

// Records every callback it gets, under its name.
class Recorder : public Engine::Di::IInitializable,
                 public Engine::Di::ITickable,
                 public Engine::Di::ILateTickable,
                 public Engine::Di::IFixedTickable,
                 public Engine::Di::ILateFixed,
                 public Engine::Di::IGuiRenderable,
                 public Engine::Di::IGizmoRenderable,
                 public Engine::Rx::IDisposable {
public:
    using Contracts = Engine::Di::Contracts<IInitializable, ITickable, ILateTickable, IFixedTickable, ILateFixed,
                                            IGuiRenderable, IGizmoRenderable, Engine::Rx::IDisposable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<Log>, std::string>;
    // Inject names just the log and the name, so an injected recorder gets the default for fails
    // and does not throw. The log comes from the binding the fixture adds, the name from
    // WithArguments.
    Recorder(std::shared_ptr<Log> log, std::string name, bool fails = false)
        : log_(std::move(log)), name_(std::move(name)), fails_(fails) {}

    void Initialize() override { Add("Initialize"); }
    void Tick() override { Add("Tick"); }
    void LateTick() override { Add("LateTick"); }
    void FixedTick() override { Add("FixedTick"); }
    void LateFixed() override { Add("LateFixed"); }
    void GuiRender() override { Add("GuiRender"); }
    void GizmoRender() override { Add("GizmoRender"); }
    void Dispose() override { Add("Dispose"); }

private:
    // The line is written before the throw, so the log also shows a callback that was reached and
    // then failed. A failing recorder called "thrower" reports "[thrower] Tick failed" from Tick,
    // a text the handler test compares in full.
    void Add(const std::string& what) {
        log_->push_back(name_ + "." + what);
        if (fails_) throw std::runtime_error("[" + name_ + "] " + what + " failed");
    }
    std::shared_ptr<Log> log_;
    std::string name_;
    bool fails_;
};

// A type of its own, so that an execution order can be bound to it without moving the plain
// Recorder bindings. Contracts and Inject are inherited, so it is bound and built in the same way.
struct WindowsControllerStandIn : Recorder {
    using Recorder::Recorder;
};
struct AnalyticsStandIn : Recorder {
    using Recorder::Recorder;
};

// Installs through a lambda, so each test keeps its bindings in view.
class LambdaInstaller : public Engine::Di::Installer {
public:
    explicit LambdaInstaller(std::function<void(DiContainer&)> install) : install_(std::move(install)) {}

protected:
    void InstallBindings() override { install_(Container()); }

private:
    std::function<void(DiContainer&)> install_;
};

// The log is declared before the project and so is destroyed after it. Recorders disposed by the
// project's destructor can still write.
struct ContextFixture : ::testing::Test {
    std::shared_ptr<Log> log = std::make_shared<Log>();
    ProjectContext project;

    // Binds the shared log ahead of the test's own bindings, since a Recorder cannot be built
    // without it. The installer captures this, so the fixture has to outlive the moment the
    // context installs. A scene gets its own binding to the same log, which puts project and scene
    // lines in one sequence.
    void Install(Context& context, std::function<void(DiContainer&)> install) {
        context.AddInstaller(std::make_shared<LambdaInstaller>([this, install](DiContainer& c) {
            c.Bind<Log>().FromInstance(log);
            install(c);
        }));
    }
    // Returns the names of the recorders whose lines end in the suffix, in the order they were
    // logged. For "a.Dispose" and "Dispose" the kept length is 9 - 7 - 1 = 1, which drops the dot
    // and leaves "a". The line must be longer than the suffix, or this unsigned subtraction would
    // wrap around.
    Log Only(const std::string& suffix) const {
        Log result;
        for (const auto& line : *log)
            if (line.size() > suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
                result.push_back(line.substr(0, line.size() - suffix.size() - 1));
        return result;
    }
};

TEST_F(ContextFixture, InitializeFollowsExecutionOrderAndTiesKeepBindingOrder) {
    Install(project, [](DiContainer& c) {
        c.BindInterfacesTo<Recorder>().AsSingle().WithArguments("bootstrap");
        c.BindInterfacesTo<AnalyticsStandIn>().AsSingle().WithArguments("analytics");
        c.BindInterfacesTo<Recorder>().AsSingle().WithArguments("initializer");
        c.BindInterfacesTo<WindowsControllerStandIn>().AsSingle().WithArguments("windows");
        // Lower values run first: windows at -1000, then analytics at -10. The two recorders
        // without an order follow them in the order they were bound, although bootstrap was bound
        // before everything else.
        c.BindExecutionOrder<WindowsControllerStandIn>(-1000);
        c.BindExecutionOrder<AnalyticsStandIn>(-10);
    });
    project.Initialize();
    EXPECT_EQ(Only("Initialize"), (Log{"windows", "analytics", "bootstrap", "initializer"}));
}

TEST_F(ContextFixture, DisposeRunsInReverseInitializeOrder) {
    Install(project, [](DiContainer& c) {
        c.BindInterfacesTo<Recorder>().AsSingle().WithArguments("a");
        c.BindInterfacesTo<Recorder>().AsSingle().WithArguments("b");
        c.BindInterfacesTo<WindowsControllerStandIn>().AsSingle().WithArguments("windows");
        c.BindExecutionOrder<WindowsControllerStandIn>(-1000);
    });
    project.Initialize();
    project.Dispose();
    // Initialize ran windows, a, b, so the execution order counts for disposal too, and not just
    // the order of the bindings.
    EXPECT_EQ(Only("Dispose"), (Log{"b", "a", "windows"}));
}

TEST_F(ContextFixture, EachCallbackReachesTheObjectsBoundToItsContract) {
    Install(project, [](DiContainer& c) { c.BindInterfacesTo<Recorder>().AsSingle().WithArguments("r"); });
    // Must be harmless as well as silent: an exception here would fail the test.
    project.Tick();  // before Initialize: nothing
    project.Initialize();
    project.Tick();
    project.LateTick();
    project.FixedTick();
    project.LateFixed();
    project.Gui();
    project.Gizmo();
    project.Dispose();
    project.Tick();  // after Dispose: nothing
    EXPECT_EQ(*log, (Log{"r.Initialize", "r.Tick", "r.LateTick", "r.FixedTick", "r.LateFixed", "r.GuiRender",
                         "r.GizmoRender", "r.Dispose"}));
}

struct IAppVersionService {
    virtual ~IAppVersionService() = default;
};
// Has all the callback interfaces through Recorder, so only the way it is bound can keep callbacks
// from reaching it.
struct AppVersionStandIn : IAppVersionService, Recorder {
    using Recorder::Recorder;
};

TEST_F(ContextFixture, ObjectBoundToItsInterfaceOnlyGetsNoCallbacks) {
    Install(project, [](DiContainer& c) {
        // NonLazy makes sure the object exists. Otherwise an empty log could simply mean that
        // nobody had created it.
        c.Bind<IAppVersionService>().To<AppVersionStandIn>().AsSingle().WithArguments("version").NonLazy();
    });
    project.Initialize();
    project.Tick();
    project.Dispose();
    // The streamed front() is evaluated only when the check fails, and then the log has at least
    // one line.
    EXPECT_TRUE(log->empty()) << log->front();
}

struct Counted {
    // Counts constructions in the caller's variable, so a test sees whether an object was made
    // without resolving it, which would itself create it.
    explicit Counted(int& count) { ++count; }
};

TEST_F(ContextFixture, NonLazyBindingsAreCreatedWhenTheContainerIsBuilt) {
    int eager = 0;
    int lazy = 0;
    Install(project, [&](DiContainer& c) {
        // The ids keep two bindings of the same type apart, and the two differ otherwise only in
        // NonLazy and in their counter.
        c.Bind<Counted>().WithId("eager").FromMethod([&](DiContainer&) { return std::make_shared<Counted>(eager); }).AsSingle().NonLazy();
        c.Bind<Counted>().WithId("lazy").FromMethod([&](DiContainer&) { return std::make_shared<Counted>(lazy); }).AsSingle();
    });
    // Install alone has to create the eager object; Initialize is not called.
    project.Install();
    EXPECT_EQ(eager, 1);
    EXPECT_EQ(lazy, 0);
}

TEST_F(ContextFixture, DisposeReachesEveryDisposableWhenOneThrows) {
    // Bound after the recorder, so reverse order disposes it first. The recorder's line then
    // proves that disposal went on past the exception.
    struct Throwing : Engine::Rx::IDisposable {
        using Contracts = Engine::Di::Contracts<Engine::Rx::IDisposable>;
        void Dispose() override { throw std::runtime_error("broken"); }
    };
    Install(project, [](DiContainer& c) {
        c.BindInterfacesTo<Recorder>().AsSingle().WithArguments("first");
        c.BindInterfacesTo<Throwing>().AsSingle();
    });
    project.Initialize();
    EXPECT_THROW(project.Dispose(), std::runtime_error);
    EXPECT_EQ(Only("Dispose"), (Log{"first"}));
    // The exception comes out of Dispose, yet the container must have been closed by then.
    EXPECT_TRUE(project.Container().isDisposed());
}

// Records every callback and then fails in it, naming it.
struct Thrower : Recorder {
    using Inject = Engine::Di::Inject<std::shared_ptr<Log>>;
    // Its own Inject hides the one from Recorder and asks for the log alone, because the name and
    // the failure flag are fixed here.
    explicit Thrower(std::shared_ptr<Log> log) : Recorder(std::move(log), "thrower", true) {}
};

// The failing object sits in the middle, so the tests can tell whether the objects on either side
// of it were reached, in forward and in reverse order.
void BindAroundAThrower(DiContainer& c) {
    c.BindInterfacesTo<Recorder>().AsSingle().WithArguments("before");
    c.BindInterfacesTo<Thrower>().AsSingle();
    c.BindInterfacesTo<Recorder>().AsSingle().WithArguments("after");
}

TEST_F(ContextFixture, HandlerIsolatesEachObjectsCallback) {
    struct Case {
        // A pointer to member lets one loop body run every phase of the context.
        void (Context::*call)();
        std::string what;
        Log reached;
    };
    const Case cases[] = {
        {&Context::Initialize, "Initialize", {"before", "thrower", "after"}},
        {&Context::Tick, "Tick", {"before", "thrower", "after"}},
        {&Context::LateTick, "LateTick", {"before", "thrower", "after"}},
        {&Context::FixedTick, "FixedTick", {"before", "thrower", "after"}},
        {&Context::LateFixed, "LateFixed", {"before", "thrower", "after"}},
        {&Context::Gui, "GuiRender", {"before", "thrower", "after"}},
        {&Context::Gizmo, "GizmoRender", {"before", "thrower", "after"}},
        {&Context::Dispose, "Dispose", {"after", "thrower", "before"}},  // in reverse, and nothing is rethrown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> handled;  // outlives the context, whose destructor disposes it
        ProjectContext context;
        // The handler gets an exception_ptr, which has to be rethrown before its message can be
        // read.
        context.SetExceptionHandler([&](std::exception_ptr thrown) {
            try {
                std::rethrow_exception(thrown);
            } catch (const std::exception& e) {
                handled.push_back(e.what());
            }
        });
        Install(context, BindAroundAThrower);
        // The other phases need an initialised context. The thrower fails in this call as well,
        // and the handler takes that error.
        if (c.call != &Context::Initialize) context.Initialize();
        // Drops the lines from Initialize, and those the previous round's context wrote when its
        // destructor disposed it. What is left afterwards belongs to the call under test.
        log->clear();
        handled.clear();
        EXPECT_NO_THROW((context.*c.call)());
        EXPECT_EQ(Only(c.what), c.reached);
        // Exactly one error per phase: the two sound recorders add nothing, and the thrower is
        // reported once.
        EXPECT_EQ(handled, (std::vector<std::string>{"[thrower] " + c.what + " failed"}));
    }
}

TEST_F(ContextFixture, WithoutHandlerAFailingCallbackLeavesAndTheLaterObjectsMissIt) {
    Install(project, BindAroundAThrower);
    EXPECT_THROW(project.Initialize(), std::runtime_error);
    EXPECT_EQ(Only("Initialize"), (Log{"before", "thrower"}));
    // The failed Initialize does not shut the context off. Tick still runs, and again stops at the
    // thrower before it reaches "after".
    EXPECT_THROW(project.Tick(), std::runtime_error);
    EXPECT_EQ(Only("Tick"), (Log{"before", "thrower"}));
}

TEST_F(ContextFixture, SecondInitializeFails) {
    project.Initialize();
    EXPECT_THROW(project.Initialize(), DiException);
}

struct IMatchModeService {
    virtual ~IMatchModeService() = default;
    virtual int CurrentMode() const = 0;
};
struct MatchModeStandIn : IMatchModeService {
    int CurrentMode() const override { return 0; }
};

// Resolves a parent service before it installs and decides its bindings by it.
class ModeInstaller : public Engine::Di::Installer {
protected:
    // Runs before InstallBindings, which dereferences the service without a check. Resolve throws
    // if the parent has no binding for it, so the field is set whenever installation goes on.
    void Inject(DiContainer& c) override { _matchModeService = c.Resolve<IMatchModeService>(); }
    void InstallBindings() override {
        if (_matchModeService->CurrentMode() == 0) Container().Bind<std::string>().FromInstance(std::make_shared<std::string>("test mode"));
    }

private:
    std::shared_ptr<IMatchModeService> _matchModeService;
};

TEST_F(ContextFixture, InstallerIsInjectedBeforeItInstalls) {
    Install(project, [](DiContainer& c) { c.Bind<IMatchModeService>().To<MatchModeStandIn>().AsSingle(); });
    // The scene's installer resolves from the project, so the project's bindings have to be in
    // place first.
    project.Install();
    SceneContext scene(project);
    scene.AddInstaller(std::make_shared<ModeInstaller>());
    scene.Initialize();
    // The string is bound only if the installer had the service and read mode 0 from it, so
    // finding it proves the order of the two steps.
    EXPECT_EQ(*scene.Container().Resolve<std::string>(), "test mode");
}

TEST_F(ContextFixture, SceneCallbacksStayInTheScene) {
    Install(project, [](DiContainer& c) { c.BindInterfacesTo<Recorder>().AsSingle().WithArguments("project"); });
    project.Initialize();
    {
        SceneContext scene(project);
        Install(scene, [](DiContainer& c) { c.BindInterfacesTo<Recorder>().AsSingle().WithArguments("scene"); });
        scene.Initialize();
        scene.Tick();
    }  // the scene ends with its context
    project.Tick();
    // The project's recorder hears nothing from the scene's Initialize or Tick, and it still ticks
    // after the scene has gone.
    EXPECT_EQ(*log, (Log{"project.Initialize", "scene.Initialize", "scene.Tick", "scene.Dispose", "project.Tick"}));
}

struct SignalScore {
    int value = 0;
};

// Subscribes when its scene initialises and keeps the subscription until it is disposed itself,
// which a careless service might forget.
class ScoreListener : public Engine::Di::IInitializable {
public:
    using Contracts = Engine::Di::Contracts<IInitializable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::SignalBus>, std::shared_ptr<Log>>;
    ScoreListener(std::shared_ptr<Engine::Di::SignalBus> bus, std::shared_ptr<Log> log) : bus_(std::move(bus)), log_(std::move(log)) {}
    void Initialize() override {
        // The handler captures this, so it must not run once the listener is gone. Dispose is not
        // among the listener's contracts, which leaves ending the subscription to the scene's
        // container.
        subscription_ = bus_->Subscribe<SignalScore>([this](const SignalScore& s) { log_->push_back("scene heard " + std::to_string(s.value)); });
    }

private:
    std::shared_ptr<Engine::Di::SignalBus> bus_;
    std::shared_ptr<Log> log_;
    Engine::Rx::DisposablePtr subscription_;
};

TEST_F(ContextFixture, SubscriptionsEndWithTheirScenesContainer) {
    // Declared on the project's bus only. The listener subscribes through the scene's bus and
    // still hears what is fired on the project's.
    Install(project, [](DiContainer& c) { c.Bus().DeclareSignal<SignalScore>(); });
    project.Initialize();
    auto scene = std::make_unique<SceneContext>(project);
    Install(*scene, [](DiContainer& c) { c.BindInterfacesTo<ScoreListener>().AsSingle(); });
    scene->Initialize();

    project.Container().Bus().Fire(SignalScore{1});
    // The context object stays alive in its unique_ptr, so the silence after this comes from
    // Dispose and not from the destructor.
    scene->Dispose();
    project.Container().Bus().Fire(SignalScore{2});
    EXPECT_EQ(*log, (Log{"scene heard 1"}));
}

TEST_F(ContextFixture, NoCallbackReachesTheSubscriberOfASceneDisposedDuringTheFire) {
    Install(project, [](DiContainer& c) { c.Bus().DeclareSignal<SignalScore>(); });
    project.Initialize();
    auto scene = std::make_unique<SceneContext>(project);
    // Subscribed before the scene's listener, so it runs first in the same fire.
    auto unload = project.Container().Bus().Subscribe<SignalScore>([&] { scene->Dispose(); });
    Install(*scene, [](DiContainer& c) { c.BindInterfacesTo<ScoreListener>().AsSingle(); });
    // Adds the listener as the second subscriber. Firing then runs the unload handler first, which
    // disposes the scene while the listener is still due in the same fire.
    scene->Initialize();

    project.Container().Bus().Fire(SignalScore{1});
    EXPECT_TRUE(log->empty()) << log->front();
}

}  // namespace
