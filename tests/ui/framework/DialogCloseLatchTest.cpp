/*
 * Checks that a dialog which fades out before it closes sends a single back signal, however often
 * its buttons are tapped meanwhile. Both click handlers run through the guard of the view's one
 * close latch: the first click passes, and later ones are dropped until the dialog is shown again.
 * The signal closes the top window, so the fixture puts the dialog above a HUD, and a depth of 1
 * proves that the HUD survived. Taps are aimed at screen positions and frames are stepped by hand,
 * which lets a second tap land in the middle of the fade.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTweens.h"
#include "tests/ui/framework/WindowFixture.h"

using namespace UiFrameworkTests;
using Engine::Core::SceneObject;

namespace {

// A confirmation dialog as the game's are made: OK runs its first step (an ad, a signal) at
// once and backs out when its 0.2 s fade has ended; Cancel backs out at once.
class ConfirmView final : public UiView {
 public:
  // The parts are looked up by name and used without a null check, so the template has to create
  // the group and both buttons before it adds this view.
  void Awake() override {
    group = sceneObject().GetComponent<Engine::Ui::CanvasGroup>();
    ok = sceneObject().transform().Find("Ok")->sceneObject().GetComponent<Engine::Ui::Button>();
    cancel = sceneObject().transform().Find("Cancel")->sceneObject().GetComponent<Engine::Ui::Button>();
  }
  // Only starts the fade and returns; complete runs when the tween ends, and until then the
  // buttons can still be tapped.
  void Close(std::function<void()> complete) {
    Engine::Ui::UiTweens::Fade(*group, 0.0f, 0.2f)->OnComplete(std::move(complete));
  }
  Engine::Ui::CanvasGroup* group = nullptr;
  Engine::Ui::Button* ok = nullptr;
  Engine::Ui::Button* cancel = nullptr;
};

class ConfirmController final : public UiController<ConfirmView>, public Engine::Di::IInitializable {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<ConfirmView>, std::shared_ptr<Engine::Di::SignalBus>>;
  using Contracts = Engine::Di::Contracts<IUiController, Engine::Di::IInitializable>;
  ConfirmController(std::shared_ptr<ConfirmView> view, std::shared_ptr<Engine::Di::SignalBus> bus)
      : UiController(std::move(view)), bus_(std::move(bus)) {}

  void Initialize() override {
    // Both buttons share this latch, so a click on either one blocks the other as well.
    auto& latch = View->CloseLatch();
    subscriptions_.Add(View->ok->onClick().Subscribe(latch.Guard([this] {
      // Counts the clicks that got through the guard, before the fade begins, so a second accepted
      // tap would show even if its signal had no effect.
      ++restarts;
      View->Close([this] { SignalExtensions::BackWindow(*bus_, EWindowLayer::Local); });
    })));
    subscriptions_.Add(View->cancel->onClick().Subscribe(
        latch.Guard([this] { SignalExtensions::BackWindow(*bus_, EWindowLayer::Local); })));
  }
  int restarts = 0;

 protected:
  // Close leaves the group at alpha 0, so without this a dialog shown again would stay invisible.
  void OnShow() override { View->group->alpha(1.0f); }

 private:
  std::shared_ptr<Engine::Di::SignalBus> bus_;
  Engine::Rx::CompositeDisposable subscriptions_;
};

class ConfirmWindow final : public WindowBase {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit ConfirmWindow(std::shared_ptr<Engine::Di::DiContainer> c) : WindowBase(std::move(c)) {}
  [[nodiscard]] std::string Name() const override { return "NewGame"; }

 protected:
  void AddControllers() override { AddController<ConfirmController>(); }
};

using Hud = TestWindow<1>;

struct DialogCloseLatchTest : testing::Test, WindowFixture {
  // The templates and installers have to be registered before Start. The HUD is opened first so
  // that the dialog lies on top of it, which makes the depth 2 when a test begins.
  DialogCloseLatchTest() {
    BindTestWindow<Hud, 1>();
    engine.templates().Register("Confirm", [this](SceneObject& root) {
      auto& rect = Engine::Ui::RectTransform::Of(root);
      // Anchors at opposite corners with no extra size stretch the root over its whole parent.
      rect.SetAnchors({0, 0}, {1, 1});
      rect.sizeDelta({0, 0});
      root.AddComponent<Engine::Ui::CanvasGroup>();
      ui.Widget<Engine::Ui::Button>(root, "Ok", {800, 400}, {200, 100});
      ui.Widget<Engine::Ui::Button>(root, "Cancel", {1100, 400}, {200, 100});
      // Added last, because its Awake looks for the group and the buttons made above.
      root.AddComponent<ConfirmView>();
    });
    context.AddInstaller(std::make_shared<LambdaInstaller>([this](Engine::Di::DiContainer& c) {
      UiBindExtensions::BindUiView<ConfirmController, ConfirmView>(c, "Confirm", &canvas.transform());
      UiBindExtensions::BindWindow<ConfirmWindow>(c);
    }));
    Start();
    Open<Hud>();
    Open<ConfirmWindow>();
  }
  ConfirmController& dialog() { return *context.Container().Resolve<ConfirmController>(); }
  std::size_t Depth() { return context.Container().Resolve<IWindowsController>()->Windows().size(); }

  Engine::Ui::EventSystem events{engine};
  // The centre of the OK button: 800 + 200 / 2 and 400 + 100 / 2. Cancel's is worked out the same
  // way from 1100.
  const Engine::Core::Vector2 okAt{900, 450};
  const Engine::Core::Vector2 cancelAt{1200, 450};
};

}  // namespace

TEST_F(DialogCloseLatchTest, ADoubleTapDuringTheFadeClosesOnce) {
  events.Tap(okAt);
  // Two frames are too few to end the 0.2 second fade, so the next tap meets a closing dialog; the
  // ten frames after it let the fade finish.
  harness.StepFrames(2);
  events.Tap(okAt);  // the dialog is still on screen and touchable
  harness.StepFrames(10);
  EXPECT_EQ(dialog().restarts, 1);
  EXPECT_EQ(Depth(), 1u);  // only the dialog was closed; the HUD stays
  EXPECT_TRUE(context.Container().Resolve<TestController<1>>()->InFocus());
}

TEST_F(DialogCloseLatchTest, AnotherButtonOfTheClosingDialogIsIgnored) {
  events.Tap(okAt);
  harness.StepFrames(2);
  events.Tap(cancelAt);  // would back out of the HUD too
  harness.StepFrames(10);
  EXPECT_EQ(dialog().restarts, 1);
  EXPECT_EQ(Depth(), 1u);
}

TEST_F(DialogCloseLatchTest, ShowingTheDialogAgainClearsTheLatch) {
  events.Tap(cancelAt);
  // Cancel has no fade, so the window is gone without a single frame being stepped.
  EXPECT_EQ(Depth(), 1u);
  Open<ConfirmWindow>();
  events.Tap(okAt);
  harness.StepFrames(10);
  // Cancel does not count as a restart. A latch still closed from that click would have dropped
  // this tap and left the count at 0.
  EXPECT_EQ(dialog().restarts, 1);
  EXPECT_EQ(Depth(), 1u);
  Open<ConfirmWindow>();
  events.Tap(okAt);
  harness.StepFrames(10);
  // The count carries on from 1, so the dialog keeps the same controller between showings, and the
  // latch is cleared after a faded close too.
  EXPECT_EQ(dialog().restarts, 2);
}
