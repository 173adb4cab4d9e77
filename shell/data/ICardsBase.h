#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Texture.h"
#include "rules/cards/ECardRank.h"
#include "rules/cards/ECardSuit.h"

namespace Shell {

// The card set: faces, backs and the two animator templates. Textures are named; the display
// draws the pictures behind the names.
class ICardsBase {
public:
    using TexturePtr = std::shared_ptr<const Engine::Core::Texture>;

    virtual ~ICardsBase() = default;

    // The face of the first listed card of that rank and suit; throws std::invalid_argument
    // "[CardPrefabsBase] No texture for card,  rank: Q, suit: Hearts" when none is listed.
    [[nodiscard]] virtual TexturePtr GetCardTexture(Core::Cards::ECardRank rank, Core::Cards::ECardSuit suit) const = 0;
    // Indexed with PlayerSettings::CardBackTextureIndex; the same list at every call.
    [[nodiscard]] virtual const std::vector<TexturePtr>& CardBacks() const = 0;
    // The number of listed faces: 52 in the game.
    [[nodiscard]] virtual int TotalCards() const = 0;
    // Engine template names.
    [[nodiscard]] virtual const std::string& DealCardsPrefab() const = 0;
    [[nodiscard]] virtual const std::string& SpadeBreakPrefab() const = 0;
};

}  // namespace Shell
