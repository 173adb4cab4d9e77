#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "rules/cards/CardKey.h"
#include "shell/types/Uid.h"

namespace Shell {

// The saved state of one card, in the saved table and in undo snapshots. Every field is zero or
// false after construction; the callers fill it. HasLastCard is kept for the file's shape only:
// nothing sets or reads it.
struct CardSaveValues {
    Core::Cards::CardKey CardKey{};
    bool HasLastCard = false;
    // The last card of the pile that owns this one.
    Core::Cards::CardKey LastCardInStack{};
    // The pile (stack, foundation, deck or upper deck) that owns the card.
    Utils::Uid Owner{};
    Engine::Core::Vector3 Position{};
    bool IsAvailable = false;
    bool IsFrontUp = false;
    bool IsInUpperDeck = false;
    // The card's place within its pile.
    std::int32_t OrderIndex = 0;
    // The left-hand mode in force when an undo snapshot was taken; the autosave leaves it false.
    bool leftHand = false;

    friend bool operator==(const CardSaveValues&, const CardSaveValues&) = default;
};

// One undo snapshot of the cards. Held by reference: the save service keeps the list it is given
// and hands the same list back; a null list may be stored and reads back as null.
using CardSaveValuesList = std::shared_ptr<std::vector<CardSaveValues>>;

}  // namespace Shell
