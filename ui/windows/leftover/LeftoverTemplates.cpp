/*
 * Builds four interface templates in code and connects them to their controllers. Each builder
 * adds the view component to the root, creates the child objects and stores pointers to them in
 * the view, which later code uses to change what is shown. Register files the builders under
 * template names, and Bind passes those same names along with the controller and view types, so
 * the two lists must stay in step.
 */
#include "ui/windows/leftover/LeftoverTemplates.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/UiBindExtensions.h"
#include "ui/windows/dialogs/DialogParts.h"
#include "ui/windows/leftover/GamersViewController.h"
#include "ui/windows/leftover/InGameResultViewController.h"
#include "ui/windows/leftover/RulesWindow.h"
#include "ui/windows/leftover/WinnerOrLooserWindow.h"

namespace Ui::Windows {

namespace {

using namespace Dialogs::Parts;
using Engine::Core::SceneObject;

// The canvas group goes on the holder rather than the text, so it covers the caption as a whole.
// Both captions use the same position and must not be shown together.
Engine::Ui::CanvasGroup& Caption(SceneObject& root, const std::string& name, const std::string& text,
                                 const Engine::Core::Color& color) {
  SceneObject& object = Child(root, name, {0, -120}, {700, 120});
  Label(object, "Text", text, {0, 0}, {700, 120}, 72, color, true);
  return object.AddComponent<Engine::Ui::CanvasGroup>();
}

SceneObject& Skull(SceneObject& root, const std::string& name, const Engine::Core::Color& color) {
  SceneObject& skull = Child(root, name, {0, 90}, {220, 220});
  skull.AddComponent<Engine::Ui::Image>().color(color);
  Label(skull, "Face", "X X", {0, 20}, {200, 80}, 60, Colors::Dark, true);
  // Starts switched off: the two skulls share one place, and the outcome decides which is wanted.
  skull.SetActive(false);
  return skull;
}

void BuildWinnerOrLooser(SceneObject& root) {
  auto& view = root.AddComponent<WinnerOrLooserView>();
  DialogRoot(root, {0, 0, 0, 0.4f});
  // The view keeps bare pointers to children of this root, so they are good only while that tree
  // exists.
  view.SkullWin = &Skull(root, "SkullWin", Colors::Frame);
  view.SkullLoose = &Skull(root, "SkullLoose", {0.75f, 0.2f, 0.2f, 1.0f});
  view.TextWinCanvasGroup = &Caption(root, "TextWin", "YOUR TEAM WINS", Colors::Frame);
  view.TextLooseCanvasGroup = &Caption(root, "TextLoose", "YOUR TEAM LOSES", Colors::Light);
}

void BuildRules(SceneObject& root) {
  auto& view = root.AddComponent<RulesView>();
  DialogRoot(root, {0.05f, 0.20f, 0.12f, 1.0f});
  Label(root, "Title", "RULES", {0, 300}, {600, 80}, 56, Colors::Frame, true);
  // The lines step down by 60 units, from 160 to 100 to 40; a fourth would go at -20, still above
  // the button at -200.
  Label(root, "Line1", "Four players in two teams bid how many tricks they will take.", {0, 160}, {1000, 50}, 28);
  Label(root, "Line2", "Follow the suit led; spades trump every other suit.", {0, 100}, {1000, 50}, 28);
  Label(root, "Line3", "A team that makes its bid scores ten a trick; overtricks are bags.", {0, 40}, {1000, 50}, 28);
  view.ButtonBack = &LabelledButton(root, "ButtonBack", "BACK", {0, -200}, {260, 80}, Colors::Confirm);
}

// One seat's badge, at the given edge of the panel: the backlight behind the avatar, the frames
// of both teams around it, the name with the crystals of both teams before it, and the tricks.
void BuildGamer(SceneObject& panel, const std::string& seat, Engine::Core::Vector2 anchor, Engine::Core::Vector2 at,
                GamersCollection& gamers) {
  // One anchor point is passed for all three placement points, and the offset then moves the badge
  // away from its edge.
  SceneObject& root = ::Ui::Windows::Parts::Child(panel, seat, anchor, anchor, anchor, {260, 320}, at);
  auto& gamer = root.AddComponent<GamerElement>();
  // The sizes nest around one centre, from the backlight at 240 through the frames at 196 to the
  // avatar at 176. That leaves a frame rim of (196 - 176) / 2 = 10 units and a glow of (240 - 196)
  // / 2 = 22 outside it.
  SceneObject& backlight = Child(root, "Backlight", {0, 40}, {240, 240});
  gamer.imageBacklight = &backlight.AddComponent<Engine::Ui::Image>();
  // The colour standing when GamerElement::Awake runs is the one the backlight returns to after a
  // turn.
  gamer.imageBacklight->color({0.0f, 0.0f, 0.0f, 0.45f});
  // Switched off as a touch target so that the badge does not catch touches meant for what lies
  // beneath; the frames and avatar do the same.
  gamer.imageBacklight->raycastTarget(false);
  auto frame = [&](const std::string& name, const Engine::Core::Color& color) {
    SceneObject& object = Child(root, name, {0, 40}, {196, 196});
    auto& image = object.AddComponent<Engine::Ui::Image>();
    image.color(color);
    image.raycastTarget(false);
    return &object;
  };
  // Both frames occupy the same place and are left on here; GamerElement::SetFrame leaves at most
  // one showing once a gamer is linked.
  gamer.imageAvatarFrameBlue = frame("AvatarFrameBlue", GamerElement::_blueCol);
  gamer.imageAvatarFrameRed = frame("AvatarFrameRed", GamerElement::_redCol);
  SceneObject& avatar = Child(root, "Avatar", {0, 40}, {176, 176});
  gamer.imageAvatar = &avatar.AddComponent<Engine::Ui::Image>();
  gamer.imageAvatar->color(Colors::Button);
  gamer.imageAvatar->raycastTarget(false);
  // The crystal is a text glyph, but the badge keeps its scene object, because SetPlaying turns
  // the whole object on and off.
  gamer.imageCrystalBlue = &Label(root, "CrystalBlue", "\u25C6", {-104, -108}, {44, 44}, 36, GamerElement::_blueCol).sceneObject();
  gamer.imageCrystalRed = &Label(root, "CrystalRed", "\u25C6", {-104, -108}, {44, 44}, 36, GamerElement::_redCol).sceneObject();
  // The seat's name stands in until a linked gamer with a name replaces it.
  gamer.textName = &Label(root, "Name", seat, {0, -108}, {260, 44}, 32, Colors::Light, true);
  // Matches the form SetScore writes, so a badge looks the same before and after linking to a
  // gamer with no tricks.
  gamer.textScore = &Label(root, "Score", "(0)", {0, -146}, {260, 36}, 28, Colors::Light);
  // The place in Views is the badge's index, and GamersViewController links gamers by index, so
  // the order of the BuildGamer calls matters.
  gamers.Views.emplace_back(gamer);
}

// The badges sit at the four edges of the table, in seat order: north, east, south, west.
void BuildGamers(SceneObject& root) {
  ::Ui::Windows::Parts::Stretch(root);
  auto& view = root.AddComponent<GamersView>();
  SceneObject& seats = root.engine().CreateObject("Gamers");
  seats.transform().SetParent(&root.transform(), false);
  ::Ui::Windows::Parts::Stretch(seats);
  view.Gamers = &seats.AddComponent<GamersCollection>();
  // Each offset points inward by 20 units: down from the top edge here, left from the right edge
  // for East.
  BuildGamer(seats, "North", {0.5f, 1.0f}, {0, -20}, *view.Gamers);
  BuildGamer(seats, "East", {1.0f, 0.5f}, {-20, 0}, *view.Gamers);
  BuildGamer(seats, "South", {0.5f, 0.0f}, {0, 20}, *view.Gamers);
  BuildGamer(seats, "West", {0.0f, 0.5f}, {20, 0}, *view.Gamers);
}

// A table in the top-left corner, below the top panel: points and bags of both teams.
void BuildInGameResult(SceneObject& root) {
  ::Ui::Windows::Parts::Stretch(root);
  auto& view = root.AddComponent<InGameResultView>();
  SceneObject& table = ::Ui::Windows::Parts::Child(root, "Table", {0, 1}, {0, 1}, {0, 1}, {440, 180}, {24, -160});
  ::Ui::Windows::Parts::Panel(table, ::Ui::Windows::Parts::Colors::Bar).raycastTarget(false);
  Label(table, "Points", "POINTS", {50, 58}, {120, 36}, 24, Colors::Frame, true);
  Label(table, "Bags", "BAGS", {160, 58}, {100, 36}, 24, Colors::Frame, true);
  // The pointers are taken by reference so that the row can fill in the view's fields. The x
  // positions 50 and 160 repeat those of the headings and must move with them.
  auto row = [&](const std::string& team, float y, Engine::Ui::Text*& points, Engine::Ui::Text*& bags) {
    Label(table, team, team, {-120, y}, {160, 48}, 30, Colors::Light, true);
    points = &Label(table, team + "Points", "0", {50, y}, {120, 48}, 34);
    bags = &Label(table, team + "Bags", "0", {160, y}, {100, 48}, 34);
  };
  // The rows are 56 units apart for labels 48 high, leaving a gap of 8. The zeros stay until a
  // result with that team's totals arrives.
  row("TEAM 1", 6, view.textPointsTeam1, view.textBagsTeam1);
  row("TEAM 2", -50, view.textPointsTeam2, view.textBagsTeam2);
}

}  // namespace

// Hands over the build functions without calling them; a template must be registered before
// anything asks for it by name.
void LeftoverTemplates::Register(Engine::Core::Engine& engine) {
  engine.templates().Register(WinnerOrLooser, BuildWinnerOrLooser);
  engine.templates().Register(Rules, BuildRules);
  engine.templates().Register(Gamers, BuildGamers);
  engine.templates().Register(InGameResult, BuildInGameResult);
}

// The two dialogs get a window binding besides their view, as they are opened as windows.
void LeftoverTemplates::Bind(Engine::Di::DiContainer& container, Engine::Core::Transform* canvas) {
  using Framework::UiBindExtensions;
  UiBindExtensions::BindUiView<WinnerOrLooserViewController, WinnerOrLooserView>(container, WinnerOrLooser, canvas);
  UiBindExtensions::BindWindow<WinnerOrLooserWindow>(container);
  UiBindExtensions::BindUiView<RulesViewController, RulesView>(container, Rules, canvas);
  UiBindExtensions::BindWindow<RulesWindow>(container);
  // The panels have no window of their own: the game's start links them.
  UiBindExtensions::BindUiView<GamersViewController, GamersView>(container, Gamers, canvas);
  UiBindExtensions::BindUiView<InGameResultViewController, InGameResultView>(container, InGameResult, canvas);
}

}  // namespace Ui::Windows
