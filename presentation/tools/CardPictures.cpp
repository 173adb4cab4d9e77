/*
 * Paints the card game's pictures in memory as RGBA images, and saves, loads, shrinks and combines
 * such images. Shapes mostly go one way: a signed distance from a pixel's centre to the shape
 * becomes a coverage from 0 to 1, and Over blends the colour by it, so later calls lie on top and
 * fills must come before outlines and ink. The painter's methods share a font cache that Text
 * fills on demand, and the font library must run for as long as that cache holds fonts. Design
 * measures are multiplied by a unit u, which keeps proportions at other sizes. Failures of the SDL
 * libraries are thrown as std::runtime_error.
 */
#include "presentation/tools/CardPictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace Ecs::Views::Pictures {
namespace {

using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;

float Clamp01(float v) { return std::clamp(v, 0.0F, 1.0F); }

// Source-over of a straight-alpha colour with coverage onto one pixel.
void Over(std::uint8_t* p, Rgba c, float coverage) {
  // The colour's own alpha and the coverage multiply into one source alpha. Returning at zero
  // keeps oa above zero, which the division in mix needs when the pixel below is clear too.
  const float sa = Clamp01(c.a * coverage);
  if (sa <= 0.0F) return;
  const float da = static_cast<float>(p[3]) / 255.0F;
  const float oa = sa + da * (1.0F - sa);
  // Stored colours are not multiplied by alpha, so both sides are weighted here and the sum is
  // divided by the resulting alpha. Black at 0.5 over opaque white: sa = 0.5, oa = 1, out = 0.5,
  // stored as 128.
  const auto mix = [&](float s, std::uint8_t d) {
    const float out = (s * sa + static_cast<float>(d) / 255.0F * da * (1.0F - sa)) / oa;
    return static_cast<std::uint8_t>(std::lround(Clamp01(out) * 255.0F));
  };
  p[0] = mix(c.r, p[0]);
  p[1] = mix(c.g, p[1]);
  p[2] = mix(c.b, p[2]);
  // Alpha is written last; da was read from p[3] beforehand, so the three colour channels are all
  // mixed with the old alpha.
  p[3] = static_cast<std::uint8_t>(std::lround(oa * 255.0F));
}

// Lays colour over every pixel by the share of it the shape covers, given by coverage(px, py) at
// the pixel's centre.
template <typename Coverage>
void Paint(Image& image, Rgba colour, Coverage coverage) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The half pixel moves from the pixel's corner to its centre, the point the distance
      // functions are measured from.
      const float share = coverage(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
      if (share > 0.0F) Over(image.At(x, y), colour, share);
    }
  }
}

// Signed distance from (x, y) to a rounded rectangle (negative inside).
float RoundedRectDistance(float x, float y, float x0, float y0, float x1, float y1, float radius) {
  const float cx = (x0 + x1) / 2.0F;
  const float cy = (y0 + y1) / 2.0F;
  // Half extents of the inner rectangle left after taking the radius off each side; the radius
  // must not exceed half the shorter side, or these turn negative.
  const float hx = (x1 - x0) / 2.0F - radius;
  const float hy = (y1 - y0) / 2.0F - radius;
  const float qx = std::abs(x - cx) - hx;
  const float qy = std::abs(y - cy) - hy;
  const float outside = std::hypot(std::max(qx, 0.0F), std::max(qy, 0.0F));
  // Outside the inner rectangle the first term is the distance to it, inside the second is the
  // negative distance to its nearest side; taking off the radius then grows the shape back with
  // round corners. For a 10 by 10 square with radius 2, its centre gives 0 - 3 - 2 = -5.
  return outside + std::min(std::max(qx, qy), 0.0F) - radius;
}

// Fills (stroke 0) or outlines a rounded rectangle, anti-aliased.
void RoundedRect(Image& image, float x0, float y0, float x1, float y1, float radius, Rgba colour, float stroke = 0.0F) {
  Paint(image, colour, [&](float px, float py) {
    const float d = RoundedRectDistance(px, py, x0, y0, x1, y1, radius);
    // Coverage falls from 1 to 0 while the distance goes from -0.5 to 0.5, a one-pixel soft edge
    // with half coverage on the boundary. An outline is the band from -stroke to 0, so it lies
    // wholly inside the rectangle and never widens it: with stroke 6, the full colour is at
    // distance -3.
    return stroke <= 0.0F ? Clamp01(0.5F - d) : Clamp01(0.5F - (std::abs(d + stroke / 2.0F) - stroke / 2.0F));
  });
}

