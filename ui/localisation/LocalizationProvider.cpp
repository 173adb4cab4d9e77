/*
 * Finds a key by name in the string table and returns its text in the service's current language.
 */
#include "ui/localisation/LocalizationProvider.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Ui::Localisation {

std::string LocalizationProvider::Get(const std::string& domainKey) const {
  const Key* found = nullptr;
  int matches = 0;
  for (const Key& key : _data->Keys())
    if (key.Name == domainKey) {
      found = &key;
      ++matches;
    }
  // Counting the matches rejects a duplicated name as well as an unknown one.
  if (matches != 1) {
    const std::string message = "[Localization] Can't get translate \"" + domainKey + "\"";
    Engine::Core::Log::Error(message);
    throw std::invalid_argument(message);
  }
  // A key without a text in this language gives an empty string, not an error.
  return found->Get(_service->CurrentLanguage());
}

}  // namespace Ui::Localisation
