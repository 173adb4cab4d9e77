// Paints the game's pictures into a folder at build time, by the names the data files list:
//   card_pictures <pictures folder> <assets folder> <font folder>
// and composes the contact sheet of every face, back and foreground for review, with previews of a
// dealt table on a tall phone beside it ("TablePreview.png", "TablePreviewLandscape.png"):
//   card_pictures --contact-sheet <sheet.png> <pictures folder> <assets folder>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "presentation/templates/InterfacePictures.h"
#include "presentation/templates/TablePictures.h"
#include "presentation/templates/TableTemplates.h"
#include "presentation/tools/CardPictures.h"

namespace {

namespace fs = std::filesystem;
using namespace Ecs::Views;
using Pictures::Image;

// A file that can't be opened is reported with its path. Malformed JSON throws from parse instead,
// and main turns either into exit code 1.
nlohmann::json Read(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("Can't open " + file.string());
  return nlohmann::json::parse(in);
}

// What the two data files list, in file order. The order matters: the first foreground is the
// background of the sheet and previews, the first back is the one the previews use, and the last
// face is shown on the glow in the sheet.
struct Lists {
  int cardWidth = 0;
  int cardHeight = 0;
  struct Face {
    Core::Cards::ECardRank rank;
    Core::Cards::ECardSuit suit;
    std::string name;
  };
  std::vector<Face> faces;
  std::vector<std::string> backs;
  struct Foreground {
    std::string name;
    int width;
    int height;
  };
  std::vector<Foreground> foregrounds;
};

// Reads both files through at(), which throws on a missing key, so an incomplete file stops the
// run before any picture is painted or composed.
Lists ReadLists(const fs::path& assets) {
  Lists lists;
  const nlohmann::json cards = Read(assets / "Cards.json");
  lists.cardWidth = cards.at("textureWidth").get<int>();
  lists.cardHeight = cards.at("textureHeight").get<int>();
  for (const auto& card : cards.at("cards")) {
    // The numbers in the file are cast straight to the enums, so renumbering ECardRank or
    // ECardSuit would change which face is painted under a name.
    lists.faces.push_back({static_cast<Core::Cards::ECardRank>(card.at("Rank").get<int>()),
                           static_cast<Core::Cards::ECardSuit>(card.at("Suit").get<int>()),
                           card.at("FrontTexture").get<std::string>()});
  }
  for (const auto& back : cards.at("cardBacks")) lists.backs.push_back(back.get<std::string>());
  const nlohmann::json foregrounds = Read(assets / "TableForegrounds.json");
  for (const auto& entry : foregrounds.at("tableForegrounds")) {
    lists.foregrounds.push_back({entry.at("Name").get<std::string>(), entry.at("Width").get<int>(), entry.at("Height").get<int>()});
  }
  return lists;
}

// A name may hold slashes, as "Cards/Backs/Blue" does, and then leads into subfolders. The
// extension is appended to the text, so a dot within a name survives.
fs::path Png(const fs::path& folder, const std::string& name) { return folder / (name + ".png"); }

// The lists are read and the fonts opened before the first save, so a bad data file or a missing
// font leaves the folder as it was. ContactSheet and TablePreview load these PNGs back by the same
// names, so this has to run first.
void Paint(const fs::path& out, const fs::path& assets, const fs::path& fonts) {
  const Lists lists = ReadLists(assets);
  Pictures::Painter painter(fonts);
  for (const auto& face : lists.faces) {
    Pictures::SavePng(painter.Face(face.rank, face.suit, lists.cardWidth, lists.cardHeight), Png(out, face.name));
  }
  for (const auto& back : lists.backs) Pictures::SavePng(painter.Back(back, lists.cardWidth, lists.cardHeight), Png(out, back));
  for (const auto& foreground : lists.foregrounds) {
    Pictures::SavePng(painter.Foreground(foreground.name, foreground.width, foreground.height), Png(out, foreground.name));
  }
  Pictures::SavePng(painter.Glow(TablePictures::GlowWidth, TablePictures::GlowHeight), Png(out, TablePictures::Glow));
  using Mark = Pictures::Painter::Mark;
  const int w = TablePictures::OutlineWidth;
  const int h = TablePictures::OutlineHeight;
  Pictures::SavePng(painter.Outline(Mark::None, w, h), Png(out, TablePictures::StackOutline));
  Pictures::SavePng(painter.Outline(Mark::Ace, w, h), Png(out, TablePictures::FoundationOutline));
  Pictures::SavePng(painter.Outline(Mark::Ring, w, h), Png(out, TablePictures::DeckOutline));
  namespace Ui = InterfacePictures;
  Pictures::SavePng(painter.Logo("Solitaire", Ui::LogoWidth, Ui::LogoHeight), Png(out, Ui::Logo));
  using Icon = Pictures::Painter::Icon;
  // A new icon needs its entry here and, to be seen on the contact sheet, its name in the list
  // there too.
  const std::pair<Icon, const char*> icons[] = {
      {Icon::Themes, Ui::ThemesIcon}, {Icon::Settings, Ui::SettingsIcon}, {Icon::NewGame, Ui::NewGameIcon},
      {Icon::Hint, Ui::HintIcon},     {Icon::Undo, Ui::UndoIcon},         {Icon::Wand, Ui::WandIcon},
      {Icon::Shuffle, Ui::ShuffleIcon}};
  for (const auto& [icon, name] : icons) Pictures::SavePng(painter.MenuIcon(icon, Ui::IconSize), Png(out, name));
}

// The faces in rows of 13 at about the size a phone shows a card (113 pixels wide), then the
// backs, the glow and the outlines on the first foreground, then the foregrounds, then the logo
// and the menu's icons.
void ContactSheet(const fs::path& sheet, const fs::path& pictures, const fs::path& assets) {
  // The assets give only names and the card's proportions. The pictures themselves come from the
  // painted PNGs, and one that fails to load ends the sheet with an exception.
  const Lists lists = ReadLists(assets);
  const int cw = 113;
  // Multiplying before dividing keeps the proportion in whole numbers: a 500 by 700 texture gives
  // 113 * 700 / 500 = 158, while dividing 700 by 500 first would give 113.
  const int ch = cw * lists.cardHeight / lists.cardWidth;
  const int gap = 10;
  const int columns = 13;
  // Rounds up so that a part-filled row still counts: 52 faces give 64 / 13 = 4 rows, 53 give 65 /
  // 13 = 5.
  const int faceRows = static_cast<int>((lists.faces.size() + columns - 1) / columns);
  const int tile = 2 * ch;
  // Thirteen columns of 123 pixels and the left gap make 1609. The rows of backs and foregrounds
  // don't wrap, so longer lists in the data files need a wider sheet.
  const int width = gap + columns * (cw + gap);
  // The last row: the splash's logo and the menu's icons on a button's face.
  const int height = gap + (faceRows + 1) * (ch + gap) + 2 * (tile + gap);
  // The height is made of the face rows, one more card row for the backs, glow and outlines, and
  // two rows of tile height. Adding a row below means adding its height there as well.
  Image canvas(width, height);
  // Stretched over the whole sheet whatever its own proportions. The list must not be empty, as
  // front() needs an element.
  const Image felt = Pictures::Shrink(Pictures::LoadPng(Png(pictures, lists.foregrounds.front().name)), width, height);
  Pictures::Blit(canvas, felt, 0, 0);
  for (std::size_t i = 0; i < lists.faces.size(); ++i) {
    // Index 14 falls in column 1 of row 1, so its x is 10 + 123 = 133.
    const int x = gap + static_cast<int>(i % columns) * (cw + gap);
    const int y = gap + static_cast<int>(i / columns) * (ch + gap);
    Pictures::Blit(canvas, Pictures::Shrink(Pictures::LoadPng(Png(pictures, lists.faces[i].name)), cw, ch), x, y);
  }
  int x = gap;
  const int row = gap + faceRows * (ch + gap);
  for (const auto& back : lists.backs) {
    Pictures::Blit(canvas, Pictures::Shrink(Pictures::LoadPng(Png(pictures, back)), cw, ch), x, row);
    x += cw + gap;
  }
  const Image glow = Pictures::LoadPng(Png(pictures, TablePictures::Glow));
  // The glow is a quarter wider than the card, 141 pixels against 113, and its height follows from
  // its own picture.
  const int gw = cw * 5 / 4;
  const int gh = gw * glow.height / glow.width;
  // Raising the glow by half of its extra height, and moving the card in by half of the extra
  // width (14 pixels), centres one on the other. The glow goes first so that the card covers its
  // middle.
  Pictures::Blit(canvas, Pictures::Shrink(glow, gw, gh), x, row - (gh - ch) / 2);
  Pictures::Blit(canvas, Pictures::Shrink(Pictures::LoadPng(Png(pictures, lists.faces.back().name)), cw, ch), x + (gw - cw) / 2,
                 row);
  x += gw + gap;
  for (const char* outline : {TablePictures::StackOutline, TablePictures::FoundationOutline, TablePictures::DeckOutline}) {
    Pictures::Blit(canvas, Pictures::Shrink(Pictures::LoadPng(Png(pictures, outline)), cw, ch), x, row);
    x += cw + gap;
  }
  x = gap;
  for (const auto& foreground : lists.foregrounds) {
    Pictures::Blit(canvas, Pictures::Shrink(Pictures::LoadPng(Png(pictures, foreground.name)), tile, tile), x,
                   row + ch + gap);
    x += tile + gap;
  }
  namespace Ui = InterfacePictures;
  const int interfaceRow = row + ch + gap + tile + gap;
  // Scales the logo to the row's height and keeps its proportions.
  const int logoWidth = tile * Ui::LogoWidth / Ui::LogoHeight;
  Pictures::Blit(canvas, Pictures::Shrink(Pictures::LoadPng(Png(pictures, Ui::Logo)), logoWidth, tile), gap, interfaceRow);
  x = gap + logoWidth + gap;
  for (const char* icon : {Ui::ThemesIcon, Ui::SettingsIcon, Ui::NewGameIcon, Ui::HintIcon, Ui::UndoIcon, Ui::WandIcon,
                           Ui::ShuffleIcon}) {
    // The icons have a clear background, so each is laid on an opaque patch first. A new Image is
    // all zero, alpha included, which is why the loop sets all four channels.
    Image face(cw, cw);
    for (std::size_t i = 0; i < face.rgba.size(); i += 4) {
      face.rgba[i] = 237;
      face.rgba[i + 1] = 227;
      face.rgba[i + 2] = 199;
      face.rgba[i + 3] = 255;
    }
    Pictures::Blit(face, Pictures::Shrink(Pictures::LoadPng(Png(pictures, icon)), cw, cw), 0, 0);
    Pictures::Blit(canvas, face, x, interfaceRow + (tile - cw) / 2);
    x += cw + gap;
  }
  Pictures::SavePng(canvas, sheet);
}

// A dealt table as a phone shows it, drawn from the table's layout: every stack fanned, the last
// to 19 cards, two cards on a foundation, three on the upper deck, the deck, and the hint's glow
// behind one card. Portrait on a tall phone (1080 by 2400), or landscape on the same phone turned.
void TablePreview(const fs::path& file, const fs::path& pictures, const fs::path& assets, bool landscape) {
  const Lists lists = ReadLists(assets);
  const int width = landscape ? 2400 : 1080;
  const int height = landscape ? 1080 : 2400;
  const float cameraSize = landscape ? TableLayout::LandscapeCameraSize : TableLayout::PortraitCameraSize;
  // The landscape camera sits one unit up the screen from the table's centre (the settings).
  const float cameraDown = landscape ? -1.0F : 0.0F;
  // Pixels per table unit: the camera size is half of the view's height, so a size of 10 on a 2400
  // pixel screen would give 120.
  const float unit = static_cast<float>(height) / (2.0F * cameraSize);
  const float cardScale = landscape ? 1.1F : 0.9F;  // the card views' scale for the screen's shape
  const float fan = 0.6F;                           // the settings' step down a stack
  const int cw = static_cast<int>(cardScale * unit);
  const int ch = static_cast<int>(cardScale * TableLayout::CardHeight * unit);
  Image screen(width, height);
  // A square as long as the longer side covers the screen without distorting a square picture. In
  // portrait its left edge lies at (1080 - 2400) / 2 = -660, so equal strips fall outside on both
  // sides.
  const int side = std::max(width, height);
  Pictures::Blit(screen, Pictures::Shrink(Pictures::LoadPng(Png(pictures, lists.foregrounds.front().name)), side, side),
                 (width - side) / 2, (height - side) / 2);
  std::map<std::string, Image> cache;
  // Loads and shrinks each picture once per width. The key leaves out the height, so one name and
  // width must always go with the same height, as they do in draw. References into a std::map stay
  // valid when more pictures are added.
  const auto picture = [&](const std::string& name, int w, int h) -> const Image& {
    const std::string key = name + std::to_string(w);
    auto found = cache.find(key);
    if (found == cache.end()) found = cache.emplace(key, Pictures::Shrink(Pictures::LoadPng(Png(pictures, name)), w, h)).first;
    return found->second;
  };
  const auto at = [&](const Image& image, float across, float down) {
    // Turns a centre in table units, measured from the middle of the screen, into a top-left
    // pixel. In landscape cameraDown is -1, so everything lands one unit lower.
    Pictures::Blit(screen, image, static_cast<int>(width / 2.0F + across * unit) - image.width / 2,
                   static_cast<int>(height / 2.0F + (down - cameraDown) * unit) - image.height / 2);
  };
  const auto draw = [&](const std::string& name, float across, float down, float scale = 1.0F) {
    at(picture(name, static_cast<int>(static_cast<float>(cw) * scale), static_cast<int>(static_cast<float>(ch) * scale)),
       across, down);
  };
  // Finds a face by the data file's numbers. A card that isn't listed stops the preview instead of
  // leaving a hole in it.
  const auto face = [&](int rank, int suit) {
    for (const auto& f : lists.faces) {
      if (static_cast<int>(f.rank) == rank && static_cast<int>(f.suit) == suit) return f.name;
    }
    throw std::runtime_error("No face for rank " + std::to_string(rank));
  };
  const std::string back = lists.backs.front();
  // Later pictures cover earlier ones, so the calls below run from the bottom up: outlines first,
  // then the ace (14) under the two, and the deck's back over its outline.
  const auto drawAt = [&](const std::string& name, TableLayout::Spot spot) { draw(name, spot.across, spot.down); };
  // The places' outlines at their views' scale come out as wide as a card.
  for (int i = 0; i < TableLayout::Foundations; ++i) {
    drawAt(TablePictures::FoundationOutline, TableLayout::FoundationSpot(landscape, i));
  }
  drawAt(TablePictures::DeckOutline, TableLayout::DeckSpot(landscape));
  drawAt(face(14, 0), TableLayout::FoundationSpot(landscape, 0));
  drawAt(face(2, 0), TableLayout::FoundationSpot(landscape, 0));
  drawAt(face(5, 1), TableLayout::UpperDeckSpot(landscape, 1));
  drawAt(face(9, 3), TableLayout::UpperDeckSpot(landscape, 2));
  drawAt(face(12, 2), TableLayout::UpperDeckSpot(landscape, 3));
  drawAt(back, TableLayout::DeckSpot(landscape));
  for (int s = 0; s < TableLayout::Stacks; ++s) {
    const TableLayout::Spot first = TableLayout::StackSpot(landscape, s);
    const float across = first.across;
    drawAt(TablePictures::StackOutline, first);
    // Stack s has s closed cards, so the first stack has none, and its open cards carry on the fan
    // from step s.
    for (int k = 0; k < s; ++k) draw(back, across, first.down + fan * static_cast<float>(k));
    // The last stack runs from the king down to the ace, red and black in turn.
    const bool last = s == TableLayout::Stacks - 1;
    const int open = last ? 13 : 1;
    for (int k = 0; k < open; ++k) {
      // In the last stack k = 0 gives 13, the king, and k = 11 gives 2. At k = 12 the subtraction
      // would give 1, but the ace is 14. The other stacks show a single card, rank 3 + s.
      const int rank = last ? (k == 12 ? 14 : 13 - k) : 3 + s;
      const int suit = last ? (k % 2 == 0 ? 2 : 3) : s % 4;
      const float down = first.down + fan * static_cast<float>(s + k);
      // The glow has to be drawn just before its card, which then covers the middle. It is loaded
      // apart from the cache because the loop changes its pixels.
      if (s == 2 && k == 0) {
        // The hint's glow, tinted and faded as the card template's sprite is at rest.
        Image glow = Pictures::Shrink(Pictures::LoadPng(Png(pictures, TablePictures::Glow)), cw * 5 / 4,
                                      cw * 5 / 4 * TablePictures::GlowHeight / TablePictures::GlowWidth);
        // Red is kept while the rest is reduced: an opaque white pixel becomes (255, 219, 89) with
        // alpha 114.
        for (std::size_t i = 0; i < glow.rgba.size(); i += 4) {
          glow.rgba[i + 2] = static_cast<std::uint8_t>(glow.rgba[i + 2] * 0.35F);
          glow.rgba[i + 1] = static_cast<std::uint8_t>(glow.rgba[i + 1] * 0.86F);
          glow.rgba[i + 3] = static_cast<std::uint8_t>(glow.rgba[i + 3] * 0.45F);
        }
        at(glow, across, down);
      }
      draw(face(rank, suit), across, down);
    }
  }
  Pictures::SavePng(screen, file);
}

}  // namespace

// Exit codes are 0 for success, 2 for wrong arguments and 1 for any standard exception, whose
// message goes to the error stream.
int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "--contact-sheet") {
      ContactSheet(args[1], args[2], args[3]);
      // A bare file name has an empty parent path, so the previews then go to the current folder,
      // as the sheet does.
      const fs::path folder = fs::path(args[1]).parent_path();
      TablePreview(folder / "TablePreview.png", args[2], args[3], false);
      TablePreview(folder / "TablePreviewLandscape.png", args[2], args[3], true);
      std::cout << "Contact sheet written to " << args[1] << ", table previews beside it\n";
      return 0;
    }
    if (args.size() == 3) {
      Paint(args[0], args[1], args[2]);
      return 0;
    }
    std::cerr << "usage: card_pictures <pictures folder> <assets folder> <font folder>\n"
                 "       card_pictures --contact-sheet <sheet.png> <pictures folder> <assets folder>\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "[card_pictures] " << e.what() << "\n";
    return 1;
  }
}