// Unlike the outline of RoundedRect, the stroke is centred on the radius: radius 50 with stroke 4
// covers 48 to 52.
void Ring(Image& image, float cx, float cy, float radius, float stroke, Rgba colour) {
  Paint(image, colour, [&](float px, float py) {
    const float d = std::hypot(px - cx, py - cy) - radius;
    return Clamp01(0.5F - (std::abs(d) - stroke / 2.0F));
  });
}

// A repeatable noise in [0, 1) for a pixel, so that the same build paints the same pictures.
float Noise(int x, int y, std::uint32_t seed) {
  // Unsigned arithmetic wraps on overflow, which the hash relies on; signed types here would make
  // the overflow undefined.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393U + static_cast<std::uint32_t>(y) * 668265263U + seed * 2246822519U;
  h = (h ^ (h >> 13)) * 1274126177U;
  h ^= h >> 16;
  // Keeping 24 bits lets a float hold the value exactly, so the largest result is 16777215 /
  // 16777216 and never rounds up to 1.
  return static_cast<float>(h & 0xFFFFFFU) / 16777216.0F;
}

// Takes channels as 0 to 255 but alpha as 0 to 1, so a byte alpha has to be divided by 255 first,
// as Blit does.
Rgba Colour(int r, int g, int b, float a = 1.0F) {
  return Rgba{static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F, static_cast<float>(b) / 255.0F, a};
}

// Distance from (x, y) to the segment from (x0, y0) to (x1, y1).
float SegmentDistance(float x, float y, float x0, float y0, float x1, float y1) {
  const float dx = x1 - x0;
  const float dy = y1 - y0;
  const float length2 = dx * dx + dy * dy;
  // The projection onto the line is clamped to its ends, which is what rounds the ends of a
  // stroke. A segment of no length takes t = 0 and becomes a dot around its start.
  const float t = length2 > 0.0F ? Clamp01(((x - x0) * dx + (y - y0) * dy) / length2) : 0.0F;
  return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
}

// A stroke with round ends, anti-aliased.
void Segment(Image& image, float x0, float y0, float x1, float y1, float thickness, Rgba colour) {
  Paint(image, colour, [&](float px, float py) {
    return Clamp01(0.5F - (SegmentDistance(px, py, x0, y0, x1, y1) - thickness / 2.0F));
  });
}

// A filled triangle, anti-aliased along its edges.
void Triangle(Image& image, float ax, float ay, float bx, float by, float cx, float cy, Rgba colour) {
  // Twice the signed area tells which way round the corners were given. Its sign flips the edge
  // distances so that they are positive inside for either order, and callers need not care about
  // winding.
  const float area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  const float sign = area < 0.0F ? -1.0F : 1.0F;
  const auto edge = [&](float px, float py, float x0, float y0, float x1, float y1) {
    const float length = std::hypot(x1 - x0, y1 - y0);
    // The cross product divided by the edge's length is the distance in pixels to the edge's line,
    // so the two ends of an edge must differ.
    return sign * ((x1 - x0) * (py - y0) - (y1 - y0) * (px - x0)) / length;
  };
  Paint(image, colour, [&](float px, float py) {
    // The nearest edge decides: the smallest of the three distances is negative as soon as the
    // point is outside any of them. The half is added, not subtracted from, because here inside is
    // positive.
    return Clamp01(std::min({edge(px, py, ax, ay, bx, by), edge(px, py, bx, by, cx, cy), edge(px, py, cx, cy, ax, ay)}) + 0.5F);
  });
}

// A stroke from (x0, y0) to (x1, y1) ending in an arrowhead at (x1, y1).
void Arrow(Image& image, float x0, float y0, float x1, float y1, float thickness, Rgba colour) {
  // The two ends must differ, as the direction is found by dividing by this length.
  const float length = std::hypot(x1 - x0, y1 - y0);
  const float ux = (x1 - x0) / length;
  const float uy = (y1 - y0) / length;
  const float head = thickness * 2.2F;
  // The shaft stops at the base of the head, because its round end would otherwise blunt the tip.
  // With thickness 11 the head is 24.2 long and reaches 14.52 to each side.
  const float bx = x1 - ux * head;
  const float by = y1 - uy * head;
  Segment(image, x0, y0, bx, by, thickness, colour);
  Triangle(image, x1, y1, bx - uy * head * 0.6F, by + ux * head * 0.6F, bx + uy * head * 0.6F, by - ux * head * 0.6F,
           colour);
}

