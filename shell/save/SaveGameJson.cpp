#include "shell/save/SaveGameJson.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/core/VectorJson.h"
#include "shell/JsonFields.h"

namespace Shell::SaveGameJson {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using namespace JsonFields;

constexpr int Indent = 2;

ordered_json KeyJson(const Core::Cards::CardKey& key) {
    ordered_json j;
    j["Suit"] = static_cast<std::int32_t>(key.Suit);
    j["Rank"] = static_cast<std::int32_t>(key.Rank);
    return j;
}

Core::Cards::CardKey ReadKey(const json& object, const char* key) {
    const json& j = ObjectMember(object, key);
    return Core::Cards::CardKey(static_cast<Core::Cards::ECardSuit>(Int32Member(j, "Suit")),
                                static_cast<Core::Cards::ECardRank>(Int32Member(j, "Rank")));
}

ordered_json TimerJson(const std::shared_ptr<Utils::Timer>& timer) {
    if (!timer) return nullptr;
    ordered_json j;
    j["Minutes"] = timer->Minutes;
    j["Seconds"] = timer->Seconds;
    return j;
}

std::shared_ptr<Utils::Timer> ReadTimer(const json& object, const char* key) {
    const json& j = Member(object, key);
    if (j.is_null()) return nullptr;
    if (!j.is_object()) throw std::runtime_error(std::string("\"") + key + "\" must be an object or null");
    return std::make_shared<Utils::Timer>(Int32Member(j, "Minutes"), Int32Member(j, "Seconds"));
}

json Parse(std::string_view text) { return json::parse(text.begin(), text.end()); }

}  // namespace

ordered_json CardsJson(const std::vector<CardSaveValues>& cards) {
    ordered_json list = ordered_json::array();
    for (const CardSaveValues& card : cards) {
        ordered_json j;
        j["CardKey"] = KeyJson(card.CardKey);
        j["HasLastCard"] = card.HasLastCard;
        j["LastCardInStack"] = KeyJson(card.LastCardInStack);
        j["Owner"] = ordered_json{{"_value", card.Owner._value}};
        j["Position"] = Engine::Core::VectorJson(card.Position);
        j["IsAvailable"] = card.IsAvailable;
        j["IsFrontUp"] = card.IsFrontUp;
        j["IsInUpperDeck"] = card.IsInUpperDeck;
        j["OrderIndex"] = card.OrderIndex;
        j["leftHand"] = card.leftHand;
        list.push_back(std::move(j));
    }
    return list;
}

std::vector<CardSaveValues> CardsFromJson(const json& list) {
    if (!list.is_array()) throw std::runtime_error(std::string("the table must be an array, not ") + list.type_name());
    std::vector<CardSaveValues> cards;
    cards.reserve(list.size());
    for (const json& j : list) {
        CardSaveValues card;
        card.CardKey = ReadKey(j, "CardKey");
        card.HasLastCard = BoolMember(j, "HasLastCard");
        card.LastCardInStack = ReadKey(j, "LastCardInStack");
        card.Owner = Utils::Uid(Int32Member(ObjectMember(j, "Owner"), "_value"));
        const json& position = ObjectMember(j, "Position");
        card.Position = {FloatMember(position, "x"), FloatMember(position, "y"), FloatMember(position, "z")};
        card.IsAvailable = BoolMember(j, "IsAvailable");
        card.IsFrontUp = BoolMember(j, "IsFrontUp");
        card.IsInUpperDeck = BoolMember(j, "IsInUpperDeck");
        card.OrderIndex = Int32Member(j, "OrderIndex");
        card.leftHand = BoolMember(j, "leftHand");
        cards.push_back(card);
    }
    return cards;
}

std::string WriteCards(const std::vector<CardSaveValues>& cards) { return CardsJson(cards).dump(Indent); }

std::vector<CardSaveValues> ReadCards(std::string_view text) { return CardsFromJson(Parse(text)); }

std::string WriteMovesAndTime(const MovesAndTime& record) {
    ordered_json j;
    j["Timer"] = TimerJson(record.Timer);
    j["BestTimer"] = TimerJson(record.BestTimer);
    j["Moves"] = record.Moves;
    j["BestMoves"] = record.BestMoves ? ordered_json(*record.BestMoves) : ordered_json(nullptr);
    return j.dump(Indent);
}

MovesAndTime ReadMovesAndTime(std::string_view text) {
    const json j = Parse(text);
    MovesAndTime record;
    record.Timer = ReadTimer(j, "Timer");
    record.BestTimer = ReadTimer(j, "BestTimer");
    record.Moves = Int32Member(j, "Moves");
    record.BestMoves = NullableInt32Member(j, "BestMoves");
    return record;
}

std::string WriteWinLoose(const WinLoose& record) {
    ordered_json j;
    j["wins"] = record.wins;
    j["looses"] = record.looses;
    return j.dump(Indent);
}

WinLoose ReadWinLoose(std::string_view text) {
    const json j = Parse(text);
    return WinLoose{Int32Member(j, "wins"), Int32Member(j, "looses")};
}

}  // namespace Shell::SaveGameJson

namespace Shell {

void to_json(nlohmann::ordered_json& json, const CardSaveState& state) {
    json = nlohmann::ordered_json::object();
    json["CardData"] = SaveGameJson::CardsJson(state.CardData);
}

void from_json(const nlohmann::json& json, CardSaveState& state) {
    state.CardData = SaveGameJson::CardsFromJson(JsonFields::Member(json, "CardData"));
}

}  // namespace Shell
