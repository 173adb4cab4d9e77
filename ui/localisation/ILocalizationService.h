#pragma once

#include <string>
#include <vector>

#include "ui/localisation/ELanguage.h"

namespace Ui::Localisation {

class ILocalizationService {
 public:
  virtual ~ILocalizationService() = default;
  [[nodiscard]] virtual const std::vector<ELanguage>& AvailableLanguages() const = 0;
  [[nodiscard]] virtual ELanguage CurrentLanguage() const = 0;
  virtual void CurrentLanguage(ELanguage value) = 0;
  virtual void SetLanguageByIndex(int languageIndex) = 0;
  virtual void NextLanguage() = 0;
  virtual void PreviousLanguage() = 0;
};

class ILocalizationProvider {
 public:
  virtual ~ILocalizationProvider() = default;
  // The key's text in the current language; an unknown key is logged and throws.
  [[nodiscard]] virtual std::string Get(const std::string& domainKey) const = 0;
  [[nodiscard]] virtual bool Contains(const std::string& domainKey) const = 0;
};

}  // namespace Ui::Localisation