// Draws source turned by `degrees` (clockwise on the screen) with its centre at (cx, cy), sampled
// bilinearly.
void BlitTurned(Image& target, const Image& source, float cx, float cy, float degrees) {
  const float a = degrees * 3.14159265358979F / 180.0F;
  const float c = std::cos(a);
  const float s = std::sin(a);
  const float hw = static_cast<float>(source.width) / 2.0F;
  const float hh = static_cast<float>(source.height) / 2.0F;
  // Half the diagonal bounds the source at any angle, so the box below, cut to the target, holds
  // every pixel the turned picture can touch.
  const float reach = std::hypot(hw, hh);
  const int x0 = std::max(0, static_cast<int>(cx - reach));
  const int x1 = std::min(target.width, static_cast<int>(cx + reach) + 1);
  const int y0 = std::max(0, static_cast<int>(cy - reach));
  const int y1 = std::min(target.height, static_cast<int>(cy + reach) + 1);
  const auto texel = [&](int x, int y, int channel) -> float {
    // Reading clear beyond the border lets the bilinear filter fade the picture's edges, which
    // smooths the slanted sides.
    if (x < 0 || y < 0 || x >= source.width || y >= source.height) return 0.0F;
    const std::uint8_t* p = source.At(x, y);
    // Colours weighted by their alpha, so that the clear border does not darken the edge.
    return channel == 3 ? static_cast<float>(p[3]) : static_cast<float>(p[channel]) * static_cast<float>(p[3]) / 255.0F;
  };
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float dx = static_cast<float>(x) + 0.5F - cx;
      const float dy = static_cast<float>(y) + 0.5F - cy;
      // Works backwards: each target pixel is turned by the opposite angle into the source, so no
      // holes appear as they would by pushing source pixels forward. The -0.5 changes a position
      // measured to pixel centres into a texel index whose fraction gives the blend weights.
      const float sx = c * dx + s * dy + hw - 0.5F;
      const float sy = -s * dx + c * dy + hh - 0.5F;
      if (sx < -1.0F || sy < -1.0F || sx > static_cast<float>(source.width) || sy > static_cast<float>(source.height)) continue;
      // floor, not a plain cast, since sx may lie between -1 and 0: a cast would give 0 and a
      // negative weight, while floor gives -1, the clear border.
      const int ix = static_cast<int>(std::floor(sx));
      const int iy = static_cast<int>(std::floor(sy));
      const float fx = sx - static_cast<float>(ix);
      const float fy = sy - static_cast<float>(iy);
      float v[4];
      for (int channel = 0; channel < 4; ++channel) {
        v[channel] = (texel(ix, iy, channel) * (1 - fx) + texel(ix + 1, iy, channel) * fx) * (1 - fy) +
                     (texel(ix, iy + 1, channel) * (1 - fx) + texel(ix + 1, iy + 1, channel) * fx) * fy;
      }
      // A fully clear sample has no colour to recover; skipping it also avoids the division by
      // alpha below.
      if (v[3] <= 0.0F) continue;
      const float alpha = v[3] / 255.0F;
      // Over expects a colour not weighted by alpha, so the weighting done in texel is divided out
      // again after filtering.
      Over(target.At(x, y), Rgba{v[0] / 255.0F / alpha, v[1] / 255.0F / alpha, v[2] / 255.0F / alpha, alpha}, 1.0F);
    }
  }
}

const Rgba Red = Colour(200, 20, 32);
const Rgba Black = Colour(22, 22, 28);

// The colour family named by the last part of a picture's name ("Cards/Backs/Blue" -> Blue).
Rgba Named(std::string_view name) {
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name becomes
  // the key.
  const std::string_view key = name.substr(name.find_last_of('/') + 1);
  static const std::map<std::string_view, Rgba, std::less<>> colours = {
      {"Blue", Colour(28, 74, 150)}, {"Red", Colour(160, 28, 36)},  {"Green", Colour(22, 110, 60)},
      {"Black", Colour(34, 34, 40)}, {"Wood", Colour(120, 74, 40)}, {"Purple", Colour(96, 40, 130)}};
  const auto found = colours.find(key);
  // An unknown name is no error; it gets a neutral grey.
  return found != colours.end() ? found->second : Colour(90, 90, 100);
}

}  // namespace

// Owns the opened fonts, one for each pair of size and weight. Callers of Get borrow the pointer
// and must not close it.
struct Painter::Fonts {
  std::filesystem::path regular;
  std::filesystem::path bold;
  std::map<std::pair<int, bool>, TTF_Font*> open;
  ~Fonts() {
    for (auto& [key, font] : open) TTF_CloseFont(font);
  }
  TTF_Font* Get(int size, bool isBold) {
    // A first request inserts a null entry, which is then filled through the reference; later
    // requests find the font open and skip the file.
    auto& font = open[{size, isBold}];
    if (font == nullptr) {
      const std::filesystem::path& file = isBold ? bold : regular;
      font = TTF_OpenFont(file.string().c_str(), size);
      if (font == nullptr) throw std::runtime_error("[Painter] Can't open the font " + file.string() + ": " + TTF_GetError());
    }
    return font;
  }
};

