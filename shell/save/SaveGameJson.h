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
// values after x, y, z (see Engine::Core::VectorJson), which a reader ignores. The readers are
// strict about members and their JSON types and throw with the reason.

[[nodiscard]] nlohmann::ordered_json CardsJson(const std::vector<CardSaveValues>& cards);
[[nodiscard]] std::vector<CardSaveValues> CardsFromJson(const nlohmann::json& list);
[[nodiscard]] std::string WriteCards(const std::vector<CardSaveValues>& cards);
[[nodiscard]] std::vector<CardSaveValues> ReadCards(std::string_view text);

// {"Timer", "BestTimer", "Moves", "BestMoves"}; absent timers and best moves are null.
[[nodiscard]] std::string WriteMovesAndTime(const MovesAndTime& record);
[[nodiscard]] MovesAndTime ReadMovesAndTime(std::string_view text);

// {"wins", "looses"}.
[[nodiscard]] std::string WriteWinLoose(const WinLoose& record);
[[nodiscard]] WinLoose ReadWinLoose(std::string_view text);

}  // namespace Shell::SaveGameJson

namespace Shell {

// {"CardData": [...]}, the form a whole state takes in a local-storage file.
void to_json(nlohmann::ordered_json& json, const CardSaveState& state);
void from_json(const nlohmann::json& json, CardSaveState& state);

}  // namespace Shell
