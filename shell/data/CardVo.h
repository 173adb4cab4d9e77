#pragma once

#include <memory>

#include "engine/core/Texture.h"
#include "rules/cards/ECardRank.h"
#include "rules/cards/ECardSuit.h"

namespace Shell {

// One card face of the card set.
struct CardVo {
    Core::Cards::ECardRank Rank{};
    Core::Cards::ECardSuit Suit{};
    std::shared_ptr<const Engine::Core::Texture> FrontTexture;
};

}  // namespace Shell