Painter::Painter(const std::filesystem::path& fontFolder) : _fonts(std::make_unique<Fonts>()) {
  // The library has to be started before any font is opened.
  if (TTF_Init() != 0) throw std::runtime_error(std::string("[Painter] Can't start the font library: ") + TTF_GetError());
  _fonts->regular = fontFolder / "DejaVuSans.ttf";
  _fonts->bold = fontFolder / "DejaVuSans-Bold.ttf";
  // Opening both weights now makes a missing or unreadable font file fail here and not in the
  // middle of painting. The opened fonts stay in the cache.
  _fonts->Get(12, false);
  _fonts->Get(12, true);
}

Painter::~Painter() {
  // Closes the fonts while the library still runs. Left to the member's own destruction, they
  // would be closed only after TTF_Quit.
  _fonts.reset();
  TTF_Quit();
}

bool Painter::IsRed(ECardSuit suit) noexcept { return suit == ECardSuit::Diamonds || suit == ECardSuit::Hearts; }

std::string Painter::RankText(ECardRank rank) {
  switch (rank) {
    case ECardRank::J: return "J";
    case ECardRank::Q: return "Q";
    case ECardRank::K: return "K";
    case ECardRank::A: return "A";
    // Ranks without a letter print their enum value, so that value has to equal the number on the
    // card.
    default: return std::to_string(static_cast<int>(rank));
  }
}

// The literals must be encoded as UTF-8, since Text hands them to TTF_RenderUTF8_Blended. Spades
// come from the default branch.
std::string Painter::SuitGlyph(ECardSuit suit) {
  switch (suit) {
    case ECardSuit::Clubs: return "\u2663";
    case ECardSuit::Diamonds: return "\u2666";
    case ECardSuit::Hearts: return "\u2665";
    default: return "\u2660";
  }
}

