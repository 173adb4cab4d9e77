/*
 * Keeps the current language and steps through the table's list. The constructor derives a start
 * language from the device's, and requests by index, next and previous all end in the
 * CurrentLanguage setter, which stores a language from the list and fires SignalLanguageChanged.
 * As the list is never empty and the setter stores only its members, IndexOfCurrent always finds a
 * match.
 */
#include "ui/localisation/LocalizationService.h"

#include <algorithm>
#include <stdexcept>

#include "ui/localisation/SignalLanguageChanged.h"

namespace Ui::Localisation {

// Without groups the default ones apply, and without an engine the device counts as English. The
// groups are only read during construction, so a temporary is enough.
LocalizationService::LocalizationService(std::vector<ELanguage> languages, std::shared_ptr<LanguageGroups> groups,
                                         std::shared_ptr<Engine::Di::SignalBus> bus,
                                         std::shared_ptr<Engine::Core::Engine> engine)
    : LocalizationService(std::move(languages), groups ? *groups : LanguageGroups(), std::move(bus),
                          engine ? engine->application().systemLanguage() : Engine::Core::SystemLanguage::English) {}

LocalizationService::LocalizationService(std::vector<ELanguage> languages, const LanguageGroups& groups,
                                         std::shared_ptr<Engine::Di::SignalBus> bus,
                                         Engine::Core::SystemLanguage systemLanguage)
    : _availableLanguages(std::move(languages)), _bus(std::move(bus)) {
  // The setter's size() - 1 and the modulo by count further down rely on at least one language.
  if (_availableLanguages.empty()) throw std::invalid_argument("[Localization] The string table holds no language");
  CurrentLanguage(groups.FindSubstitution(_availableLanguages, LanguageGroups::Convert(systemLanguage)));
}

void LocalizationService::CurrentLanguage(ELanguage value) {
  auto it = std::find(_availableLanguages.begin(), _availableLanguages.end(), value);
  const auto index = it == _availableLanguages.end() ? _availableLanguages.size() - 1
                                                     : static_cast<std::size_t>(it - _availableLanguages.begin());
  _currentLanguage = _availableLanguages[index];
  // Fires even when the language stays the same, and also for the start choice made in the
  // constructor.
  if (_bus) _bus->Fire(SignalLanguageChanged{});
}

void LocalizationService::SetLanguageByIndex(int languageIndex) {
  if (languageIndex < 0 || static_cast<std::size_t>(languageIndex) >= _availableLanguages.size())
    throw std::out_of_range("[Localization] No language at index " + std::to_string(languageIndex));
  CurrentLanguage(_availableLanguages[static_cast<std::size_t>(languageIndex)]);
}

int LocalizationService::IndexOfCurrent() const {
  auto it = std::find(_availableLanguages.begin(), _availableLanguages.end(), _currentLanguage);
  return static_cast<int>(it - _availableLanguages.begin());
}

void LocalizationService::NextLanguage() {
  const int count = static_cast<int>(_availableLanguages.size());
  // With three languages, index 2 wraps to (2 + 1) % 3 = 0.
  SetLanguageByIndex((IndexOfCurrent() + 1) % count);
}

void LocalizationService::PreviousLanguage() {
  const int count = static_cast<int>(_availableLanguages.size());
  // Adding count keeps the dividend from going negative: from index 0 of three, (0 + 3 - 1) % 3 =
  // 2, whereas -1 % 3 is -1 in C++ and would throw.
  SetLanguageByIndex((IndexOfCurrent() + count - 1) % count);
}

}  // namespace Ui::Localisation
