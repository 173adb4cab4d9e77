/*
 * Builds the tutorial's object tree for both orientations from one table of page texts. Build adds
 * a TutorialView to the root, makes an inactive object for each table entry and then the buttons,
 * storing pointers to them in the view. The controller steps through the stored pages by index, so
 * the table's order is the reading order.
 */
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

// The array's size is part of its type, so another page needs the 3 raised as well; Build and the
// controller take their counts from the containers. Adjacent literals join into one text, broken
// into lines by hand at each \n.
constexpr std::array<Page, 3> Pages{{
    {"BUILD THE FOUNDATIONS",
     "Move every card onto the four foundations,\nby suit, from the ace up to the king.\n"
     "Turning up a hidden card scores 15 points."},
    {"PLAY THE TABLE",
     "On the stacks, build down in alternating\ncolours; only a king goes to an empty stack.\n"
     "Tap a card to send it where it fits,\nor drag it. Tap the deck to turn a card over."},
    {"USE THE AIDS",
     "Touch the table to raise the menu: undo,\nhints, the wand that frees a hidden card\n"
     "and the shuffle of the hidden cards."},
}};

void Build(SceneObject& root, bool landscape) {
  Stretch(root);
  Panel(root, Colors::Panel);
  auto& view = root.AddComponent<TutorialView>();
  // The portrait canvas has more units across than pixels (see the HUD's templates).
  const float k = landscape ? 1.0f : 1.7f;
  // Width, page height and the two page font sizes have their own portrait values and do not
  // follow k: 1300 times 1.7 would be 2210, not 1760.
  const float width = landscape ? 1300.0f : 1760.0f;
  const int titleSize = landscape ? 56 : 92;
  const int textSize = landscape ? 36 : 60;
  for (std::size_t i = 0; i < Pages.size(); ++i) {
    SceneObject& page = Child(root, "Page" + std::to_string(i + 1), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                              {width, landscape ? 620.0f : 1600.0f}, {0.0f, 60.0f * k});
    SceneObject& title = Child(page, "Title", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 100.0f * k}, {0.0f, 0.0f});
    Label(title, Pages[i].title, titleSize, Colors::Accent, true);
    // Sized relative to the page: 140 units shorter and moved down by 40, it starts 110 below the
    // page's top and ends 30 above its bottom. That clears the title, which is 100 high; portrait
    // scales all of these by 1.7.
    SceneObject& text = Child(page, "Text", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, -140.0f * k}, {0.0f, -40.0f * k});
    Lines(text, Pages[i].text, textSize);
    page.SetActive(false);  // the controller shows the first
    view.pages.push_back(&page);
  }
  const float buttonsY = landscape ? 90.0f : 420.0f;
  // The three bottom buttons share one row. In landscape this one spans -410 to -190 and play -150
  // to 150, which leaves a gap of 40, mirrored on the right; a wider button needs a larger offset.
  SceneObject& previous = Child(root, "ButtonPrevious", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {220.0f * k, 100.0f * k},
                                {-300.0f * k, buttonsY});
  view.ButtonPrevious = &LabelledButton(previous, "<", static_cast<int>(60 * k), Colors::Light);
  SceneObject& next = Child(root, "ButtonNext", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {220.0f * k, 100.0f * k},
                            {300.0f * k, buttonsY});
  view.ButtonNext = &LabelledButton(next, ">", static_cast<int>(60 * k), Colors::Light);
  SceneObject& play = Child(root, "Play", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {300.0f * k, 100.0f * k},
                            {0.0f, buttonsY});
  // The cast drops the fraction: in portrait 44 times 1.7 is 74.8 and gives size 74.
  view.play = &LabelledButton(play, "PLAY", static_cast<int>(44 * k), Colors::Accent);
  SceneObject& skip = Child(root, "Skip", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {200.0f * k, 80.0f * k},
                            {-32.0f * k, -32.0f * k});
  view.skip = &LabelledButton(skip, "SKIP", static_cast<int>(36 * k));
}

}  // namespace

void TutorialTemplates::Register(Engine::Core::ObjectTemplates& templates) {
  templates.Register(Landscape, [](SceneObject& root) { Build(root, true); });
  templates.Register(Portrait, [](SceneObject& root) { Build(root, false); });
}

}  // namespace Ui::Windows
