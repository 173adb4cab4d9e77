#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/Disposable.h"
#include "ui/localisation/ILocalizable.h"
#include "ui/localisation/ILocalizationService.h"

namespace Ui::Localisation {

// Fills the marked text fields of the registered objects and refills the static ones when the
// language changes; a dynamic field is filled again whenever its text becomes a new pattern.
class LocalizationSetter : public Engine::Di::IInitializable, public Engine::Rx::IDisposable {
 public:
  using Contracts = Engine::Di::Contracts<Engine::Di::IInitializable, Engine::Rx::IDisposable>;
  using Inject = Engine::Di::Inject<std::vector<std::shared_ptr<ILocalizable>>, std::shared_ptr<ILocalizationProvider>,
                                    std::shared_ptr<Engine::Di::SignalBus>>;

  struct LocalizedObject {
    Engine::Core::Handle<Engine::Ui::Text> Text;
    LocalizationAttribute Attribute;
  };

  LocalizationSetter(std::vector<std::shared_ptr<ILocalizable>> localizables,
                     std::shared_ptr<ILocalizationProvider> provider, std::shared_ptr<Engine::Di::SignalBus> bus);
  ~LocalizationSetter() override { Dispose(); }

  void Initialize() override;
  void Dispose() override { _subscriptions.Dispose(); }

  // "{a,b,}" for the arguments a and b: the text a dynamic field is set to.
  template <class... TArgs>
  [[nodiscard]] static std::string CreateLocalizationPattern(const TArgs&... args) {
    std::ostringstream pattern;
    pattern << "{";
    ((pattern << args << ","), ...);
    pattern << "}";
    return pattern.str();
  }

 private:
  void Apply(const LocalizedObject& localized) const;
  void Refill() const;

  std::vector<std::shared_ptr<ILocalizable>> _localizables;
  std::shared_ptr<ILocalizationProvider> _provider;
  std::shared_ptr<Engine::Di::SignalBus> _bus;
  std::vector<LocalizedObject> _localizedObjects;
  Engine::Rx::CompositeDisposable _subscriptions;
};

}  // namespace Ui::Localisation
