/*
 * Converts the saved table, the score and the win totals between records and JSON text. The
 * writers build ordered_json, which keeps keys in the order they are assigned, so the order of the
 * assignments is the order in the file. The readers parse the text, check the kind of the
 * top-level value, then fetch members through a MemberReader that either notes an unusable member
 * or throws. The conversions of CardSaveState at the end reuse the same card functions, so both
 * forms of a table share one card layout.
 */
#include "shell/save/SaveGameJson.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "engine/core/VectorJson.h"
#include "shell/JsonFields.h"
#include "shell/types/Count.h"

namespace Shell::SaveGameJson {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using namespace JsonFields;

constexpr int Indent = 2;
// The best-moves value that stands for no record yet.
constexpr std::int32_t NoBestMoves = std::numeric_limits<std::int32_t>::max();

ordered_json KeyJson(const Core::Cards::CardKey& key) {
    ordered_json j;
    j["Suit"] = static_cast<std::int32_t>(key.Suit);
    j["Rank"] = static_cast<std::int32_t>(key.Rank);
    return j;
}

// A missing or unusable key object gives the default CardKey. Suit and rank are cast from any
// 32-bit number without a range check here, so a key that was read may name no real card.
Core::Cards::CardKey ReadKey(const json& object, const char* key, MemberReader& reader) {
    const json* j = reader.Object(object, key);
    if (j == nullptr) return {};
    return Core::Cards::CardKey(static_cast<Core::Cards::ECardSuit>(reader.Int32(*j, "Suit", 0)),
                                static_cast<Core::Cards::ECardRank>(reader.Int32(*j, "Rank", 0)));
}

ordered_json TimerJson(const std::shared_ptr<Utils::Timer>& timer) {
    if (!timer) return nullptr;
    ordered_json j;
    j["Minutes"] = timer->Minutes;
    j["Seconds"] = timer->Seconds;
    return j;
}

// Null stays null (no time). A best time may also be the no-record mark, which is its default;
// the current time's default is no time.
std::shared_ptr<Utils::Timer> ReadTimer(const json& object, const char* key, MemberReader& reader, bool best) {
    // Timer::Max() marks a best time without a record, while a null current time means no time
    // yet.
    const auto fallback = [best] { return best ? Utils::Timer::Max() : nullptr; };
    const json* j = reader.Find(object, key);
    if (j == nullptr) return fallback();
    if (j->is_null()) return nullptr;
    if (!j->is_object()) {
        reader.Unusable(fmt::format("\"{}\" must be an object or null, not {}", key, j->type_name()));
        return fallback();
    }
    // A bad Minutes or Seconds reads as 0 and adds a note. Comparing the count before and after
    // catches that, so a text value for Minutes with Seconds 30 gives the fallback and not a
    // made-up 0:30.
    const std::size_t noted = reader.Noted();
    auto timer = std::make_shared<Utils::Timer>(reader.Int32(*j, "Minutes", 0), reader.Int32(*j, "Seconds", 0));
    if (reader.Noted() != noted) return fallback();
    // The no-record mark passes for a best time only; as a current time it is unusable like other
    // values that are no clock.
    if (!timer->IsClock() && !(best && *timer == *Utils::Timer::Max())) {
        reader.Unusable(fmt::format("\"{}\" {} is no clock of 0 to {} minutes and 0 to 59 seconds", key, timer->ToString(),
                                    Utils::Timer::MaxClockMinutes));
        return fallback();
    }
    return timer;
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
        // The double braces matter: a list holding one pair of a string and a value becomes an
        // object with that one member.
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

// A top-level value of the wrong kind throws even with a notes list, since there are no cards to
// keep. Otherwise the result has one card per array entry, in the same order.
std::vector<CardSaveValues> CardsFromJson(const json& list, std::vector<std::string>* notes) {
    if (!list.is_array()) throw std::runtime_error(std::string("the table must be an array, not ") + list.type_name());
    MemberReader reader(notes);
    constexpr float Far = std::numeric_limits<float>::max();
    std::vector<CardSaveValues> cards;
    cards.reserve(list.size());
    for (const json& j : list) {
        CardSaveValues card;
        if (!j.is_object()) {
            reader.Unusable(std::string("a card must be an object, not ") + j.type_name());
            // The empty card keeps the place of the bad entry, so the count and the positions of
            // the other cards stay as in the file.
            cards.push_back(card);
            continue;
        }
        card.CardKey = ReadKey(j, "CardKey", reader);
        card.HasLastCard = reader.Bool(j, "HasLastCard", false);
        card.LastCardInStack = ReadKey(j, "LastCardInStack", reader);
        // Without a usable Owner object the Uid keeps its constructed value; an Owner object with
        // a bad _value gives -1.
        if (const json* owner = reader.Object(j, "Owner")) card.Owner = Utils::Uid(reader.Int32(*owner, "_value", -1));
        if (const json* position = reader.Object(j, "Position")) {
            // The bounds are the largest finite floats, so a number such as 1e39 is out of range.
            // Braces evaluate left to right, so notes come in the order x, y, z.
            card.Position = {reader.Float(*position, "x", 0.0f, -Far, Far), reader.Float(*position, "y", 0.0f, -Far, Far),
                             reader.Float(*position, "z", 0.0f, -Far, Far)};
        }
        card.IsAvailable = reader.Bool(j, "IsAvailable", false);
        card.IsFrontUp = reader.Bool(j, "IsFrontUp", false);
        card.IsInUpperDeck = reader.Bool(j, "IsInUpperDeck", false);
        card.OrderIndex = reader.Int32(j, "OrderIndex", 0);
        card.leftHand = reader.Bool(j, "leftHand", false);
        cards.push_back(card);
    }
    return cards;
}

std::string WriteCards(const std::vector<CardSaveValues>& cards) { return CardsJson(cards).dump(Indent); }

std::vector<CardSaveValues> ReadCards(std::string_view text, std::vector<std::string>* notes) {
    return CardsFromJson(Parse(text), notes);
}

std::string WriteMovesAndTime(const MovesAndTime& record) {
    ordered_json j;
    j["Timer"] = TimerJson(record.Timer);
    j["BestTimer"] = TimerJson(record.BestTimer);
    j["Moves"] = record.Moves;
    // Both branches are made ordered_json because a number and nullptr have no common type for the
    // conditional.
    j["BestMoves"] = record.BestMoves ? ordered_json(*record.BestMoves) : ordered_json(nullptr);
    return j.dump(Indent);
}

MovesAndTime ReadMovesAndTime(std::string_view text, std::vector<std::string>* notes) {
    const json j = Parse(text);
    if (!j.is_object()) throw std::runtime_error(std::string("the score must be an object, not ") + j.type_name());
    MemberReader reader(notes);
    MovesAndTime record;
    record.Timer = ReadTimer(j, "Timer", reader, false);
    record.BestTimer = ReadTimer(j, "BestTimer", reader, true);
    record.Moves = reader.Int32(j, "Moves", 0, 0, Utils::Count::Max);
    // Set before the lookup so that a missing member leaves the no-record mark; an explicit null
    // below empties the value instead.
    record.BestMoves = NoBestMoves;
    // The mark 2147483647 is let through before the range check, which would otherwise note it as
    // unusable. So 120 reads as 120, 2147483647 stays without a note, and -1 is noted and becomes
    // the mark. The comparison is done in 64 bits so that a larger number isn't cut down to the
    // mark.
    if (const json* best = reader.Find(j, "BestMoves")) {
        if (best->is_null()) {
            record.BestMoves = std::nullopt;
        } else if (!(best->is_number_integer() && best->get<std::int64_t>() == NoBestMoves)) {
            record.BestMoves = reader.Int32(j, "BestMoves", NoBestMoves, 0, Utils::Count::Max);
        }
    }
    return record;
}

std::string WriteWinLoose(const WinLoose& record) {
    ordered_json j;
    j["wins"] = record.wins;
    j["looses"] = record.looses;
    return j.dump(Indent);
}

WinLoose ReadWinLoose(std::string_view text, std::vector<std::string>* notes) {
    const json j = Parse(text);
    if (!j.is_object()) throw std::runtime_error(std::string("the totals must be an object, not ") + j.type_name());
    MemberReader reader(notes);
    return WinLoose{reader.Int32(j, "wins", 0, 0, Utils::Count::Max), reader.Int32(j, "looses", 0, 0, Utils::Count::Max)};
}

}  // namespace Shell::SaveGameJson

namespace Shell {

void to_json(nlohmann::ordered_json& json, const CardSaveState& state) {
    json = nlohmann::ordered_json::object();
    json["CardData"] = SaveGameJson::CardsJson(state.CardData);
}

// Passes no notes list, so the first unusable member throws; the overload below collects notes
// instead.
void from_json(const nlohmann::json& json, CardSaveState& state) {
    state.CardData = SaveGameJson::CardsFromJson(JsonFields::Member(json, "CardData"));
}

void from_json(const nlohmann::json& json, CardSaveState& state, std::vector<std::string>& notes) {
    // The assignment happens only after the whole list has been read, so an exception leaves the
    // state's old cards in place.
    state.CardData = SaveGameJson::CardsFromJson(JsonFields::Member(json, "CardData"), &notes);
}

}  // namespace Shell
