/*
 * Paints card faces, backs, glows, foregrounds, the logo and menu icons, and judges them by their
 * pixels rather than by stored reference pictures. A pixel is four bytes: red, green, blue and
 * alpha. Predicates sort pixels into red ink, black ink and paper, and a counter applies such a
 * test to a rectangle. Most bounds are loose minimums, so small differences in drawing do not
 * matter. One test also sends a picture through a PNG file and back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "presentation/tools/CardPictures.h"
#include "tests/support/EngineHarness.h"

namespace {

using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using Ecs::Views::Pictures::Image;
using Ecs::Views::Pictures::Painter;

// Asking for alpha above 200 leaves out the faint pixels at soft edges, so counts of ink come out
// slightly low.
bool IsRedInk(const std::uint8_t* p) { return p[3] > 200 && p[0] > 150 && p[1] < 80 && p[2] < 90; }
bool IsBlackInk(const std::uint8_t* p) { return p[3] > 200 && p[0] < 60 && p[1] < 60 && p[2] < 60; }
bool IsPaper(const std::uint8_t* p) { return p[3] == 255 && p[0] > 240 && p[1] > 240 && p[2] > 230; }

// How many pixels of a region satisfy the test.
template <class Test>
int Count(const Image& image, int x0, int y0, int x1, int y1, Test test) {
  // The right and bottom bounds are excluded, so 0, 0, 256, 356 covers a whole card of that size.
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) n += test(image.At(x, y)) ? 1 : 0;
  }
  return n;
}

struct CardPicturesTest : testing::Test {
  // The font directory is a macro that has to be defined when this is compiled.
  Painter painter{SOLITAIRE_FONT_DIR};
};

}  // namespace

TEST_F(CardPicturesTest, FacesCarryRankAndSuitInBothCornersAndTheSuitInTheMiddle) {
  const Image queen = painter.Face(ECardRank::Q, ECardSuit::Hearts, 256, 356);
  // Red ink in the top-left index (rank above suit), the turned index and the centre; paper at
  // the middle of the top edge.
  EXPECT_GT(Count(queen, 10, 15, 80, 80, IsRedInk), 300);
  EXPECT_GT(Count(queen, 10, 85, 80, 140, IsRedInk), 300);
  // This is the first region turned by half a circle: 256 - 80 = 176 and 256 - 10 = 246 across,
  // 356 - 80 = 276 and 356 - 15 = 341 down.
  EXPECT_GT(Count(queen, 176, 276, 246, 341, IsRedInk), 300);
  EXPECT_GT(Count(queen, 100, 140, 156, 230, IsRedInk), 300);
  EXPECT_TRUE(IsPaper(queen.At(128, 20)));
  EXPECT_EQ(Count(queen, 0, 0, 256, 356, IsBlackInk), 0);
  // The corner of the card is rounded away.
  EXPECT_EQ(queen.At(0, 0)[3], 0);

  const Image spades = painter.Face(ECardRank::Seven, ECardSuit::Spades, 256, 356);
  // The exact centre of a 256 by 356 card, which the suit in the middle has to cover.
  EXPECT_TRUE(IsBlackInk(spades.At(128, 178)));
  EXPECT_EQ(Count(spades, 0, 0, 256, 356, IsRedInk), 0);
  EXPECT_TRUE(Painter::IsRed(ECardSuit::Diamonds));
  EXPECT_FALSE(Painter::IsRed(ECardSuit::Clubs));
}

TEST_F(CardPicturesTest, BacksTakeTheirColourFromTheirNames) {
  const Image blue = painter.Back("Cards/Backs/Blue", 256, 356);
  const Image red = painter.Back("Cards/Backs/Red", 256, 356);
  const std::uint8_t* b = blue.At(40, 60);
  const std::uint8_t* r = red.At(40, 60);
  // The sum is computed as int, so adding 40 cannot wrap around at 255. Blue has to lead red by
  // more than 40 here, and the other way round for the red back.
  EXPECT_GT(b[2], b[0] + 40);
  EXPECT_GT(r[0], r[2] + 40);
  EXPECT_EQ(b[3], 255);
  EXPECT_TRUE(IsPaper(blue.At(6, 178)));  // the white border
}

TEST_F(CardPicturesTest, GlowIsOpaqueInsideAndFadesOutwardsAndForegroundsAreOpaque) {
  const Image glow = painter.Glow(320, 416);
  EXPECT_EQ(glow.At(160, 208)[3], 255);
  EXPECT_LT(glow.At(2, 208)[3], 40);
  // Both points lie on the middle row, 30 and 10 pixels from the left edge, so alpha has to rise
  // towards the inside.
  EXPECT_GT(glow.At(30, 208)[3], glow.At(10, 208)[3]);
  const Image felt = painter.Foreground("Table/Green", 64, 64);
  // All 4096 pixels must be opaque with more green than red; a single exception fails the test.
  EXPECT_EQ(Count(felt, 0, 0, 64, 64, [](const std::uint8_t* p) { return p[3] == 255 && p[1] > p[0]; }), 64 * 64);
}

TEST_F(CardPicturesTest, PngFilesReadBackAsWritten) {
  TestSupport::TempDir dir;
  const Image face = painter.Face(ECardRank::A, ECardSuit::Clubs, 128, 178);
  Ecs::Views::Pictures::SavePng(face, dir.path() / "Cards" / "A.png");
  const Image read = Ecs::Views::Pictures::LoadPng(dir.path() / "Cards" / "A.png");
  ASSERT_EQ(read.width, 128);
  ASSERT_EQ(read.height, 178);
  // PNG is lossless, so the bytes must match exactly, alpha included.
  EXPECT_EQ(read.rgba, face.rgba);
  EXPECT_THROW((void)Ecs::Views::Pictures::LoadPng(dir.path() / "missing.png"), std::runtime_error);
}

TEST_F(CardPicturesTest, TheLogoFansTwoAcesOverTheTitleOnAClearGround) {
  const Image logo = painter.Logo("Solitaire", 512, 320);
  const auto opaque = [](const std::uint8_t* p) { return p[3] > 200; };
  // Gold needs green above 150 and red ink green below 80, so no pixel can count as both.
  const auto gold = [](const std::uint8_t* p) { return p[3] > 200 && p[0] > 200 && p[1] > 150 && p[2] < 120; };
  // The black ace on the left, the red one on the right, the gold title under them.
  EXPECT_GT(Count(logo, 0, 0, 256, 230, IsBlackInk), 200);
  EXPECT_GT(Count(logo, 256, 0, 512, 230, IsRedInk), 200);
  EXPECT_GT(Count(logo, 0, 230, 512, 320, gold), 2000);
  // The red ace has to end above row 230, where the band of the title begins.
  EXPECT_EQ(Count(logo, 0, 230, 512, 320, IsRedInk), 0);
  // Clear where nothing is drawn, so it shows on any table.
  EXPECT_EQ(Count(logo, 0, 0, 60, 60, opaque), 0);
  EXPECT_EQ(Count(logo, 452, 0, 512, 60, opaque), 0);
}

TEST_F(CardPicturesTest, EveryMenuIconIsDrawnAndTheyDifferFromEachOther) {
  using Icon = Painter::Icon;
  // The list is written by hand: an icon added to the enum is not checked until it is added here.
  const std::vector<Icon> icons{Icon::Themes, Icon::Settings, Icon::NewGame, Icon::Hint, Icon::Undo, Icon::Wand, Icon::Shuffle};
  std::vector<Image> drawn;
  for (Icon icon : icons) {
    SCOPED_TRACE(static_cast<int>(icon));
    drawn.push_back(painter.MenuIcon(icon, 128));
    // Refers into the vector, so it is valid only until the next push_back, which may move the
    // images.
    const Image& image = drawn.back();
    const int ink = Count(image, 0, 0, 128, 128, [](const std::uint8_t* p) { return p[3] > 128; });
    // Enough ink to read at a glance, on a ground that stays clear at the corners.
    EXPECT_GT(ink, 128 * 128 / 12);
    // Of 16384 pixels, more than 1365 and fewer than 12288 must be inked; the integer division
    // rounds the lower bound down.
    EXPECT_LT(ink, 128 * 128 * 3 / 4);
    EXPECT_EQ(image.At(0, 0)[3], 0);
    EXPECT_EQ(image.At(127, 127)[3], 0);
  }
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // Starting at i + 1 compares each pair once and no image with itself: 21 pairs for seven
    // icons.
    for (std::size_t j = i + 1; j < drawn.size(); ++j) EXPECT_NE(drawn[i].rgba, drawn[j].rgba) << i << " and " << j;
  }
}