void Painter::Text(Image& image, const std::string& text, int pixelSize, bool bold, Rgba colour, float cx, float cy,
                   bool turned) {
  TTF_Font* font = _fonts->Get(pixelSize, bold);
  // Only the alpha of the rendered text is used later; the asked colour is applied by Over, so the
  // text is always set in white.
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (rendered == nullptr) throw std::runtime_error(std::string("[Painter] Can't set text: ") + TTF_GetError());
  // RGBA32 means the bytes lie as R, G, B, A in memory on any machine, which is what lets alphaAt
  // read the alpha at offset 3.
  SDL_Surface* glyphs = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (glyphs == nullptr) throw std::runtime_error(std::string("[Painter] Can't convert text: ") + SDL_GetError());
  // Centre on the ink, not on the line box, so that glyphs of any height sit where asked.
  int minX = glyphs->w, minY = glyphs->h, maxX = -1, maxY = -1;
  const auto alphaAt = [&](int x, int y) {
    return static_cast<const std::uint8_t*>(glyphs->pixels)[y * glyphs->pitch + x * 4 + 3];
  };
  for (int y = 0; y < glyphs->h; ++y) {
    for (int x = 0; x < glyphs->w; ++x) {
      if (alphaAt(x, y) > 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  // maxX is still -1 when no pixel has ink, for instance for a space; then nothing is drawn.
  if (maxX >= 0) {
    const float inkW = static_cast<float>(maxX - minX + 1);
    const float inkH = static_cast<float>(maxY - minY + 1);
    const int left = static_cast<int>(std::lround(cx - inkW / 2.0F));
    const int top = static_cast<int>(std::lround(cy - inkH / 2.0F));
    for (int y = minY; y <= maxY; ++y) {
      for (int x = minX; x <= maxX; ++x) {
        // Reading the ink box from its far end on both axes is a half turn, with no resampling.
        // For ink in columns 3 to 7, the first target column reads column 7.
        const int gx = turned ? maxX - (x - minX) : x;
        const int gy = turned ? maxY - (y - minY) : y;
        const int tx = left + (x - minX);
        const int ty = top + (y - minY);
        // Ink outside the image is dropped, so text that is too large is cut off and not shrunk.
        if (tx < 0 || ty < 0 || tx >= image.width || ty >= image.height) continue;
        Over(image.At(tx, ty), colour, static_cast<float>(alphaAt(gx, gy)) / 255.0F);
      }
    }
  }
  SDL_FreeSurface(glyphs);
}

Image Painter::Face(ECardRank rank, ECardSuit suit, int width, int height) {
  Image image(width, height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  // Heights use this unit as well, so the design keeps its shape only when the height follows the
  // width, as in 256 by 356.
  const float u = w / 256.0F;  // the design is made on a card 256 pixels wide
  RoundedRect(image, 0.0F, 0.0F, w, h, 18.0F * u, Colour(252, 252, 248));
  RoundedRect(image, 0.0F, 0.0F, w, h, 18.0F * u, Colour(150, 150, 160), 2.5F * u);
  const Rgba ink = IsRed(suit) ? Red : Black;
  const std::string rankText = RankText(rank);
  const std::string glyph = SuitGlyph(suit);
  // The corner index is what shows of a covered card: large, in the top 40% and the left third.
  // "10" is set narrower so that it stays inside the rounded corner.
  const bool wide = rankText.size() > 1;
  // The size is cut to whole pixels: on a card 128 wide, u is 0.5 and the rank is set at 38, or at
  // 28 for "10".
  const int rankSize = static_cast<int>((wide ? 56.0F : 76.0F) * u);
  const float rankX = (wide ? 48.0F : 42.0F) * u;
  const int cornerSuit = static_cast<int>(84.0F * u);
  const float cornerX = 42.0F * u;
  Text(image, rankText, rankSize, true, ink, rankX, 46.0F * u);
  Text(image, glyph, cornerSuit, false, ink, cornerX, 112.0F * u);
  // The second index mirrors the first through the card's centre and is turned, so the card reads
  // the same from either end.
  Text(image, rankText, rankSize, true, ink, w - rankX, h - 46.0F * u, true);
  Text(image, glyph, cornerSuit, false, ink, w - cornerX, h - 112.0F * u, true);
  const bool court = rank == ECardRank::J || rank == ECardRank::Q || rank == ECardRank::K;
  if (court) {
    // A framed panel marks the court cards, with the rank's letter over its suit.
    RoundedRect(image, 76.0F * u, 100.0F * u, w - 76.0F * u, h - 100.0F * u, 12.0F * u,
                Rgba{ink.r, ink.g, ink.b, 0.10F});
    // On a 256 by 356 card the panel runs from 76 to 180 across and 100 to 256 down, with the
    // letter centred at 144 and the suit at 228.
    RoundedRect(image, 76.0F * u, 100.0F * u, w - 76.0F * u, h - 100.0F * u, 12.0F * u, ink, 3.5F * u);
    Text(image, rankText, static_cast<int>(92.0F * u), true, ink, w / 2.0F, h / 2.0F - 34.0F * u);
    Text(image, glyph, static_cast<int>(72.0F * u), false, ink, w / 2.0F, h / 2.0F + 50.0F * u);
  } else {
    // Number cards show one large suit sign, not a pattern of pips, so only the corner index tells
    // their rank; the ace's sign is larger.
    const float size = rank == ECardRank::A ? 150.0F : 118.0F;
    Text(image, glyph, static_cast<int>(size * u), false, ink, w / 2.0F, h / 2.0F);
  }
  return image;
}

Image Painter::Back(std::string_view name, int width, int height) {
  Image image(width, height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const float u = w / 256.0F;
  const Rgba base = Named(name);
  RoundedRect(image, 0.0F, 0.0F, w, h, 18.0F * u, Colour(250, 250, 246));
  RoundedRect(image, 0.0F, 0.0F, w, h, 18.0F * u, Colour(150, 150, 160), 2.5F * u);
  const float m = 14.0F * u;
  RoundedRect(image, m, m, w - m, h - m, 10.0F * u, base);
  // A lattice of lighter diagonals over the panel.
  const Rgba line{std::min(base.r + 0.18F, 1.0F), std::min(base.g + 0.18F, 1.0F), std::min(base.b + 0.18F, 1.0F), 0.9F};
  const float pitch = 22.0F * u;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float px = static_cast<float>(x) + 0.5F;
      const float py = static_cast<float>(y) + 0.5F;
      // Keeps the lattice 6 units inside the coloured panel, leaving a plain rim around it.
      if (RoundedRectDistance(px, py, m + 6.0F * u, m + 6.0F * u, w - m - 6.0F * u, h - m - 6.0F * u, 6.0F * u) > 0.0F) {
        continue;
      }
      // The sum and the difference of the coordinates are each constant along one family of
      // diagonals, so their remainders by the pitch give the position between two lines.
      const float a = std::fmod(px + py, pitch);
      // fmod keeps the sign of its first argument, and px - py is negative in the lower left;
      // adding a large whole number of pitches makes it positive without shifting the lines.
      const float b = std::fmod(px - py + 10000.0F * pitch, pitch);
      const float da = std::min(a, pitch - a);
      const float db = std::min(b, pitch - b);
      // The nearer line of either family counts once, so crossings are no denser than the lines.
      // With u = 1 and pitch 22, px + py = 45 gives a = 1 and full coverage, while a = 20 is 2
      // away and gives 0.1.
      const float coverage = Clamp01(1.6F * u - std::min(da, db) + 0.5F);
      if (coverage > 0.0F) Over(image.At(x, y), line, coverage);
    }
  }
  // A medallion in the middle.
  const float cx = w / 2.0F;
  const float cy = h / 2.0F;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Dividing the horizontal offset by 0.82 narrows the circle into an upright ellipse, 62
      // units high and about 51 wide from its centre.
      const float d = std::hypot((static_cast<float>(x) + 0.5F - cx) / 0.82F, static_cast<float>(y) + 0.5F - cy) - 62.0F * u;
      Over(image.At(x, y), base, Clamp01(0.5F - d));
    }
  }
  Ring(image, cx, cy, 50.0F * u, 4.0F * u, Colour(250, 250, 246, 0.9F));
  Text(image, "\u2660", static_cast<int>(70.0F * u), false, Colour(250, 250, 246, 0.95F), cx, cy);
  return image;
}

Image Painter::Foreground(std::string_view name, int width, int height) {
  Image image(width, height);
  const Rgba base = Named(name);
  const bool wood = name.ends_with("Wood");
  const float cx = static_cast<float>(width) / 2.0F;
  const float cy = static_cast<float>(height) / 2.0F;
  // The distance from centre to corner, so the vignette's ratio runs from 0 in the middle to about
  // 1 in the corners.
  const float reach = std::hypot(cx, cy);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float fx = static_cast<float>(x);
      const float fy = static_cast<float>(y);
      // Lighter in the middle, darker towards the edges, with a fine grain.
      const float vignette = 1.08F - 0.35F * std::pow(std::hypot(fx - cx, fy - cy) / reach, 2.0F);
      // The grain moves the shade by at most 0.03 either way; the fixed seed repeats the same
      // picture each time.
      float shade = vignette + (Noise(x, y, 7U) - 0.5F) * 0.06F;
      if (wood) {
        // Wavy bands across the picture, one about every 140 pixels. The integer divisions give
        // each block of 64 by 8 pixels one noise value, which shifts its phase and breaks up the
        // bands. These measures are in pixels and do not grow with the picture.
        const float ring = std::sin(fy * 0.045F + 3.0F * std::sin(fx * 0.004F + fy * 0.001F) + Noise(x / 64, y / 8, 3U) * 0.8F);
        shade *= 0.9F + 0.12F * ring;
      }
      // Written directly and not through Over, as every pixel is covered and opaque.
      std::uint8_t* p = image.At(x, y);
      p[0] = static_cast<std::uint8_t>(std::lround(Clamp01(base.r * shade) * 255.0F));
      p[1] = static_cast<std::uint8_t>(std::lround(Clamp01(base.g * shade) * 255.0F));
      p[2] = static_cast<std::uint8_t>(std::lround(Clamp01(base.b * shade) * 255.0F));
      p[3] = 255;
    }
  }
  return image;
}

