#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/spades/GameResult.h"
#include "tests/ui/windows/dialogs/DialogsFixture.h"
#include "ui/windows/leftover/LeftoverTemplates.h"
#include "ui/windows/leftover/RulesWindow.h"
#include "ui/windows/leftover/WinnerOrLooserWindow.h"

namespace {

using namespace DialogsTests;
using namespace Ui::Windows;
using Core::Spades::Score::ETotalGameResultType;

struct LeftoverScreensTest : testing::Test, DialogsFixture {
  LeftoverScreensTest() : DialogsFixture(true) {
    LeftoverTemplates::Register(engine);
    Install([this](Engine::Di::DiContainer& c) { LeftoverTemplates::Bind(c, &canvas.transform()); });
    Start();
    Open<Hud>();
    view = Resolve<WinnerOrLooserView>();
  }
  void SetResult(std::optional<ETotalGameResultType> result) {
    auto value = std::make_shared<Core::Spades::Score::GameResult>();
    value->TotalGameResult = result;
    if (contexts->game().hasGameResult()) contexts->game().ReplaceGameResult(value);
    else contexts->game().SetGameResult(value);
  }
  std::shared_ptr<WinnerOrLooserView> view;
};

TEST_F(LeftoverScreensTest, TheBannerFadesInItsSideThenClearsAndGoesBack) {
  EXPECT_FLOAT_EQ(view->TextWinCanvasGroup->alpha(), 0.0f);
  for (auto result : {ETotalGameResultType::PlayerWins, ETotalGameResultType::PlayerLooses}) {
    const bool win = result == ETotalGameResultType::PlayerWins;
    SCOPED_TRACE(win ? "win" : "lose");
    SetResult(result);
    Open<WinnerOrLooserWindow>();
    EXPECT_EQ(Windows(), (std::vector<std::string>{"W1", "WinnerOrLooser"}));
    EXPECT_EQ(view->SkullWin->activeSelf(), win);
    EXPECT_EQ(view->SkullLoose->activeSelf(), !win);
    engine.StepFrames(18);
    EXPECT_FLOAT_EQ((win ? view->TextWinCanvasGroup : view->TextLooseCanvasGroup)->alpha(), 1.0f);
    EXPECT_FLOAT_EQ((win ? view->TextLooseCanvasGroup : view->TextWinCanvasGroup)->alpha(), 0.0f);
    EXPECT_EQ(Windows().size(), 2u) << "the banner holds for two seconds";
    engine.StepFrames(60);  // two seconds at 30 frames a second, and a frame more
    EXPECT_EQ(Windows(), (std::vector<std::string>{"W1"}));
    EXPECT_FALSE(view->SkullWin->activeSelf());
    EXPECT_FALSE(view->SkullLoose->activeSelf());
    EXPECT_FLOAT_EQ(view->TextWinCanvasGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(view->TextLooseCanvasGroup->alpha(), 0.0f);
  }
}

TEST_F(LeftoverScreensTest, ABannerWithoutAResultFails) {
  SetResult(std::nullopt);
  try {
    Open<WinnerOrLooserWindow>();
    FAIL() << "nothing thrown";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "totalGameResult should ne be null");
  }
}

TEST_F(LeftoverScreensTest, TheRulesGoBackOnce) {
  Open<RulesWindow>();
  auto rules = Resolve<RulesView>();
  EXPECT_TRUE(rules->IsShow());
  Tap(rules->ButtonBack);
  Tap(rules->ButtonBack);
  EXPECT_FALSE(rules->IsShow());
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1"}));
}

}  // namespace
