#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/cards/ECardRank.h"
#include "rules/cards/ECardSuit.h"

namespace Ecs::Views::Pictures {

// A picture in straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4U, 0) {}
  [[nodiscard]] std::uint8_t* At(int x, int y) {
    return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4U];
  }
  [[nodiscard]] const std::uint8_t* At(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4U];
  }
};

struct Rgba {
  float r, g, b, a;
};

// Paints the game's pictures: the 52 faces, the card backs and table foregrounds by their names
// in the data files, the glow behind a hinted card and the outlines of the empty places. Text is
// set in DejaVu Sans, which has the four suit glyphs. Pure drawing: nothing is read but the fonts.
class Painter {
 public:
  // Throws std::runtime_error naming the font that cannot be opened.
  explicit Painter(const std::filesystem::path& fontFolder);
  ~Painter();
  Painter(const Painter&) = delete;  // owns the open fonts
  Painter& operator=(const Painter&) = delete;

  [[nodiscard]] Image Face(Core::Cards::ECardRank rank, Core::Cards::ECardSuit suit, int width, int height);
  // A back named by its colour ("Cards/Backs/Blue"); an unknown colour gets a neutral one.
  [[nodiscard]] Image Back(std::string_view name, int width, int height);
  // A foreground named by its material ("Table/Green", "Table/Wood"); likewise.
  [[nodiscard]] Image Foreground(std::string_view name, int width, int height);
  [[nodiscard]] Image Glow(int width, int height);
  // An empty place's outline; the mark drawn in its middle, if any ("A" for a foundation, a ring
  // for the deck).
  enum class Mark { None, Ace, Ring };
  [[nodiscard]] Image Outline(Mark mark, int width, int height);
  // The game's logo: two cards fanned over the title, on a clear background.
  [[nodiscard]] Image Logo(const std::string& title, int width, int height);
  // The menu's icons, in a dark ink (the themes' swatches in their tables' colours) on a clear
  // square background.
  enum class Icon { Themes, Settings, NewGame, Hint, Undo, Wand, Shuffle };
  [[nodiscard]] Image MenuIcon(Icon icon, int size);

  // The red suits are diamonds and hearts.
  [[nodiscard]] static bool IsRed(Core::Cards::ECardSuit suit) noexcept;
  [[nodiscard]] static std::string RankText(Core::Cards::ECardRank rank);
  [[nodiscard]] static std::string SuitGlyph(Core::Cards::ECardSuit suit);

 private:
  struct Fonts;
  // Draws text centred on (cx, cy), upside down when turned.
  void Text(Image& image, const std::string& text, int pixelSize, bool bold, Rgba colour, float cx, float cy,
            bool turned = false);
  std::unique_ptr<Fonts> _fonts;
};

// Writes the image as a PNG file, through a temporary file renamed into place. Throws on failure.
void SavePng(const Image& image, const std::filesystem::path& file);
// Reads a PNG file back. Throws on failure.
[[nodiscard]] Image LoadPng(const std::filesystem::path& file);
// The image shrunk to the given size by averaging the pixels each new pixel covers.
[[nodiscard]] Image Shrink(const Image& image, int width, int height);
// Draws source over target with its top-left corner at (x, y).
void Blit(Image& target, const Image& source, int x, int y);

}  // namespace Ecs::Views::Pictures
