#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/spades/GameResult.h"
#include "rules/spades/RoundResult.h"

// Editor data assets of the scenarios: result records to show and the spreadsheet tables they
// come from. No code reads them.
namespace Tests::Playable::Game::Score {

struct ScoreScreenDataProvider {
    static constexpr const char* MenuName = "Tests/ScoreScreeDataProvider";
    static constexpr const char* FileName = "ScoreScreeDataProvider";

    std::string SheetName;
    std::shared_ptr<Core::Spades::Score::RoundResult> RoundResult;
    std::shared_ptr<Core::Spades::Score::GameResult> GameResult;
};

}  // namespace Tests::Playable::Game::Score

namespace Tests::Playable::Game::GameCycle {

struct ResultAfterRound {
    std::shared_ptr<Core::Spades::Score::RoundResult> RoundResult;
    std::shared_ptr<Core::Spades::Score::GameResult> GameResult;
};

struct GameCycleDataProvider {
    static constexpr const char* MenuName = "Tests/GameCycleDataProvider";
    static constexpr const char* FileName = "GameCycleDataProvider";

    std::string SpreadsheetDoc;
    std::vector<std::string> SpreadsheetNames;
    std::vector<ResultAfterRound> ResultsAfterRound;
};

}  // namespace Tests::Playable::Game::GameCycle
