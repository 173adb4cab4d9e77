#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "ui/localisation/ELanguage.h"

namespace Ui::Localisation {

// Languages whose speakers are served by one substitute.
struct LanguageGroup {
  std::vector<ELanguage> Desire;
  ELanguage Substitution = ELanguage::English;
};

// Which available language serves a device language that the table lacks.
class LanguageGroups {
 public:
  // Ukrainian and Belarusian speakers get Russian, Danish and Dutch speakers German.
  LanguageGroups();
  explicit LanguageGroups(std::vector<LanguageGroup> groups) : _groups(std::move(groups)) {}

  // The member of the same name; a device language with none (generic Chinese among them) is English.
  [[nodiscard]] static ELanguage Convert(Engine::Core::SystemLanguage osLanguage) noexcept;
  // One step: the first group's substitute that names the language, else English.
  [[nodiscard]] ELanguage FindSubstitution(ELanguage desire) const noexcept;
  // Steps until an available language (at most ten), else English.
  [[nodiscard]] ELanguage FindSubstitution(const std::vector<ELanguage>& available, ELanguage desire) const;

  [[nodiscard]] const std::vector<LanguageGroup>& Groups() const noexcept { return _groups; }

 private:
  std::vector<LanguageGroup> _groups;
};

}  // namespace Ui::Localisation
