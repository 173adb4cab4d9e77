/*
 * Checks that objects created through the container get their dependencies before they wake, and
 * that a failed creation leaves nothing behind. A probe component takes a service by injection and
 * notes in Awake whether it was already there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "shell/IInjectable.h"
#include "shell/InstantiateInjected.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace ContainerUtil;
using Engine::Core::SceneObject;
using Engine::Di::DiContainer;

struct Service {};

class Probe final : public Engine::Core::Behaviour, public InjectMethod<Probe, std::shared_ptr<Service>> {
public:
    void Construct(std::shared_ptr<Service> service) { this->service = std::move(service); }
    // Awake runs once the object comes alive, so this flag keeps the order of events and not just
    // the final state.
    void Awake() override { injectedWhenAwake = service != nullptr; }
    [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return std::make_shared<Probe>(); }

    std::shared_ptr<Service> service;
    bool injectedWhenAwake = false;
};

TEST(InstantiateInjected, InjectsTheWholeTreeBeforeItWakes) {
    TestSupport::EngineHarness harness;
    auto& engine = harness.engine();
    engine.templates().Register("Probed", [](SceneObject& root) {
        root.AddComponent<Probe>();
        auto& child = root.world().engine().CreateObject("Child");
        child.transform().SetParent(&root.transform(), false);
        // The inactive child shows that injection also reaches objects that are switched off. Only
        // its service is checked below, not the flag set in Awake.
        child.SetActive(false);
        child.AddComponent<Probe>();
    });
    DiContainer container;
    auto service = std::make_shared<Service>();
    container.Bind<Service>().FromInstance(service);

    // The position given here must end up on the root, which is checked at the end.
    SceneObject& root = InstantiateInjected(engine, container, "Probed", Engine::Core::Vector3(1.0f, 2.0f, 3.0f));

    auto* probe = root.GetComponent<Probe>();
    EXPECT_EQ(probe->service, service);
    EXPECT_TRUE(probe->injectedWhenAwake);
    EXPECT_EQ(root.transform().GetChild(0)->sceneObject().GetComponent<Probe>()->service, service);
    EXPECT_TRUE(Engine::Core::Approximately(root.transform().position(), Engine::Core::Vector3(1.0f, 2.0f, 3.0f)));
}

TEST(NewComponentOnNewObject, FailedInjectionLeavesNoObject) {
    TestSupport::EngineHarness harness;
    // Left empty on purpose: the probe's service cannot be resolved, so injection throws after an
    // object was asked for.
    DiContainer container;
    EXPECT_THROW((void)NewComponentOnNewObject<Probe>(harness.engine(), container, "Orphan"), Engine::Di::DiException);
    // Runs a frame so that a removal put off until then is done before the world is searched by
    // name.
    harness.StepFrames(1);
    const auto& objects = harness.engine().world().objects();
    EXPECT_TRUE(std::none_of(objects.begin(), objects.end(), [](const auto& o) { return o->name() == "Orphan"; }));
}

}  // namespace
