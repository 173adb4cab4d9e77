#pragma once

#include <string>
#include <vector>

#include "ui/localisation/ELanguage.h"

namespace Ui::Localisation {

// A language's English name and its two-letter code, for language pickers.
struct LanguageName {
  ELanguage Id;
  std::string Name;
  std::string Code;

  // Every language but the two Chinese ones, alphabetically by member.
  [[nodiscard]] static const std::vector<LanguageName>& All();
};

}  // namespace Ui::Localisation
