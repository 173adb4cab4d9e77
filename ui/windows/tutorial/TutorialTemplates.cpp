#include "ui/windows/tutorial/TutorialTemplates.h"

#include <array>
#include <string>

#include "ui/windows/parts/TemplateParts.h"
#include "ui/windows/tutorial/TutorialWindow.h"

namespace Ui::Windows {
namespace {

using namespace Parts;
using Engine::Core::SceneObject;

struct Page {
  const char* title;
  const char* text;
};

constexpr std::array<Page, 3> Pages{{
    {"BUILD THE FOUNDATIONS",
     "Move every card onto the four foundations,\nby suit, from the ace up to the king."},
    {"PLAY THE TABLE",
     "On the stacks, build down in alternating colours;\nonly a king goes to an empty stack.\n"
     "Tap a card to send it where it fits, or drag it.\nTap the deck to turn a card over."},
    {"USE THE AIDS",
     "Touch the table to raise the menu: undo, hints,\nthe wand that frees a hidden card and\n"
     "the shuffle of the hidden cards."},
}};

void Build(SceneObject& root, bool landscape) {
  Stretch(root);
  Panel(root, Colors::Panel);
  auto& view = root.AddComponent<TutorialView>();
  const float width = landscape ? 1300.0f : 960.0f;
  const int titleSize = landscape ? 56 : 52;
  const int textSize = landscape ? 36 : 34;
  for (std::size_t i = 0; i < Pages.size(); ++i) {
    SceneObject& page = Child(root, "Page" + std::to_string(i + 1), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                              {width, landscape ? 620.0f : 900.0f}, {0.0f, 60.0f});
    SceneObject& title = Child(page, "Title", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 100.0f}, {0.0f, 0.0f});
    Label(title, Pages[i].title, titleSize, Colors::Accent, true);
    SceneObject& text = Child(page, "Text", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, -140.0f}, {0.0f, -40.0f});
    Label(text, Pages[i].text, textSize, Colors::Light);
    page.SetActive(false);  // the controller shows the first
    view.pages.push_back(&page);
  }
  const float buttonsY = landscape ? 90.0f : 220.0f;
  SceneObject& previous = Child(root, "ButtonPrevious", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {220.0f, 100.0f},
                                {-260.0f, buttonsY});
  view.ButtonPrevious = &LabelledButton(previous, "<", 60, Colors::Light);
  SceneObject& next = Child(root, "ButtonNext", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {220.0f, 100.0f},
                            {260.0f, buttonsY});
  view.ButtonNext = &LabelledButton(next, ">", 60, Colors::Light);
  SceneObject& play = Child(root, "Play", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {260.0f, 100.0f}, {0.0f, buttonsY});
  view.play = &LabelledButton(play, "PLAY", 44, Colors::Accent);
  SceneObject& skip = Child(root, "Skip", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {200.0f, 80.0f}, {-32.0f, -32.0f});
  view.skip = &LabelledButton(skip, "SKIP", 36);
}

}  // namespace

void TutorialTemplates::Register(Engine::Core::ObjectTemplates& templates) {
  templates.Register(Landscape, [](SceneObject& root) { Build(root, true); });
  templates.Register(Portrait, [](SceneObject& root) { Build(root, false); });
}

}  // namespace Ui::Windows
