#pragma once

#include <vector>

#include "shell/save/CardSaveValues.h"

namespace Shell {

// The whole saved table: one entry per card. Held by std::shared_ptr, so the object the rules
// save is the object the save service hands back until it is removed or replaced.
struct CardSaveState {
    std::vector<CardSaveValues> CardData;
};

}  // namespace Shell
