#pragma once

#include <string>
#include <vector>

#include "ui/localisation/ELanguage.h"

namespace Ui::Localisation {

// One translation of a key.
struct Value {
  ELanguage Language = ELanguage::English;
  std::string Text;
};

// One localised string: its generated id, the name it is looked up by, and its translations.
class Key {
 public:
  std::string Id;
  std::string Name;
  std::vector<Value> Values;

  // The text in that language, empty when there is none; two texts of one language are a fault
  // of the table and throw.
  [[nodiscard]] std::string Get(ELanguage languageCode) const;
  [[nodiscard]] bool Exists(ELanguage languageCode) const;
  // Replaces that language's text, or appends it.
  void Set(ELanguage eLanguageCode, std::string text);
};

}  // namespace Ui::Localisation
