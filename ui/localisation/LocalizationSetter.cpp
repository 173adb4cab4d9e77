/*
 * Puts localised texts into the widgets that objects list. Initialize collects the fields and
 * fills the static ones at once; Refill repeats that when SignalLanguageChanged fires. A dynamic
 * field waits for its text to change: Apply then takes a pattern such as "{wins,5,}" apart,
 * translates the pieces that are key names and formats them with the text of the field's own key.
 */
#include "ui/localisation/LocalizationSetter.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <stdexcept>
#include <typeinfo>

#include "engine/di/TypeName.h"
#include "ui/localisation/SignalLanguageChanged.h"

namespace Ui::Localisation {

namespace {

bool IsPattern(const std::string& text) { return !text.empty() && text.front() == '{' && text.back() == '}'; }

std::vector<std::string> Parameters(const std::string& pattern) {
  std::vector<std::string> parameters;
  std::string piece;
  // The bounds skip the outer braces; "{wins,5,}" gives "wins" and "5", and the trailing comma
  // adds no empty piece.
  for (std::size_t i = 1; i + 1 < pattern.size(); ++i) {
    if (pattern[i] == ',') {
      if (!piece.empty()) parameters.push_back(std::move(piece));
      piece.clear();
    } else {
      piece.push_back(pattern[i]);
    }
  }
  if (!piece.empty()) parameters.push_back(std::move(piece));
  return parameters;
}

}  // namespace

LocalizationSetter::LocalizationSetter(std::vector<std::shared_ptr<ILocalizable>> localizables,
                                       std::shared_ptr<ILocalizationProvider> provider,
                                       std::shared_ptr<Engine::Di::SignalBus> bus)
    : _localizables(std::move(localizables)), _provider(std::move(provider)), _bus(std::move(bus)) {}

void LocalizationSetter::Initialize() {
  _subscriptions.Add(_bus->Subscribe<SignalLanguageChanged>([this](const SignalLanguageChanged&) { Refill(); }));
  for (const auto& localizable : _localizables) {
    if (!localizable) continue;
    LocalizedFieldList fields;
    localizable->DescribeLocalizedFields(fields);
    const auto& object = *localizable;
    // On a reference to a polymorphic type, typeid gives the concrete class, so the errors below
    // name the object at fault.
    const std::string typeName = Engine::Di::ShortTypeName(Engine::Di::TypeName(typeid(object)));
    for (const LocalizedField& field : fields.Fields()) {
      if (!field.IsText)
        throw std::invalid_argument("Localization attribute can be applied only to UI.Text, localizable: " + typeName);
      if (!field.Widget)
        throw std::invalid_argument("Localization attribute can be applied only to UI.Text and not null, localizable: " +
                                    typeName);
      LocalizedObject localized{field.Widget, field.Attribute};
      // The callback keeps its own copy of the field but also uses this, so the subscription must
      // end with the setter; the destructor sees to that through Dispose.
      if (localized.Attribute.Dynamic)
        _subscriptions.Add(field.Widget->TextChanged().Subscribe([this, localized](const Engine::Rx::Unit&) { Apply(localized); }));
      _localizedObjects.push_back(localized);
      if (!localized.Attribute.Dynamic) Apply(localized);
    }
  }
}

void LocalizationSetter::Apply(const LocalizedObject& localized) const {
  Engine::Ui::Text* text = localized.Text.Get();
  if (!text) return;
  if (!localized.Attribute.Dynamic) {
    text->text(_provider->Get(localized.Attribute.Value));
    return;
  }
  const std::string current = text->text();
  // Writing the result below changes the text again and can lead back here; finished text such as
  // "WINS: 5" is no pattern, so the second pass stops.
  if (!IsPattern(current)) return;
  const std::string format = _provider->Get(localized.Attribute.Value);
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  // In English "wins" is a key and becomes "WINS", while "5" is none and stays as it is, so the
  // format "{0}: {1}" yields "WINS: 5".
  for (const std::string& parameter : Parameters(current))
    arguments.push_back(_provider->Contains(parameter) ? _provider->Get(parameter) : parameter);
  text->text(fmt::vformat(format, arguments));
}

void LocalizationSetter::Refill() const {
  // Dynamic fields are left out because their pattern has already been replaced by finished text;
  // they take the new language with their next pattern.
  for (const LocalizedObject& localized : _localizedObjects)
    if (!localized.Attribute.Dynamic) Apply(localized);
}

}  // namespace Ui::Localisation
