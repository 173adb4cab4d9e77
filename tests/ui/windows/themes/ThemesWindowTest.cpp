/*
 * Checks the themes window, where one pager picks the card backs and another the table, in both
 * orientations. The fixture prepares saved indices and game entities with matching textures, so a
 * swipe can be followed from the pager's page to the settings and on to the texture of each entity
 * concerned. The two kinds must not affect each other, and destroyed cards must keep their old
 * texture. The banner is hidden while the window is open and comes back when it closes.
 */
#include <gtest/gtest.h>

#include "shell/data/TableForegroundBase.h"
#include "tests/ui/windows/dialogs/DialogsFixture.h"
#include "ui/windows/themes/ThemesTemplates.h"
#include "ui/windows/themes/ThemesWindow.h"

namespace {

using namespace DialogsTests;
using namespace Ui::Windows;
using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;

// Three sprites give the table pager three pages, so the valid indices run from 0 to 2. Each
// sprite gets a texture of its own.
std::shared_ptr<Shell::TableForegroundBase> ThreeTables() {
  Shell::TableForegroundBase::SpriteList sprites;
  for (const char* name : {"Green", "Blue", "Red"})
    sprites.push_back(std::make_shared<Engine::Core::Sprite>(name, std::make_shared<Engine::Core::Texture>(name, 1920, 1080), 1920.0f, 1080.0f));
  return std::make_shared<Shell::TableForegroundBase>(std::move(sprites));
}

struct ThemesWindowTest : testing::TestWithParam<bool>, DialogsFixture {
  ThemesWindowTest() : DialogsFixture(GetParam()) {
    // The saved indices are in place before Start and agree with the textures given to the
    // entities below. They differ from each other, 2 for cards and 1 for the table, so a pager
    // that read the wrong one would open on the wrong page.
    settings->settings->CardBackTextureIndex = 2;
    settings->settings->TableForegroundIndex = 1;
    ThemesTemplates::Register(engine);
    Install([this](Engine::Di::DiContainer& c) {
      c.Bind<Shell::ICardsBase>().FromInstance(std::make_shared<NamedCardBacks>(std::vector<std::string>{"Back0", "Back1", "Back2"}));
      c.Bind<Shell::ITableForegroundBase>().FromInstance(ThreeTables());
      ThemesTemplates::Bind(c, &canvas.transform());
    });
    auto& game = contexts->game();
    for (ECardRank rank : {ECardRank::A, ECardRank::K, ECardRank::Q}) {
      GameEntity* card = game.CreateEntity();
      card->AddCardKey(CardKey(ECardSuit::Hearts, rank));
      card->AddTexture(2);
      cards.push_back(card);
    }
    // Has a key and a texture like the live cards but is flagged as destroyed. It stays out of the
    // cards list because it is expected to keep texture 2 when they change.
    destroyed = game.CreateEntity();
    destroyed->AddCardKey(CardKey(ECardSuit::Spades, ECardRank::A));
    destroyed->AddTexture(2);
    destroyed->isDestroyed(true);
    table = game.CreateEntity();
    table->AddTable(1);
    table->AddTexture(1);
    Start();
    Open<Hud>();
    view = Resolve<ThemesView>();
  }

  // A swipe across the pager towards the next page (left) or the previous one (right).
  void Swipe(Engine::Ui::ScrollSnap* pager, bool toNext) {
    // The drag starts at the pager's centre and covers 0.6 of its width, so a pager 1000 units
    // wide is dragged by 600. Dragging left, a negative offset, leads to the next page. The frames
    // afterwards let the pager snap into place.
    const auto corners = Engine::Ui::RectTransform::Of(pager->sceneObject()).GetWorldCorners();
    const Engine::Core::Vector2 middle{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    const float width = corners[2].x - corners[0].x;
    events.Drag(middle, {middle.x + (toNext ? -0.6f : 0.6f) * width, middle.y});
    engine.StepFrames(15);
  }

  std::vector<GameEntity*> cards;
  GameEntity* destroyed = nullptr;
  GameEntity* table = nullptr;
  std::shared_ptr<ThemesView> view;
};

TEST_P(ThemesWindowTest, ThePagersStartAtTheSavedThemesAndASwipeRetexturesOnlyItsOwnKind) {
  Open<ThemesWindow>();
  EXPECT_EQ(log->Count("Banner Hide"), 1);
  EXPECT_FLOAT_EQ(view->transform().localScale().x, GetParam() ? 1.0f : 1.8f);
  ASSERT_EQ(view->scrollCards->pageCount(), 3);
  ASSERT_EQ(view->scrollTables->pageCount(), 3);
  EXPECT_EQ(view->scrollCards->currentPage(), 2);
  EXPECT_EQ(view->scrollTables->currentPage(), 1);
  Settle();

  Swipe(view->scrollTables, true);
  EXPECT_EQ(view->scrollTables->currentPage(), 2);
  EXPECT_EQ(settings->settings->TableForegroundIndex, 2);
  EXPECT_EQ(table->texture()->Value, 2);
  for (GameEntity* card : cards) EXPECT_EQ(card->texture()->Value, 2) << "the card backs stay";

  // Goes backwards because the card pager starts on its last page, 2; the swipe must lead to page
  // 1.
  Swipe(view->scrollCards, false);
  EXPECT_EQ(view->scrollCards->currentPage(), 1);
  // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
  // saved.
  ASSERT_FALSE(settings->saved.empty());
  EXPECT_EQ(settings->saved.back().CardBackTextureIndex, 1);
  for (GameEntity* card : cards) EXPECT_EQ(card->texture()->Value, 1);
  EXPECT_EQ(destroyed->texture()->Value, 2) << "a destroyed card is left alone";
  EXPECT_EQ(table->texture()->Value, 2);

  // Two different ways out are tapped in a row. Only the first may act: a second close would take
  // the HUD off the stack or show the banner again.
  Tap(view->Back);
  Tap(view->CloseButton);
  Settle();
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1"}));
  EXPECT_EQ(log->Count("Banner Show"), 1) << "the banner comes back once";
}

INSTANTIATE_TEST_SUITE_P(Orientations, ThemesWindowTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
