/*
 * Checks how marker interfaces decide whether a system is bound in a match mode, and what binding
 * means for the container. The first half asks Decide about type descriptions alone; the second
 * runs Install on a fresh container and looks at what resolves. Empty marker structs serve the
 * former, real system classes the latter.
 */
#include <gtest/gtest.h>

#include "rules/bootstrap/SystemInstallHelper.h"
#include "engine/ecs/ISystem.h"
#include "rules/systems/ISystemDisposable.h"

namespace {

using Ecs::EMatchMode;
using Info = Ecs::SystemInstallHelper::SystemTypeInfo;

struct Plain {};
struct RegularOnly : Ecs::IRegularModeOnly {};
struct TestOnly : Ecs::ITestScoreScreenModeOnly {};
struct BothMarkers : Ecs::IRegularModeOnly, Ecs::ITestScoreScreenModeOnly {};

TEST(SystemInstallHelper, MarkersDecideByMode) {
  struct Case {
    const char* name;
    Info system;
    EMatchMode mode;
    bool bound;
  };
  const Case cases[] = {
      {"plain in TestScoreScreen", Info::Of<Plain>(), EMatchMode::TestScoreScreen, true},
      {"plain in Tutorial", Info::Of<Plain>(), EMatchMode::Tutorial, true},
      {"regular-only in Regular", Info::Of<RegularOnly>(), EMatchMode::Regular, true},
      {"regular-only in TestScoreScreen", Info::Of<RegularOnly>(), EMatchMode::TestScoreScreen, false},
      {"test-only in TestScoreScreen", Info::Of<TestOnly>(), EMatchMode::TestScoreScreen, true},
      {"test-only in Regular", Info::Of<TestOnly>(), EMatchMode::Regular, false},
      // The regular processor comes first and decides alone.
      {"both in Regular", Info::Of<BothMarkers>(), EMatchMode::Regular, true},
      {"both in TestScoreScreen", Info::Of<BothMarkers>(), EMatchMode::TestScoreScreen, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Ecs::SystemInstallHelper::Decide(c.system, c.mode), c.bound);
  }
}

// Contracts lists the interfaces that Install binds the object under. RegularOnlySystem inherits
// the list and adds a marker, so the two differ in the mode check alone.
class DisposableSystem : public Engine::Ecs::IExecuteSystem, public Ecs::ISystemDisposable {
 public:
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Ecs::ISystemDisposable>;
  void Execute() override {}
  void MakeDispose() override {}
};

class RegularOnlySystem final : public DisposableSystem, public Ecs::IRegularModeOnly {};

TEST(SystemInstallHelper, InstallBindsOneObjectForEveryContractAndItself) {
  Engine::Di::DiContainer container;
  Ecs::SystemInstallHelper::Install<DisposableSystem>(container, EMatchMode::Regular);
  const auto self = container.Resolve<DisposableSystem>();
  // The interfaces are separate base subobjects that may lie at different addresses, so self is
  // cast to the interface first; equal pointers then mean one shared object.
  EXPECT_EQ(container.Resolve<Ecs::ISystemDisposable>().get(), static_cast<Ecs::ISystemDisposable*>(self.get()));
  EXPECT_EQ(container.Resolve<Engine::Ecs::ISystem>().get(), static_cast<Engine::Ecs::ISystem*>(self.get()));
}

TEST(SystemInstallHelper, ExcludedSystemIsNotBoundAndTheChainStartsOverForTheNext) {
  Engine::Di::DiContainer container;
  Ecs::SystemInstallHelper::Install<RegularOnlySystem>(container, EMatchMode::TestScoreScreen);
  // The same type goes in twice, refused first and accepted now. One ISystem at the end shows that
  // the refusal bound nothing and did not carry over to this call.
  Ecs::SystemInstallHelper::Install<RegularOnlySystem>(container, EMatchMode::Regular);
  EXPECT_EQ(container.ResolveAll<Engine::Ecs::ISystem>().size(), 1U);
}

}  // namespace
