/*
 * Registers the templates of the game scene's views, then binds the views with their controllers
 * and the windows that show them. Bind refers to templates by name, so RegisterTemplates has to
 * run before the container makes the first view.
 */
#include "ui/windows/hud/GameSceneWindows.h"

#include <memory>

#include "ui/framework/UiBindExtensions.h"
#include "ui/windows/hud/GameHudWindow.h"
#include "ui/windows/hud/HudTemplates.h"
#include "ui/windows/notices/BlockScreenWindow.h"
#include "ui/windows/notices/CantUseWindow.h"
#include "ui/windows/notices/NoticeTemplates.h"
#include "ui/windows/toppanel/TopPanelTemplates.h"
#include "ui/windows/toppanel/TopPanelWindow.h"
#include "ui/windows/tutorial/TutorialTemplates.h"
#include "ui/windows/tutorial/TutorialWindow.h"

namespace Ui::Windows {
namespace {

// Made before any window asks for its views, so the views lie under the canvas in this order.
struct ViewsInOrder {};

}  // namespace

void GameSceneWindows::RegisterTemplates(Engine::Core::ObjectTemplates& templates) {
  HudTemplates::Register(templates);
  NoticeTemplates::Register(templates);
  TopPanelTemplates::Register(templates);
  TutorialTemplates::Register(templates);
}

void GameSceneWindows::Bind(Engine::Di::DiContainer& container, bool landscape, Engine::Core::Transform* canvas) {
  using Framework::UiBindExtensions;
  UiBindExtensions::BindUiView<TouchpadViewController, TouchpadView>(container, HudTemplates::Touchpad, canvas);
  // The orientation is chosen once, when binding. The top panel, the menu and the tutorial take a
  // template name that depends on it; the touch surface and the two notices use the same one
  // either way.
  UiBindExtensions::BindUiView<TopPanelViewController, TopPanelView>(container, TopPanelTemplates::Of(landscape), canvas);
  UiBindExtensions::BindUiView<InGamePopUpMenuViewController, InGamePopUpMenuView>(container, HudTemplates::Menu(landscape),
                                                                                   canvas);
  UiBindExtensions::BindUiView<TutorialViewController, TutorialView>(container, TutorialTemplates::Of(landscape), canvas);
  UiBindExtensions::BindUiView<BlockScreenViewController, BlockScreenView>(container, NoticeTemplates::BlockScreen, canvas);
  UiBindExtensions::BindUiView<CantUseController, CantUseView>(container, NoticeTemplates::CantUse, canvas);
  // Resolving the views in turn fixes their order under the canvas, where a later sibling is drawn
  // over an earlier one: the touch surface ends up lowest and the can't-use notice on top. NonLazy
  // is needed because nothing asks for ViewsInOrder; without it, the first window to need a view
  // would decide the order. A new view needs a Resolve here at the layer it belongs to.
  container.Bind<ViewsInOrder>()
      .FromMethod([](Engine::Di::DiContainer& c) {
        (void)c.Resolve<TouchpadView>();
        (void)c.Resolve<TopPanelView>();
        (void)c.Resolve<InGamePopUpMenuView>();
        (void)c.Resolve<TutorialView>();
        (void)c.Resolve<BlockScreenView>();
        (void)c.Resolve<CantUseView>();
        return std::make_shared<ViewsInOrder>();
      })
      .AsSingle()
      .NonLazy();
  UiBindExtensions::BindWindow<GameHudWindow>(container);
  UiBindExtensions::BindWindow<TopPanelWindow>(container);
  UiBindExtensions::BindWindow<TutorialWindow>(container);
  UiBindExtensions::BindWindow<BlockScreenWindow>(container);
  UiBindExtensions::BindWindow<CantUseWindow>(container);
}

}  // namespace Ui::Windows
