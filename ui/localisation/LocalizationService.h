#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Contracts.h"
#include "engine/di/SignalBus.h"
#include "ui/localisation/ILocalizationService.h"
#include "ui/localisation/LanguageGroups.h"

namespace Ui::Localisation {

// The current language: at start the device's language, or the substitute its group names, among
// the table's languages; afterwards whatever the player picks. A language the table lacks selects
// the last one it has.
class LocalizationService : public ILocalizationService {
 public:
  using Contracts = Engine::Di::Contracts<ILocalizationService>;
  using Inject = Engine::Di::Inject<std::vector<ELanguage>, std::shared_ptr<LanguageGroups>,
                                    std::shared_ptr<Engine::Di::SignalBus>, std::shared_ptr<Engine::Core::Engine>>;

  LocalizationService(std::vector<ELanguage> languages, std::shared_ptr<LanguageGroups> groups,
                      std::shared_ptr<Engine::Di::SignalBus> bus, std::shared_ptr<Engine::Core::Engine> engine);
  LocalizationService(std::vector<ELanguage> languages, const LanguageGroups& groups,
                      std::shared_ptr<Engine::Di::SignalBus> bus, Engine::Core::SystemLanguage systemLanguage);

  [[nodiscard]] const std::vector<ELanguage>& AvailableLanguages() const override { return _availableLanguages; }
  [[nodiscard]] ELanguage CurrentLanguage() const override { return _currentLanguage; }
  void CurrentLanguage(ELanguage value) override;
  void SetLanguageByIndex(int languageIndex) override;
  void NextLanguage() override;
  void PreviousLanguage() override;

 private:
  [[nodiscard]] int IndexOfCurrent() const;

  ELanguage _currentLanguage = ELanguage::English;
  std::vector<ELanguage> _availableLanguages;
  std::shared_ptr<Engine::Di::SignalBus> _bus;
};

}  // namespace Ui::Localisation
