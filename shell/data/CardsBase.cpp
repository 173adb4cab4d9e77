/*
 * Loads the card set from its JSON file and finds a card's face by rank and suit. Load gives every
 * face and back the one size read at the top of the file's object, then hands the finished lists
 * to the constructor. Lookups search the list of faces, and a failed one names the card in
 * readable words through the NameOf helpers.
 */
#include "shell/data/CardsBase.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "shell/JsonFields.h"
#include "shell/data/AssetFile.h"

namespace Shell {

namespace {

using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;

// The members' own names, as the error text shows them; a value outside the enumeration shows
// as its number.
std::string NameOf(ECardRank rank) {
    // Ranks count from 2, so the index is the rank less 2: rank 12 gives entry 10, "Q", and rank
    // 14 gives the last entry, "A". The order here must follow the enumeration's values.
    static constexpr std::array<const char*, 13> Names = {"Two",   "Three", "Four", "Five", "Six", "Seven", "Eight",
                                                          "Nine",  "Ten",   "J",    "Q",    "K",   "A"};
    const auto number = static_cast<std::int32_t>(rank);
    if (number >= 2 && number <= 14) return Names[static_cast<std::size_t>(number - 2)];
    return std::to_string(number);
}

std::string NameOf(ECardSuit suit) {
    // Suits count from 0 and index the list directly: suit 2 gives "Hearts".
    static constexpr std::array<const char*, 4> Names = {"Clubs", "Diamonds", "Hearts", "Spades"};
    const auto number = static_cast<std::int32_t>(suit);
    if (number >= 0 && number <= 3) return Names[static_cast<std::size_t>(number)];
    return std::to_string(number);
}

}  // namespace

CardsBase::CardsBase(std::vector<CardVo> cards, std::vector<TexturePtr> cardBacks, std::string dealCardsPrefab,
                     std::string spadeBreakPrefab)
    : cards(std::move(cards)),
      cardBacks(std::move(cardBacks)),
      dealCardsPrefab(std::move(dealCardsPrefab)),
      spadeBreakPrefab(std::move(spadeBreakPrefab)) {}

std::shared_ptr<CardsBase> CardsBase::Load(const std::filesystem::path& assetsFolder) {
    return AssetFile::Parse(assetsFolder / FileName, [](const nlohmann::json& j) {
        using namespace JsonFields;
        const std::int32_t width = Int32Member(j, "textureWidth");
        const std::int32_t height = Int32Member(j, "textureHeight");
        // Takes the JSON value that holds the name, not the name itself, so a value that is not
        // text fails here with the member called "texture".
        const auto texture = [&](const nlohmann::json& name) {
            return std::make_shared<const Engine::Core::Texture>(AssetFile::TextOf(name, "texture"), width, height);
        };
        std::vector<CardVo> cards;
        // Rank and Suit are stored as numbers and cast straight to the enumerations, so changing
        // the enumerations' values changes what the file means. The list keeps the file's order,
        // which decides between duplicates.
        for (const nlohmann::json& entry : AssetFile::ListMember(j, "cards"))
            cards.push_back(CardVo{static_cast<ECardRank>(Int32Member(entry, "Rank")),
                                   static_cast<ECardSuit>(Int32Member(entry, "Suit")),
                                   texture(Member(entry, "FrontTexture"))});
        std::vector<TexturePtr> backs;
        // A back is a plain name in the list, while a face is an object with its name under
        // "FrontTexture". The position in the file becomes the back's index, so reordering the
        // list changes which back a stored index selects.
        for (const nlohmann::json& entry : AssetFile::ListMember(j, "cardBacks")) backs.push_back(texture(entry));
        return std::make_shared<CardsBase>(std::move(cards), std::move(backs),
                                           AssetFile::TextOf(Member(j, "dealCardsPrefab"), "dealCardsPrefab"),
                                           AssetFile::TextOf(Member(j, "spadeBreakPrefab"), "spadeBreakPrefab"));
    });
}

CardsBase::TexturePtr CardsBase::GetCardTexture(ECardRank rank, ECardSuit suit) const {
    for (const CardVo& card : cards)
        if (card.Rank == rank && card.Suit == suit) return card.FrontTexture;
    throw std::invalid_argument(
        fmt::format("[CardPrefabsBase] No texture for card,  rank: {}, suit: {}", NameOf(rank), NameOf(suit)));
}

}  // namespace Shell
