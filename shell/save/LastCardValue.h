#pragma once

#include <memory>
#include <vector>

#include "rules/cards/CardKey.h"
#include "shell/types/Uid.h"

namespace Shell {

// A pile's last card in an undo snapshot; never written to a file. Zero or false after construction.
struct LastCardValue {
    // The stack or foundation.
    Utils::Uid uid{};
    bool hasLastCard = false;
    Core::Cards::CardKey lastCard{};

    friend bool operator==(const LastCardValue&, const LastCardValue&) = default;
};

// One undo snapshot of the stacks' or the foundations' last cards, held by reference like
// CardSaveValuesList.
using LastCardValueList = std::shared_ptr<std::vector<LastCardValue>>;

}  // namespace Shell
