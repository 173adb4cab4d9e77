// Paints the game's pictures into a folder at build time, by the names the data files list:
//   card_pictures <pictures folder> <assets folder> <font folder>
// and composes the contact sheet of every face, back and foreground for review:
//   card_pictures --contact-sheet <sheet.png> <pictures folder> <assets folder>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "presentation/templates/TablePictures.h"
#include "presentation/tools/CardPictures.h"

namespace {

namespace fs = std::filesystem;
using namespace Ecs::Views;
using Pictures::Image;

nlohmann::json Read(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("Can't open " + file.string());
  return nlohmann::json::parse(in);
}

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

Lists ReadLists(const fs::path& assets) {
  Lists lists;
  const nlohmann::json cards = Read(assets / "Cards.json");
  lists.cardWidth = cards.at("textureWidth").get<int>();
  lists.cardHeight = cards.at("textureHeight").get<int>();
  for (const auto& card : cards.at("cards")) {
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

fs::path Png(const fs::path& folder, const std::string& name) { return folder / (name + ".png"); }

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
}

// The faces in rows of 13 at about the size a phone shows a card (113 pixels wide), then the
// backs, the glow and the outlines on the first foreground, then the foregrounds.
void ContactSheet(const fs::path& sheet, const fs::path& pictures, const fs::path& assets) {
  const Lists lists = ReadLists(assets);
  const int cw = 113;
  const int ch = cw * lists.cardHeight / lists.cardWidth;
  const int gap = 10;
  const int columns = 13;
  const int faceRows = static_cast<int>((lists.faces.size() + columns - 1) / columns);
  const int tile = 2 * ch;
  const int width = gap + columns * (cw + gap);
  const int height = gap + (faceRows + 1) * (ch + gap) + tile + gap;
  Image canvas(width, height);
  const Image felt = Pictures::Shrink(Pictures::LoadPng(Png(pictures, lists.foregrounds.front().name)), width, height);
  Pictures::Blit(canvas, felt, 0, 0);
  for (std::size_t i = 0; i < lists.faces.size(); ++i) {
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
  const int gw = cw * 5 / 4;
  const int gh = gw * glow.height / glow.width;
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
  Pictures::SavePng(canvas, sheet);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "--contact-sheet") {
      ContactSheet(args[1], args[2], args[3]);
      std::cout << "Contact sheet written to " << args[1] << "\n";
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
