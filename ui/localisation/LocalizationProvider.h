/*
 * Answers text requests by joining the shared string table with the language service. The language
 * is read anew at each Get, so this class needs no notice of a language change, but strings handed
 * out earlier stay as they were.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/di/Contracts.h"
#include "ui/localisation/ILocalizationService.h"
#include "ui/localisation/LocalizationData.h"

namespace Ui::Localisation {

// Texts by key name in the current language.
class LocalizationProvider : public ILocalizationProvider {
 public:
  using Contracts = Engine::Di::Contracts<ILocalizationProvider>;
  using Inject = Engine::Di::Inject<std::shared_ptr<LocalizationData>, std::shared_ptr<ILocalizationService>>;

  LocalizationProvider(std::shared_ptr<LocalizationData> data, std::shared_ptr<ILocalizationService> service)
      : _data(std::move(data)), _service(std::move(service)) {}

  [[nodiscard]] std::string Get(const std::string& domainKey) const override;
  // True does not promise that Get succeeds: a name held by two keys throws there.
  [[nodiscard]] bool Contains(const std::string& domainKey) const override { return _data->Contains(domainKey); }

 private:
  std::shared_ptr<LocalizationData> _data;
  std::shared_ptr<ILocalizationService> _service;
};

}  // namespace Ui::Localisation
