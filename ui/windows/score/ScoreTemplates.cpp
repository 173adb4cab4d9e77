/*
 * Builds the new-game question, the win screen and the records pop-up from code and binds their
 * windows. Each builder adds the view component, lays out texts and buttons, and stores pointers
 * to them in the view for its controller. Register files the builders under the class's keys and
 * Bind refers to the same keys, so registration has to come before a view is created. Both win
 * screens share BuildScore and differ only in their measures.
 */
#include "ui/windows/score/ScoreTemplates.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "ui/framework/UiBindExtensions.h"
#include "ui/windows/dialogs/DialogParts.h"
#include "ui/windows/score/NewGamePopUpWindow.h"
#include "ui/windows/score/ScoreWindow.h"
#include "ui/windows/score/StatisticWindow.h"

namespace Ui::Windows {

namespace {

using namespace Dialogs::Parts;
using Engine::Core::SceneObject;
using Engine::Core::Vector2;

void BuildNewGame(SceneObject& root) {
  auto& view = root.AddComponent<NewGamePopUpView>();
  view.canvasGroup = &DialogRoot(root);
  PortraitSized(root);
  view.body = &Body(root, {620, 340});
  SceneObject& body = view.body->sceneObject();
  Label(body, "Title", "NEW GAME", {0, 110}, {560, 60}, 40, Colors::Frame, true);
  Label(body, "Question", "Give up this deal? It counts as a defeat.", {0, 30}, {580, 60}, 26);
  // Buttons 220 wide at -140 and 140 span -250 to -30 and 30 to 250, a gap of 60.
  view.okButton = &LabelledButton(body, "Ok", "YES", {-140, -100}, {220, 80}, Colors::Confirm);
  view.cancelButton = &LabelledButton(body, "Cancel", "NO", {140, -100}, {220, 80});
}

// Rows of a label and its value, from the top of the panel down.
Engine::Ui::Text& Row(SceneObject& panel, const std::string& name, const std::string& label, float y, float width,
                      int fontSize) {
  // Shares of the width keep the columns apart: at width 900 the label spans -423 to 27 and the
  // value 72 to 432. The value text starts empty until a controller writes it.
  Label(panel, name + "Label", label, {-width * 0.22f, y}, {width * 0.5f, fontSize * 1.6f}, fontSize);
  return Label(panel, name, "", {width * 0.28f, y}, {width * 0.4f, fontSize * 1.6f}, fontSize, Colors::Frame, true);
}

void BuildScore(SceneObject& root, bool landscape) {
  auto& view = root.AddComponent<ScoreView>();
  DialogRoot(root, {0.02f, 0.10f, 0.06f, 0.96f});
  // The portrait screen is as wide as the landscape one is and almost twice as tall, so the
  // portrait panel is the larger one.
  const Vector2 size = landscape ? Vector2{900, 760} : Vector2{1400, 2000};
  SceneObject& panel = Body(root, size).sceneObject();
  // Positions count from the panel's centre, so half the height is its top edge.
  const float top = size.y * 0.5f;
  const int font = landscape ? 34 : 72;
  Label(panel, "Title", "YOU WIN!", {0, top - (landscape ? 80 : 190)}, {size.x - 40, landscape ? 90.0f : 200.0f},
        landscape ? 64 : 140, Colors::Frame, true);
  view.quelonCards = &Label(panel, "Cards", "", {0, top - (landscape ? 150 : 330)}, {size.x - 40, 60}, landscape ? 24 : 48);
  const char* names[] = {"time", "bestTime", "moves", "bestMoves", "wins", "defeats"};
  const char* labels[] = {"TIME", "BEST TIME", "MOVES", "BEST MOVES", "WINS", "DEFEATS"};
  Engine::Ui::Text* texts[6]{};
  const float step = landscape ? 70.0f : 210.0f;
  const float first = landscape ? 230.0f : 500.0f;
  // In landscape top is 380, so the rows run from 150 down to -200; in portrait top is 1000 and
  // they run from 500 to -550. Names, labels and the view fields assigned below must keep one
  // order, or a value lands beside the wrong label.
  for (int i = 0; i < 6; ++i) texts[i] = &Row(panel, names[i], labels[i], top - first - step * i, size.x, font);
  view.time = texts[0];
  view.bestTime = texts[1];
  view.moves = texts[2];
  view.bestMoves = texts[3];
  view.wins = texts[4];
  view.defeats = texts[5];
  const Vector2 button = landscape ? Vector2{320, 90} : Vector2{760, 200};
  // Measured up from the bottom edge: -300 in landscape and -780 in portrait, both below the last
  // row.
  const float buttonY = -top + (landscape ? 80.0f : 220.0f);
  view.next = &LabelledButton(panel, "Next", "NEXT DEAL", {0, buttonY}, button, Colors::Confirm);
  view.handBack = &Child(panel, "HandBack", {0, buttonY}, {button.x + 20, button.y + 10});
  // At 4000 by 4000 it is larger than either panel; the controller switches it off in Initialize.
  view.mask = &Child(root, "Mask", {0, 0}, {4000, 4000});
  view.mask->AddComponent<Engine::Ui::Image>().color({0, 0, 0, 0.4f});
}

void BuildStatistic(SceneObject& root) {
  auto& view = root.AddComponent<StatisticView>();
  DialogRoot(root, {0, 0, 0, 0});
  SceneObject& body = Body(root, {600, 560}).sceneObject();
  PortraitSized(body);
  Label(body, "Title", "STATISTICS", {0, 220}, {520, 60}, 40, Colors::Frame, true);
  // Rows are 60 apart and 48 high at font size 30, which leaves 12 between them.
  view.bestTime = &Row(body, "bestTime", "BEST TIME", 130, 600, 30);
  view.bestMoves = &Row(body, "bestMoves", "BEST MOVES", 70, 600, 30);
  view.wins = &Row(body, "wins", "WINS", 10, 600, 30);
  view.defeats = &Row(body, "defeats", "DEFEATS", -50, 600, 30);
  view.ResetButton = &LabelledButton(body, "Reset", "RESET", {-140, -190}, {220, 76});
  view.BackButton = &LabelledButton(body, "Back", "BACK", {140, -190}, {220, 76}, Colors::Confirm);
  view.ExitButton = &LabelledButton(body, "Exit", "X", {250, 230}, {60, 60});
}

}  // namespace

void ScoreTemplates::Register(Engine::Core::Engine& engine) {
  auto& templates = engine.templates();
  templates.Register(NewGamePopUp, BuildNewGame);
  templates.Register(ScoreLandscape, [](SceneObject& root) { BuildScore(root, true); });
  templates.Register(ScorePortrait, [](SceneObject& root) { BuildScore(root, false); });
  templates.Register(Statistic, BuildStatistic);
}

void ScoreTemplates::Bind(Engine::Di::DiContainer& container, Engine::Core::Transform* canvas, bool horizontal) {
  using Framework::UiBindExtensions;
  UiBindExtensions::BindUiView<NewGamePopUpViewController, NewGamePopUpView>(container, NewGamePopUp, canvas);
  UiBindExtensions::BindWindow<NewGamePopUpWindow>(container);
  // The template is picked once, when this binding is made, so a later change of orientation does
  // not alter it.
  UiBindExtensions::BindUiView<ScoreViewController, ScoreView>(container, horizontal ? ScoreLandscape : ScorePortrait,
                                                               canvas);
  UiBindExtensions::BindWindow<ScoreWindow>(container);
  UiBindExtensions::BindUiView<StatisticViewController, StatisticView>(container, Statistic, canvas);
  UiBindExtensions::BindWindow<StatisticWindow>(container);
}

}  // namespace Ui::Windows
