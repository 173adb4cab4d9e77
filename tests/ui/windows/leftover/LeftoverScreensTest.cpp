/*
 * Checks the win and lose banner, the rules window, the gamers panel and the team score. Game data
 * is written to entities in the shared contexts, controllers link views to those entities, and
 * later changes reach a linked view when the matching event system is executed, which the tests do
 * by hand. Because the contexts are global, the common fixture resets them before and after each
 * test. The panel and score fixtures build on it, so their members are created after the scene has
 * started.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/generated/GameEntity.h"
#include "presentation/events/GameEventSystems.h"
#include "rules/spades/GameResult.h"
#include "tests/ui/windows/dialogs/DialogsFixture.h"
#include "ui/windows/leftover/GamersViewController.h"
#include "ui/windows/leftover/InGameResultViewController.h"
#include "ui/windows/leftover/LeftoverTemplates.h"
#include "ui/windows/leftover/RulesWindow.h"
#include "ui/windows/leftover/WinnerOrLooserWindow.h"

namespace {

using namespace DialogsTests;
using namespace Ui::Windows;
using Core::Spades::Score::ETotalGameResultType;

// The linkable views hear of their entities' end through the game's shared contexts, so the
// screens run on those.
struct LeftoverScreensTest : testing::Test, DialogsFixture {
  LeftoverScreensTest() : DialogsFixture(true) {
    // Clears what an earlier test may have left in the shared contexts, before the installers and
    // the scene get to use them.
    Contexts::sharedInstance().Reset();
    // The deleter does nothing because the shared instance is not owned by this pointer and must
    // outlive it.
    contexts = std::shared_ptr<Contexts>(&Contexts::sharedInstance(), [](Contexts*) {});
    LeftoverTemplates::Register(engine);
    Install([this](Engine::Di::DiContainer& c) { LeftoverTemplates::Bind(c, &canvas.transform()); });
    Start();
    // Gives the screens a window to go back to; Windows() lists it as W1.
    Open<Hud>();
    view = Resolve<WinnerOrLooserView>();
  }
  void SetResult(std::optional<ETotalGameResultType> result) {
    auto value = std::make_shared<Core::Spades::Score::GameResult>();
    value->TotalGameResult = result;
    // The component is set the first time and replaced afterwards, so a test can call this
    // repeatedly. An empty result still stores a GameResult, only one without a total, which is
    // not the same as having no result at all.
    if (contexts->game().hasGameResult()) contexts->game().ReplaceGameResult(value);
    else contexts->game().SetGameResult(value);
  }
  ~LeftoverScreensTest() override {
    // The container is disposed while the entities its views may be linked to still exist; only
    // then are the contexts emptied.
    context.Dispose();
    Contexts::sharedInstance().Reset();
  }
  std::shared_ptr<WinnerOrLooserView> view;
};

TEST_F(LeftoverScreensTest, TheBannerFadesInItsSideThenClearsAndGoesBack) {
  EXPECT_FLOAT_EQ(view->TextWinCanvasGroup->alpha(), 0.0f);
  // Both outcomes run on the same view, so the second pass also shows that the first left nothing
  // behind.
  for (auto result : {ETotalGameResultType::PlayerWins, ETotalGameResultType::PlayerLooses}) {
    const bool win = result == ETotalGameResultType::PlayerWins;
    SCOPED_TRACE(win ? "win" : "lose");
    SetResult(result);
    Open<WinnerOrLooserWindow>();
    EXPECT_EQ(Windows(), (std::vector<std::string>{"W1", "WinnerOrLooser"}));
    EXPECT_EQ(view->SkullWin->activeSelf(), win);
    EXPECT_EQ(view->SkullLoose->activeSelf(), !win);
    // At 30 frames a second, 18 frames are 0.6 seconds, by which time the fade is complete. The 60
    // frames stepped below make 78 in all, or 2.6 seconds, which is past the hold.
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
    // The exception must travel out of Open to the caller. The FAIL after it catches the case
    // where the window opens quietly.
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
  // The second tap lands on a window that is already closed and must not take W1 off the stack as
  // well.
  Tap(rules->ButtonBack);
  EXPECT_FALSE(rules->IsShow());
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1"}));
}

using Engine::Core::Color;

GameEntity* Gamer(GameContext& game, std::optional<ETeamType> team, const char* name, std::optional<int> tricks,
                  bool playing) {
  // A missing team, name or trick count leaves that component off the entity, rather than adding
  // an empty one, so tests can see what a badge does without it. Gamers are created before the
  // controller is initialized, which is when they are given their badges.
  GameEntity* gamer = game.CreateEntity();
  gamer->isGamer(true);
  if (team) gamer->AddTeam(*team);
  if (name) gamer->AddName(name);
  if (tricks) gamer->AddHandMade(*tricks);
  gamer->isPlaying(playing);
  return gamer;
}

// What a badge shows: its texts and colours, and which frames and crystals are up.
struct Look {
  std::string name, score;
  Color nameColor, backlight;
  bool frameBlue, frameRed, crystalBlue, crystalRed;
};

// Filled by position, so the order here must follow the fields of Look. Two of the four flags
// swapped would still compile.
Look LookOf(const GamerElement& badge) {
  return {badge.textName->text(),
          badge.textScore->text(),
          badge.textName->color(),
          badge.imageBacklight->color(),
          badge.imageAvatarFrameBlue->activeSelf(),
          badge.imageAvatarFrameRed->activeSelf(),
          badge.imageCrystalBlue->activeSelf(),
          badge.imageCrystalRed->activeSelf()};
}

// Compares field by field, so that a failure names the part of the badge that differs.
void ExpectLook(const GamerElement& badge, const Look& want) {
  const Look got = LookOf(badge);
  EXPECT_EQ(got.name, want.name);
  EXPECT_EQ(got.score, want.score);
  EXPECT_EQ(got.nameColor, want.nameColor);
  EXPECT_EQ(got.backlight, want.backlight);
  EXPECT_EQ(got.frameBlue, want.frameBlue);
  EXPECT_EQ(got.frameRed, want.frameRed);
  EXPECT_EQ(got.crystalBlue, want.crystalBlue);
  EXPECT_EQ(got.crystalRed, want.crystalRed);
}

struct GamersPanelTest : LeftoverScreensTest {
  // The base constructor has already reset the contexts and started the scene, so the event
  // systems below watch the fresh contexts before any gamer exists, and the views can be resolved.
  GameContext& game = Contexts::sharedInstance().game();
  HandMadeEventSystem handMadeEvents{Contexts::sharedInstance()};
  PlayingEventSystem playingEvents{Contexts::sharedInstance()};
  PlayingRemovedEventSystem playingRemovedEvents{Contexts::sharedInstance()};
  NameEventSystem nameEvents{Contexts::sharedInstance()};
  std::shared_ptr<GamersView> panel = Resolve<GamersView>();
  std::shared_ptr<GamersViewController> controller = Resolve<GamersViewController>();

  // Carries pending entity changes to the linked badges. Gaining and losing the playing flag are
  // handled by separate systems, so both must run for a change of turn to show on both badges.
  void Events() {
    handMadeEvents.Execute();
    playingEvents.Execute();
    playingRemovedEvents.Execute();
    nameEvents.Execute();
  }
  GamerElement& Badge(int seat) { return *(*panel->Gamers)[seat]; }
  // The colours the template gave the name and the backlight.
  Color plainName = GamerElement::_redCol, plainBacklight = GamerElement::_redCol;
  // Reads the template's colours before any gamer is linked, since linking a playing gamer
  // recolours its badge. The red given in the initializers is only a placeholder until then.
  void SetUp() override {
    plainName = Badge(0).textName->color();
    plainBacklight = Badge(0).imageBacklight->color();
  }
};

TEST_F(GamersPanelTest, EachGamerGetsTheBadgeOfItsPlaceInTheGroup) {
  EXPECT_EQ(GamerElement::_blueCol, (Color{98 / 255.0f, 94 / 255.0f, 230 / 255.0f, 1.0f}));
  EXPECT_EQ(GamerElement::_redCol, (Color{1, 0, 0, 1}));
  ASSERT_EQ(panel->Gamers->Count(), 4);
  game.CreateEntity()->AddTeam(ETeamType::Blue);  // not a gamer
  // A destroyed gamer takes no seat. If it were counted, Ann would land on badge 1 instead of
  // badge 0.
  Gamer(game, ETeamType::Red, "Gone", 9, true)->isDestroyed(true);
  Gamer(game, ETeamType::Blue, "Ann", 2, true);
  Gamer(game, ETeamType::Red, "Bob", std::nullopt, false);
  Gamer(game, ETeamType::Red, nullptr, 0, true);
  // The cast picks the Initialize that links gamers to badges; the controller has another one
  // through Engine::Di::IInitializable.
  static_cast<Utils::IUiInitializable&>(*controller).Initialize();

  // The frame shows the team at all times, while the team colour and the crystal show only during
  // the gamer's turn. Ann is Blue and playing, so she has all of them; Bob is Red and waiting, so
  // he has the red frame, plain colours and no crystal. His missing trick count reads as (0).
  ExpectLook(Badge(0), {"Ann", "(2)", GamerElement::_blueCol, GamerElement::_blueCol, true, false, true, false});
  ExpectLook(Badge(1), {"Bob", "(0)", plainName, plainBacklight, false, true, false, false});
  // No name: the seat's own caption stays.
  ExpectLook(Badge(2), {"South", "(0)", GamerElement::_redCol, GamerElement::_redCol, false, true, false, true});
  EXPECT_EQ(Badge(3).entity(), nullptr) << "three gamers, four seats";
  EXPECT_EQ(Badge(3).textScore->text(), "(0)");

  // The container's own start links nothing.
  static_cast<Engine::Di::IInitializable&>(*controller).Initialize();
  EXPECT_EQ(Badge(3).entity(), nullptr);
}

TEST_F(GamersPanelTest, ABadgeFollowsTheTurnAndTheTricksButNotANewName) {
  GameEntity* ann = Gamer(game, ETeamType::Blue, "Ann", 1, false);
  GameEntity* bob = Gamer(game, ETeamType::Red, "Bob", 0, true);
  static_cast<Utils::IUiInitializable&>(*controller).Initialize();
  // Delivers what creating the gamers queued up, so the next run carries only the changes made
  // below.
  Events();

  ann->isPlaying(true);
  bob->isPlaying(false);
  ann->ReplaceHandMade(3);
  // The name system runs too, but the badge does not listen for names, so it still reads Ann
  // afterwards.
  ann->ReplaceName("Anna");
  Events();
  ExpectLook(Badge(0), {"Ann", "(3)", GamerElement::_blueCol, GamerElement::_blueCol, true, false, true, false});
  ExpectLook(Badge(1), {"Bob", "(0)", plainName, plainBacklight, false, true, false, false});

  ann->isPlaying(false);
  bob->isPlaying(true);
  bob->ReplaceHandMade(4);
  Events();
  // Losing the turn resets the colours and the crystal but leaves the tricks at (3) and the blue
  // frame up.
  ExpectLook(Badge(0), {"Ann", "(3)", plainName, plainBacklight, true, false, false, false});
  ExpectLook(Badge(1), {"Bob", "(4)", GamerElement::_redCol, GamerElement::_redCol, false, true, false, true});

  // The bidding screens' entry points, which nothing registers, still draw.
  Badge(0).OnName(ann, "Anna");
  // A bid of 5 does not touch the score text, which is still expected to read (3).
  Badge(0).OnBidding(ann, Core::Spades::BiddingValue(5));
  auto face = std::make_shared<Engine::Core::Sprite>("Avatars/Ann", nullptr, 64.0f, 64.0f);
  Badge(0).OnAvatar(ann, face);
  EXPECT_EQ(Badge(0).textName->text(), "Anna");
  EXPECT_EQ(Badge(0).textScore->text(), "(3)");
  EXPECT_EQ(Badge(0).imageAvatar->sprite(), face);
}

TEST_F(GamersPanelTest, UnlinkingTakesTheBadgeOffAndDropsTheEmptyLists) {
  GameEntity* ann = Gamer(game, ETeamType::Blue, "Ann", 1, true);
  static_cast<Utils::IUiInitializable&>(*controller).Initialize();
  EXPECT_TRUE(ann->hasHandMadeListener());
  EXPECT_TRUE(ann->hasPlayingListener());
  EXPECT_TRUE(ann->hasPlayingRemovedListener());
  // No name listener is registered, which is why a replaced name does not reach a linked badge.
  EXPECT_FALSE(ann->hasNameListener());
  Badge(0).Unlink();
  // The badge was the only listener, so each listener component is removed with it instead of
  // staying on as an empty list.
  EXPECT_FALSE(ann->hasHandMadeListener());
  EXPECT_FALSE(ann->hasPlayingListener());
  EXPECT_FALSE(ann->hasPlayingRemovedListener());
  ann->ReplaceHandMade(6);
  ann->isPlaying(false);
  // Nobody listens any more, so the badge keeps (1) and its playing look although the entity now
  // has 6 tricks and is not playing.
  Events();
  // Resetting a badge leaves it as it was.
  ExpectLook(Badge(0), {"Ann", "(1)", GamerElement::_blueCol, GamerElement::_blueCol, true, false, true, false});
}

TEST_F(GamersPanelTest, TheBannerShowsWithThePanelAndHidesWhenItGoesOrTheSceneEnds) {
  controller->SetState({true, true, 0});
  controller->ProcessState();
  EXPECT_TRUE(panel->IsShow());
  controller->SetState({false, false, 0});
  controller->ProcessState();
  EXPECT_FALSE(panel->IsShow());
  // Ending the scene hides the banner again even though the panel has already hidden it, hence the
  // second Banner Hide in the log.
  context.Dispose();
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Banner Show", "Banner Hide", "Banner Hide"}));
}

struct TeamScoreTest : LeftoverScreensTest {
  GameResultEventSystem resultEvents{Contexts::sharedInstance()};
  std::shared_ptr<InGameResultView> score = Resolve<InGameResultView>();

  // Takes points and then bags for the player's team, followed by the same pair for the other
  // team. TotalGameResult is left unset.
  static std::shared_ptr<Core::Spades::Score::GameResult> Result(int points1, int bags1, int points2, int bags2) {
    auto result = std::make_shared<Core::Spades::Score::GameResult>();
    result->FriendlyTeamGameTotalScore = std::make_shared<Core::Spades::Score::TeamGameTotalScore>();
    result->FriendlyTeamGameTotalScore->GamePoints = points1;
    result->FriendlyTeamGameTotalScore->GameBags = bags1;
    result->OppositeTeamGameTotalScore = std::make_shared<Core::Spades::Score::TeamGameTotalScore>();
    result->OppositeTeamGameTotalScore->GamePoints = points2;
    result->OppositeTeamGameTotalScore->GameBags = bags2;
    return result;
  }
  // Listed in the same order as the arguments of Result, so Result(120, 3, -40, 11) should read
  // back as 120, 3, -40, 11.
  std::vector<std::string> Texts() {
    return {score->textPointsTeam1->text(), score->textBagsTeam1->text(), score->textPointsTeam2->text(),
            score->textBagsTeam2->text()};
  }
};

TEST_F(TeamScoreTest, ShowsBothTeamsFromTheGameResultAndFollowsIt) {
  Resolve<InGameResultViewController>()->Initialize();  // no result yet: nothing linked
  EXPECT_EQ(score->entity(), nullptr);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"0", "0", "0", "0"}));

  contexts->game().SetGameResult(Result(120, 3, -40, 11));
  // The first call found no result and linked nothing, so the controller has to be initialized
  // again now that the entity exists. This call also draws the texts without any event system
  // running.
  Resolve<InGameResultViewController>()->Initialize();
  EXPECT_EQ(score->entity(), contexts->game().gameResultEntity());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"120", "3", "-40", "11"}));

  contexts->game().ReplaceGameResult(Result(250, 0, 61, 7));
  // The view is already linked, so running the event system is enough and no further Initialize is
  // needed.
  resultEvents.Execute();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"250", "0", "61", "7"}));

  // A result without the other team's totals changes only the player's team.
  auto partial = Result(300, 1, 0, 0);
  // Dropping the pointer also drops the two zeros passed above, so 61 and 7 from the previous
  // result must remain on screen.
  partial->OppositeTeamGameTotalScore = nullptr;
  contexts->game().ReplaceGameResult(partial);
  resultEvents.Execute();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"300", "1", "61", "7"}));

  score->Unlink();
  // The view was the only listener, so the listener component must go with it.
  EXPECT_FALSE(contexts->game().gameResultEntity()->hasGameResultListener());
}

}  // namespace
