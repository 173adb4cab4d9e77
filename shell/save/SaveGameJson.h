#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/save/CardSaveState.h"
#include "shell/save/CardSaveValues.h"
#include "shell/save/MovesAndTime.h"
#include "shell/save/WinLoose.h"

namespace Shell::SaveGameJson {

// The saved-game file formats: UTF-8 JSON indented by two spaces, a blank after each colon, keys
// in the records' field order, enumerations as numbers, floats as their shortest exact text.
// "/Cards" is the bare array of the table's cards; a card's Position carries the vector's derived
// values after x, y, z (see Engine::Core::VectorJson), which a reader ignores.
//
// A reader throws with the reason when the text does not parse or its top-level value is of
// the wrong kind. Given a notes list, a member that is missing, of another JSON type or outside
// its range takes its default and is named in the notes (a whole card table still stands or
// falls by the rules' check of it); without one the first such member throws. Ranges: a clock
// within Timer::MaxClockMinutes and 59 seconds (a best time may also be Timer::Max, the no-record
// mark); moves, wins and defeats from 0 to Utils::Count::Max (best moves may also be 2147483647,
// no record). Defaults: no time, the no-record marks for the best records, 0 for the counts, and
// an empty card (which names no card) for a card that isn't an object.

[[nodiscard]] nlohmann::ordered_json CardsJson(const std::vector<CardSaveValues>& cards);
[[nodiscard]] std::vector<CardSaveValues> CardsFromJson(const nlohmann::json& list,
                                                        std::vector<std::string>* notes = nullptr);
[[nodiscard]] std::string WriteCards(const std::vector<CardSaveValues>& cards);
[[nodiscard]] std::vector<CardSaveValues> ReadCards(std::string_view text, std::vector<std::string>* notes = nullptr);

// {"Timer", "BestTimer", "Moves", "BestMoves"}; absent timers and best moves are null.
[[nodiscard]] std::string WriteMovesAndTime(const MovesAndTime& record);
[[nodiscard]] MovesAndTime ReadMovesAndTime(std::string_view text, std::vector<std::string>* notes = nullptr);

// {"wins", "looses"}.
[[nodiscard]] std::string WriteWinLoose(const WinLoose& record);
[[nodiscard]] WinLoose ReadWinLoose(std::string_view text, std::vector<std::string>* notes = nullptr);

}  // namespace Shell::SaveGameJson

namespace Shell {

// {"CardData": [...]}, the form a whole state takes in a local-storage file.
void to_json(nlohmann::ordered_json& json, const CardSaveState& state);
void from_json(const nlohmann::json& json, CardSaveState& state);
void from_json(const nlohmann::json& json, CardSaveState& state, std::vector<std::string>& notes);

}  // namespace Shell
