/*
 * Builds the string table of the game's own texts in English, German and Russian. Table() walks
 * the constant rows, turns each into a Key with three translations and hands the keys, with the
 * language list, to a new LocalizationData, so two calls do not share a table.
 */
#include "ui/localisation/GameTexts.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace Ui::Localisation {

namespace {

struct Row {
  const char* id;
  const char* name;
  const char* english;
  const char* german;
  const char* russian;
};

// Ids and names must stay unique here, because the LocalizationData constructor does not check for
// clashes as its Add does; a repeated name would make LocalizationProvider::Get throw.
constexpr Row kRows[] = {
    {"gtTimeLabel000000000000001", "time", "TIME", "ZEIT", "ВРЕМЯ"},
    {"gtMovesLabel00000000000002", "moves", "MOVES", "ZÜGE", "ХОДЫ"},
    {"gtBestTime0000000000000003", "best_time", "BEST TIME", "BESTZEIT", "ЛУЧШЕЕ ВРЕМЯ"},
    {"gtBestMoves000000000000004", "best_moves", "BEST MOVES", "WENIGSTE ZÜGE", "МЕНЬШЕ ВСЕГО ХОДОВ"},
    {"gtWins00000000000000000005", "wins", "WINS", "SIEGE", "ПОБЕДЫ"},
    {"gtDefeats00000000000000006", "defeats", "DEFEATS", "NIEDERLAGEN", "ПОРАЖЕНИЯ"},
    {"gtNewGameQuestion000000007", "new_game_question", "Start a new game? This one counts as a defeat.",
     "Neues Spiel beginnen? Dieses zählt als Niederlage.", "Начать новую игру? Эта засчитается как поражение."},
    {"gtOrientationQuestion00008", "orientation_question", "Turn the screen? The game in progress is given up.",
     "Bildschirm drehen? Das laufende Spiel wird aufgegeben.", "Повернуть экран? Текущая игра будет прервана."},
    {"gtRateQuestion000000000009", "rate_question", "Do you like the game?", "Gefällt dir das Spiel?",
     "Вам нравится игра?"},
    {"gtScoreLine000000000000010", "score_line", "{0}: {1}", "{0}: {1}", "{0}: {1}"},
};

}  // namespace

std::shared_ptr<LocalizationData> GameTexts::Table() {
  std::vector<Key> keys;
  for (const Row& row : kRows) {
    Key key;
    key.Id = row.id;
    key.Name = row.name;
    key.Values = {{ELanguage::English, row.english}, {ELanguage::German, row.german},
                  {ELanguage::Russian, row.russian}};
    keys.push_back(std::move(key));
  }
  // The order of the languages matters: LocalizationService steps through them in this order and
  // falls back to the last one, here Russian, when asked for a language the table lacks.
  return std::make_shared<LocalizationData>(
      std::vector<ELanguage>{ELanguage::English, ELanguage::German, ELanguage::Russian}, std::move(keys));
}

}  // namespace Ui::Localisation
