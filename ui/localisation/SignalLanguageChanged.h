#pragma once

namespace Ui::Localisation {

// Fired whenever the current language is set, the first time when the service starts.
struct SignalLanguageChanged {};

}  // namespace Ui::Localisation
