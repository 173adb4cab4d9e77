#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/data/CardVo.h"
#include "shell/data/ICardsBase.h"

namespace Shell {

// The card set, listed in "Cards.json": one face per card, the backs the themes offer and the
// deal and spade-break animator templates. Every texture has the set's one size.
class CardsBase : public ICardsBase {
public:
    static constexpr const char* FileName = "Cards.json";

    CardsBase(std::vector<CardVo> cards, std::vector<TexturePtr> cardBacks, std::string dealCardsPrefab,
              std::string spadeBreakPrefab);
    [[nodiscard]] static std::shared_ptr<CardsBase> Load(const std::filesystem::path& assetsFolder);

    [[nodiscard]] TexturePtr GetCardTexture(Core::Cards::ECardRank rank, Core::Cards::ECardSuit suit) const override;
    [[nodiscard]] const std::vector<TexturePtr>& CardBacks() const override { return cardBacks; }
    [[nodiscard]] int TotalCards() const override { return static_cast<int>(cards.size()); }
    [[nodiscard]] const std::string& DealCardsPrefab() const override { return dealCardsPrefab; }
    [[nodiscard]] const std::string& SpadeBreakPrefab() const override { return spadeBreakPrefab; }

private:
    std::vector<CardVo> cards;
    std::vector<TexturePtr> cardBacks;
    std::string dealCardsPrefab;
    std::string spadeBreakPrefab;
};

}  // namespace Shell
