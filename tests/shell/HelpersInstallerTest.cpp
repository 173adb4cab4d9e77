/*
 * Steps an engine frame by frame and reads from a log when the helper behaviours call their
 * drawers. HelpersScene wires the GUI and gizmo renderers through a project context, while
 * LateFixedScene binds a manager in a plain container and adds a probe that marks the fixed steps.
 * The tests fix the order of calls within a frame and what disabling a behaviour does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "shell/GizmoRenderer.h"
#include "shell/GuiRenderer.h"
#include "shell/HelpersInstaller.h"
#include "shell/InstantiateInjected.h"
#include "shell/LateFixedUpdate.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace ContainerUtil;
using Engine::Di::DiContainer;
using Log = std::vector<std::string>;

// One object behind three interfaces, each call leaving its own word in the log. The log is held
// by reference and must outlive the drawer.
struct Drawer : IGuiRenderable, IGizmoRenderable, ILateFixed {
    explicit Drawer(Log& l) : log(l) {}
    void GuiRender() override { log.push_back("gui"); }
    void GizmoRender() override { log.push_back("gizmo"); }
    void LateFixed() override { log.push_back("late"); }
    Log& log;
};

class BindDrawer final : public Engine::Di::Installer {
public:
    explicit BindDrawer(std::shared_ptr<Drawer> drawer) : drawer_(std::move(drawer)) {}
    // Both interfaces lead to the same instance, so GUI and gizmo calls end up in one log in the
    // order they happen.
    void InstallBindings() override { Container().Bind<IGuiRenderable, IGizmoRenderable>().FromInstance(drawer_); }

private:
    std::shared_ptr<Drawer> drawer_;
};

// A context the engine does not drive: only the installer's behaviours call the drawers.
struct HelpersScene {
    // Members are destroyed in reverse order: the context with its drawer goes first, then the log
    // it writes to, and the engine last.
    TestSupport::EngineHarness harness;
    Log log;
    Engine::Di::ProjectContext context;

    HelpersScene() {
        context.AddInstaller(std::make_shared<BindDrawer>(std::make_shared<Drawer>(log)));
        context.AddInstaller(std::make_shared<HelpersInstaller>(harness.engine()));
        context.Initialize();
    }
};

TEST(HelpersInstaller, DrawsTheGuiThenTheGizmosOnceAFrame) {
    HelpersScene scene;
    scene.harness.StepFrames(2);
    EXPECT_EQ(scene.log, (Log{"gui", "gizmo", "gui", "gizmo"}));
    for (const char* name : {"GuiRenderer", "GizmoRenderer"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(scene.harness.engine().Find(name), nullptr);
    }
}

TEST(GizmoRenderer, DrawsOnlyWhileEnabled) {
    HelpersScene scene;
    auto gizmoRenderer = scene.context.Container().Resolve<GizmoRenderer>();
    // Switched off for the first frame only, so that frame logs just "gui" and the second logs
    // both.
    gizmoRenderer->enabled(false);
    scene.harness.StepFrames(1);
    gizmoRenderer->enabled(true);
    scene.harness.StepFrames(1);
    EXPECT_EQ(scene.log, (Log{"gui", "gui", "gizmo"}));
}

// Marks each fixed step in the log, which makes it visible whether a late call comes before or
// after it.
class FixedProbe final : public Engine::Core::Behaviour {
public:
    explicit FixedProbe(Log& log) : log_(log) {}
    void FixedUpdate() override { log_.push_back("fixed"); }
    [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return nullptr; }

private:
    Log& log_;
};

// Two fixed steps a frame, in binary-exact times.
struct LateFixedScene {
    TestSupport::EngineHarness harness;
    Log log;
    DiContainer container;
    std::shared_ptr<LateFixedUpdate> lateFixedUpdate;

    LateFixedScene() {
        harness.engine().time().fixedDeltaTime(0.125f);
        container.Bind<ILateFixed>().FromInstance(std::make_shared<Drawer>(log));
        container.Bind<LateFixedManager>().AsSingle();
        harness.engine().CreateObject("probe").AddComponent<FixedProbe>(log);
        // Created last, because injecting the component needs the manager, and the manager needs
        // its drawer, to be bound already.
        lateFixedUpdate = NewComponentOnNewObject<LateFixedUpdate>(harness.engine(), container, "LateFixedUpdate");
    }
    // A frame of 0.25 holds exactly two fixed steps of 0.125, with no remainder carried into the
    // next frame.
    void Frame() { harness.Step(0.25f); }
};

TEST(LateFixedUpdate, CallsTheManagerAfterEachFixedStepFromTheFrameAfterItStarts) {
    LateFixedScene scene;
    scene.Frame();
    // The first frame logs neither word; the second gives two full pairs, each late call directly
    // after its fixed step.
    EXPECT_EQ(scene.log, Log{});
    scene.Frame();
    EXPECT_EQ(scene.log, (Log{"fixed", "late", "fixed", "late"}));
}

TEST(LateFixedUpdate, KeepsCallingWhileDisabled) {
    LateFixedScene scene;
    scene.Frame();
    // Disabled after the first frame, before any late call was made, and the second frame must
    // still log both of them.
    scene.lateFixedUpdate->enabled(false);
    scene.Frame();
    EXPECT_EQ(scene.log, (Log{"fixed", "late", "fixed", "late"}));
}

}  // namespace
