#pragma once

#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/di/DiContainer.h"
#include "rules/bootstrap/EMatchMode.h"
#include "rules/bootstrap/IRegularModeOnly.h"
#include "rules/bootstrap/ITestScoreScreenModeOnly.h"
#include "utils/ProcessorChain.h"

namespace Ecs {

// Binds a game system unless its match-mode marker excludes the current mode. The decision is a
// chain of responsibility (the regular-mode marker first, then the test-score-screen marker), so a
// system that carries both is decided by the first. Main thread only: the chain is one static
// whose cursor is reset after every install.
class SystemInstallHelper {
 public:
  // What the chain may know of a system type: with no reflection, the markers are read when the
  // request is made.
  struct SystemTypeInfo {
    std::type_index Type;
    bool IsRegularModeOnly;
    bool IsTestScoreScreenModeOnly;

    template <class T>
    [[nodiscard]] static SystemTypeInfo Of() {
      return SystemTypeInfo{typeid(T), std::is_base_of_v<IRegularModeOnly, T>,
                            std::is_base_of_v<ITestScoreScreenModeOnly, T>};
    }
  };

  struct Request : ::Utils::IRequest {
    SystemTypeInfo SystemType;
    EMatchMode MatchMode;
  };

  struct Response : ::Utils::IResponse {
    bool Bind = true;
  };

  using Chain = ::Utils::ProcessorChain<Request, Response>;

  class RegularProcessor final : public ::Utils::IProcessor<Request, Response> {
   public:
    void DoProcess(const Request& request, Response& response,
                   ::Utils::IProcessorChain<Request, Response>& processorChain) override;
  };

  class TestProcessor final : public ::Utils::IProcessor<Request, Response> {
   public:
    void DoProcess(const Request& request, Response& response,
                   ::Utils::IProcessorChain<Request, Response>& processorChain) override;
  };

  SystemInstallHelper() = delete;

  // True when the chain lets the system be bound in the mode.
  [[nodiscard]] static bool Decide(const SystemTypeInfo& systemType, EMatchMode matchMode);

  // Binds T, when the mode allows it, to every contract it lists and to itself, as one single
  // object.
  template <class T>
  static void Install(Engine::Di::DiContainer& container, EMatchMode matchMode) {
    if (Decide(SystemTypeInfo::Of<T>(), matchMode)) container.BindInterfacesAndSelfTo<T>().AsSingle();
  }

 private:
  static Chain& GetChain();
  static Chain CreateChain();
};

}  // namespace Ecs