Image Painter::Glow(int width, int height) {
  Image image(width, height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  // White, to be tinted by the sprite's colour: full inside a card-shaped core, fading outwards.
  const float inset = w * 0.12F;
  const float sigma = w * 0.05F;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float d = RoundedRectDistance(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F, inset, inset, w - inset,
                                          h - inset, w * 0.08F);
      // A bell curve from the core's edge: one sigma out the alpha is about 0.61. The inset is 2.4
      // sigma, so some 6% is left at the middle of each side.
      const float alpha = d <= 0.0F ? 1.0F : std::exp(-(d * d) / (2.0F * sigma * sigma));
      std::uint8_t* p = image.At(x, y);
      // Clear pixels are white too, so filtering the sprite brings no dark fringe into the fade.
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(std::lround(Clamp01(alpha) * 255.0F));
    }
  }
  return image;
}

Image Painter::Outline(Mark mark, int width, int height) {
  Image image(width, height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const float u = w / 256.0F;
  const Rgba pale = Colour(255, 255, 255, 0.55F);
  RoundedRect(image, 4.0F * u, 4.0F * u, w - 4.0F * u, h - 4.0F * u, 18.0F * u, Colour(0, 0, 0, 0.14F));
  RoundedRect(image, 4.0F * u, 4.0F * u, w - 4.0F * u, h - 4.0F * u, 18.0F * u, pale, 6.0F * u);
  // The frame above is common to all marks; a mark that matches neither test keeps the empty
  // frame.
  if (mark == Mark::Ace) Text(image, "A", static_cast<int>(120.0F * u), true, Colour(255, 255, 255, 0.35F), w / 2.0F, h / 2.0F);
  if (mark == Mark::Ring) Ring(image, w / 2.0F, h / 2.0F, 56.0F * u, 10.0F * u, Colour(255, 255, 255, 0.4F));
  return image;
}

Image Painter::Logo(const std::string& title, int width, int height) {
  Image image(width, height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  // Two aces fanned from a common point under them, each with a soft shadow.
  const int cardW = static_cast<int>(h * 0.42F);
  // Multiplying before dividing matters in whole numbers: a logo 640 high gives cardW = 268 and
  // cardH = 372, while 356 / 256 alone would be cut to 1.
  const int cardH = cardW * 356 / 256;
  const Image spades = Face(ECardRank::A, ECardSuit::Spades, cardW, cardH);
  const Image hearts = Face(ECardRank::A, ECardSuit::Hearts, cardW, cardH);
  Image shadow(cardW, cardH);
  RoundedRect(shadow, 0.0F, 0.0F, static_cast<float>(cardW), static_cast<float>(cardH), 18.0F * cardW / 256.0F,
              Colour(0, 0, 0, 0.35F));
  const float cx = w / 2.0F;
  const float cy = h * 0.36F;
  const float spread = static_cast<float>(cardW) * 0.32F;
  const float offset = h * 0.012F;
  // Each shadow goes down just before its own card, so the second one also falls on the first
  // card, and the hearts lie over the spades.
  BlitTurned(image, shadow, cx - spread + offset, cy + offset * 2.0F, -14.0F);
  BlitTurned(image, spades, cx - spread, cy, -14.0F);
  BlitTurned(image, shadow, cx + spread + offset, cy + offset * 2.0F, 14.0F);
  BlitTurned(image, hearts, cx + spread, cy, 14.0F);
  // The title under the cards, gold with a dark edge so it reads on any table colour.
  const int titleSize = static_cast<int>(h * 0.2F);
  const float ty = h * 0.84F;
  // Two dark copies, up-left and down-right by 3 pixels at a height of 640, remain visible as an
  // edge once the gold title is laid between them.
  for (float d : {-3.0F, 3.0F}) {
    Text(image, title, titleSize, true, Colour(10, 40, 22, 0.8F), cx + d * h / 640.0F, ty + d * h / 640.0F);
  }
  Text(image, title, titleSize, true, Colour(250, 200, 70), cx, ty);
  return image;
}

Image Painter::MenuIcon(Icon icon, int size) {
  Image image(size, size);
  const float s = static_cast<float>(size);
  const float u = s / 128.0F;  // the icons are designed 128 pixels square
  const Rgba ink = Colour(20, 58, 36);
  const Rgba gold = Colour(230, 160, 20);
  switch (icon) {
    case Icon::Themes: {
      // Four swatches of the tables to choose from.
      const char* tables[] = {"Green", "Blue", "Red", "Wood"};
      for (int i = 0; i < 4; ++i) {
        // The index fills the grid by rows: 0 and 1 on top, 2 and 3 below. Swatches of 44 at 16
        // and 68 leave a gap of 8 and equal margins of 16.
        const float x = (i % 2 == 0 ? 16.0F : 68.0F) * u;
        const float y = (i < 2 ? 16.0F : 68.0F) * u;
        RoundedRect(image, x, y, x + 44.0F * u, y + 44.0F * u, 8.0F * u, Named(tables[i]));
        RoundedRect(image, x, y, x + 44.0F * u, y + 44.0F * u, 8.0F * u, ink, 4.0F * u);
      }
      break;
    }
    case Icon::Settings:
      Text(image, "\u2699", static_cast<int>(124.0F * u), false, ink, s / 2.0F, s / 2.0F);
      break;
    case Icon::NewGame:
      // A fresh card with a plus.
      RoundedRect(image, 30.0F * u, 12.0F * u, 98.0F * u, 116.0F * u, 10.0F * u, Colour(252, 252, 248));
      RoundedRect(image, 30.0F * u, 12.0F * u, 98.0F * u, 116.0F * u, 10.0F * u, ink, 7.0F * u);
      Segment(image, 64.0F * u, 42.0F * u, 64.0F * u, 86.0F * u, 12.0F * u, ink);
      Segment(image, 42.0F * u, 64.0F * u, 86.0F * u, 64.0F * u, 12.0F * u, ink);
      break;
    case Icon::Hint:
      // A light bulb.
      Paint(image, gold, [&](float px, float py) { return Clamp01(0.5F - (std::hypot(px - 64.0F * u, py - 50.0F * u) - 34.0F * u)); });
      Ring(image, 64.0F * u, 50.0F * u, 34.0F * u, 7.0F * u, ink);
      RoundedRect(image, 46.0F * u, 82.0F * u, 82.0F * u, 104.0F * u, 5.0F * u, ink);
      Segment(image, 52.0F * u, 114.0F * u, 76.0F * u, 114.0F * u, 8.0F * u, ink);
      break;
    case Icon::Undo:
      Text(image, "\u21B6", static_cast<int>(120.0F * u), true, ink, s / 2.0F, s / 2.0F);
      break;
    case Icon::Wand:
      // A stick with a star at its tip.
      Segment(image, 22.0F * u, 108.0F * u, 78.0F * u, 52.0F * u, 14.0F * u, ink);
      Text(image, "\u2726", static_cast<int>(64.0F * u), false, gold, 92.0F * u, 36.0F * u);
      break;
    case Icon::Shuffle:
      // Two arrows crossing.
      Arrow(image, 14.0F * u, 100.0F * u, 116.0F * u, 28.0F * u, 11.0F * u, ink);
      Arrow(image, 14.0F * u, 28.0F * u, 116.0F * u, 100.0F * u, 11.0F * u, ink);
      break;
  }
  return image;
}

void SavePng(const Image& image, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  // SDL only borrows these pixels: the image must outlive the surface, and freeing the surface
  // leaves them alone. The const_cast is needed because SDL takes a non-const pointer; saving only
  // reads them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) throw std::runtime_error(std::string("[Pictures] Can't make a surface: ") + SDL_GetError());
  // The picture is written beside its target and renamed once complete, so a failed write leaves
  // an earlier file untouched.
  const std::filesystem::path temporary = file.string() + ".tmp";
  const int written = IMG_SavePNG(surface, temporary.string().c_str());
  SDL_FreeSurface(surface);
  if (written != 0) throw std::runtime_error("[Pictures] Can't write " + file.string() + ": " + IMG_GetError());
  std::filesystem::rename(temporary, file);
}

Image LoadPng(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (loaded == nullptr) throw std::runtime_error("[Pictures] Can't read " + file.string() + ": " + IMG_GetError());
  // Whatever pixel format the file has, the conversion gives the four-byte R, G, B, A order that
  // Image uses.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (surface == nullptr) throw std::runtime_error("[Pictures] Can't convert " + file.string() + ": " + SDL_GetError());
  Image image(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) {
    // Rows are copied one at a time because a surface's pitch may include padding, while an Image
    // row is exactly width * 4 bytes.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::copy(row, row + surface->w * 4, image.At(0, y));
  }
  SDL_FreeSurface(surface);
  return image;
}

Image Shrink(const Image& image, int width, int height) {
  Image out(width, height);
  // Source pixels per output pixel on each axis; the requested width and height must be above
  // zero.
  const double sx = static_cast<double>(image.width) / width;
  const double sy = static_cast<double>(image.height) / height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int x0 = static_cast<int>(x * sx);
      // Each block ends where the next begins, so shrinking skips no pixel: from 5 to 2 the blocks
      // are columns 0 to 1 and 2 to 4. The max keeps at least one pixel in a block when the output
      // is larger than the source.
      const int x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
      const int y0 = static_cast<int>(y * sy);
      const int y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
      double r = 0, g = 0, b = 0, a = 0;
      for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) {
          const std::uint8_t* p = image.At(xx, yy);
          const double pa = p[3];
          // Colours count by their alpha, so clear pixels do not tint the result. An opaque pixel
          // with red 200 beside a clear one gives red 200 and alpha 128, not red 100.
          r += p[0] * pa;
          g += p[1] * pa;
          b += p[2] * pa;
          a += pa;
        }
      }
      std::uint8_t* q = out.At(x, y);
      const double n = static_cast<double>((x1 - x0) * (y1 - y0));
      // A wholly clear block has no colour to average, and dividing by its zero alpha sum is
      // avoided.
      if (a > 0) {
        q[0] = static_cast<std::uint8_t>(std::lround(r / a));
        q[1] = static_cast<std::uint8_t>(std::lround(g / a));
        q[2] = static_cast<std::uint8_t>(std::lround(b / a));
      }
      q[3] = static_cast<std::uint8_t>(std::lround(a / n));
    }
  }
  return out;
}

void Blit(Image& target, const Image& source, int x, int y) {
  for (int sy = 0; sy < source.height; ++sy) {
    for (int sx = 0; sx < source.width; ++sx) {
      const int tx = x + sx;
      const int ty = y + sy;
      // The offset may be negative or reach past the far edges; only the overlapping part is
      // drawn.
      if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height) continue;
      const std::uint8_t* s = source.At(sx, sy);
      // Blended through Over, so clear source pixels leave the target as it was and do not erase
      // it.
      Over(target.At(tx, ty), Colour(s[0], s[1], s[2], static_cast<float>(s[3]) / 255.0F), 1.0F);
    }
  }
}

}  // namespace Ecs::Views::Pictures
