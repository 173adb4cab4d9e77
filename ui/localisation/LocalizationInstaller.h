#pragma once

#include <memory>

#include "engine/di/Installer.h"
#include "ui/localisation/LanguageGroups.h"
#include "ui/localisation/LocalizationData.h"

namespace Ui::Localisation {

// The localisation service and text provider over one string table and its language groups.
// Binding LocalizationSetter with the objects to fill is left to whoever uses it.
class LocalizationInstaller : public Engine::Di::Installer {
 public:
  LocalizationInstaller(std::shared_ptr<LocalizationData> data, std::shared_ptr<LanguageGroups> groups)
      : _data(std::move(data)), _groups(std::move(groups)) {}

 protected:
  void InstallBindings() override;

 private:
  std::shared_ptr<LocalizationData> _data;
  std::shared_ptr<LanguageGroups> _groups;
};

}  // namespace Ui::Localisation
