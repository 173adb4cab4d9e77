#pragma once

#include <memory>

#include "ui/localisation/LocalizationData.h"

namespace Ui::Localisation {

// The game's own texts in the languages it ships, for windows that take their words from the
// string table.
class GameTexts {
 public:
  GameTexts() = delete;
  [[nodiscard]] static std::shared_ptr<LocalizationData> Table();
};

}  // namespace Ui::Localisation
