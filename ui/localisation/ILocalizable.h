#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Ui::Localisation {

// Marks a text field to be filled from the key `Value`. A dynamic field holds a pattern made by
// LocalizationSetter::CreateLocalizationPattern and is refilled whenever its text changes.
struct LocalizationAttribute {
  std::string Value;
  bool Dynamic = false;
};

// One marked field as an object lists it: the widget when the field is a text widget.
struct LocalizedField {
  bool IsText = false;
  Engine::Core::Handle<Engine::Ui::Text> Widget;
  LocalizationAttribute Attribute;
};

// What a localisable object lists of its marked fields (there is no reflection to find them).
class LocalizedFieldList {
 public:
  template <class T>
  LocalizedFieldList& Add(const T& field, LocalizationAttribute attribute) {
    LocalizedField entry;
    entry.Attribute = std::move(attribute);
    if constexpr (std::is_convertible_v<const T&, Engine::Core::Handle<Engine::Ui::Text>>) {
      entry.IsText = true;
      entry.Widget = field;
    }
    fields_.push_back(std::move(entry));
    return *this;
  }
  [[nodiscard]] const std::vector<LocalizedField>& Fields() const noexcept { return fields_; }

 private:
  std::vector<LocalizedField> fields_;
};

// An object whose marked text fields the localisation setter fills.
class ILocalizable {
 public:
  virtual ~ILocalizable() = default;
  virtual void DescribeLocalizedFields(LocalizedFieldList& fields) = 0;
};

}  // namespace Ui::Localisation
