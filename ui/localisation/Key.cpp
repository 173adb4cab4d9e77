/*
 * Reads, tests and replaces the translations of one key by scanning its list of values.
 */
#include "ui/localisation/Key.h"

#include <algorithm>
#include <stdexcept>

namespace Ui::Localisation {

std::string Key::Get(ELanguage languageCode) const {
  // The scan runs on after a match so that a second text of the same language is noticed.
  const Value* found = nullptr;
  for (const Value& value : Values) {
    if (value.Language != languageCode) continue;
    if (found)
      throw std::logic_error("[Localization] Key \"" + Name + "\" has more than one " +
                             std::string(ToString(languageCode)) + " text");
    found = &value;
  }
  return found ? found->Text : std::string();
}

// An empty text still counts as existing here, while Get returns an empty string in both cases.
bool Key::Exists(ELanguage languageCode) const {
  return std::any_of(Values.begin(), Values.end(), [&](const Value& v) { return v.Language == languageCode; });
}

void Key::Set(ELanguage eLanguageCode, std::string text) {
  for (Value& value : Values)
    if (value.Language == eLanguageCode) {
      value.Text = std::move(text);
      return;
    }
  Values.push_back(Value{eLanguageCode, std::move(text)});
}

}  // namespace Ui::Localisation
