/*
 * Drives widgets with simulated pointer input and checks their values, notifications, tints and
 * motion. The fixture joins an engine harness, a builder that lays widgets out on one canvas, and
 * an event system that turns screen points into presses, taps and drags. Listeners append to local
 * vectors, so the tests can check both what was reported and in which order. Changes that depend
 * on time or on per-frame updates show up only after the harness has stepped frames, whereas
 * pointer results such as a new slider value or page number are read at once.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/TweenTargets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/UiBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Engine::Core;
using namespace Engine::Ui;
using ::Engine::Rx::Unit;

namespace {

// Declaration order matters: the harness owns the engine that the builder, the event system and
// the canvas need. The canvas already exists when the constructor body sets the screen size.
struct WidgetsTest : testing::Test {
    WidgetsTest() {
        engine.screen().SetSize(1920, 1080);
        engine.screen().SetDpi(160);
    }
    TestSupport::EngineHarness harness;
    ::Engine::Core::Engine& engine = harness.engine();
    TestSupport::UiBuilder ui{engine};
    EventSystem events{engine};
    SceneObject& canvas = ui.Canvas();
};

}  // namespace

TEST_F(WidgetsTest, ASliderKeepsItsValueInRangeAndReportsTheCurrentValueFirst) {
    Slider& slider = ui.Widget<Slider>(canvas, "music", {0, 0}, {200, 20});
    slider.value(0.4f);
    std::vector<float> seen;
    auto subscription = slider.OnValueChangedAsObservable().Subscribe([&](const float& v) { seen.push_back(v); });
    // Subscribing delivers the current value at once, before any change is made.
    EXPECT_EQ(seen, std::vector<float>{0.4f});
    // The range is still 0 to 1 here, so 7 is kept as 1 and reported as 1; the later -1 becomes 0.
    slider.value(7.0f);
    slider.value(7.0f);  // the same kept value: no report
    slider.value(-1.0f);
    // This changes the value but adds nothing to the reports, which is why 0.25 is missing from
    // the list below.
    slider.SetValueWithoutNotify(0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0.4f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);

    slider.maxValue(10.0f);
    slider.wholeNumbers(true);
    // 150 of 200 pixels is 0.75 of the way, and 0.75 * 10 = 7.5 before rounding.
    events.PointerDown(0, {150, 10});  // three quarters along
    events.PointerUp(0, {150, 10});
    EXPECT_FLOAT_EQ(slider.value(), 8.0f);  // 7.5 rounded
    slider.interactable(false);
    // A tap at 20 pixels would select 1 if the slider still took input, so an unchanged 8 proves
    // it was ignored.
    events.Tap({20, 10});
    EXPECT_FLOAT_EQ(slider.value(), 8.0f);
}

TEST_F(WidgetsTest, AToggleClickSeesTheStateAfterTheClick) {
    Toggle& toggle = ui.Widget<Toggle>(canvas, "leftHand", {0, 0}, {100, 50});
    std::vector<bool> atClick;
    std::vector<bool> changes;
    // The click listener reads the toggle itself, so the order inside a tap matters: the state has
    // to flip before click listeners run. Starting from off, two taps must therefore record true,
    // then false.
    auto clicks = toggle.onClick().Subscribe([&](const Unit&) { atClick.push_back(toggle.isOn()); });
    auto values = toggle.onValueChanged().Subscribe([&](const bool& v) { changes.push_back(v); });
    events.Tap({50, 25});
    events.Tap({50, 25});
    // Switched on silently, so no third entry appears in changes. The tap that follows would
    // switch it off again, but the toggle is no longer interactable, and neither list grows.
    toggle.SetIsOnWithoutNotify(true);
    toggle.interactable(false);
    events.Tap({50, 25});
    EXPECT_EQ(atClick, (std::vector<bool>{true, false}));
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(WidgetsTest, ATextAnnouncesEachChangeOfItsTextAndACopyHasNoListeners) {
    Text& text = canvas.AddComponent<Text>();
    int changes = 0;
    auto subscription = text.TextChanged().Subscribe([&](const Unit&) { ++changes; });
    text.text("TIME");
    text.text("TIME");
    text.text("MOVES");
    EXPECT_EQ(changes, 2) << "setting the same text again is no change";
    // The copy takes the text but not the subscription, so changing it leaves the counter at 2.
    Text copy(text);
    copy.text("WINS");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(copy.text(), "WINS");
}

TEST_F(WidgetsTest, AButtonTintsItsGraphicWhenPressedOrUnusable) {
    Button& button = ui.Widget<Button>(canvas, "ok", {0, 0}, {100, 50});
    Image& image = *button.sceneObject().GetComponent<Image>();
    events.PointerDown(0, {10, 10});
    // Being pressed darkens the tint, and releasing restores plain white.
    EXPECT_LT(image.tint().r, 1.0f);
    events.PointerUp(0, {10, 10});
    EXPECT_EQ(image.tint(), (Color{1, 1, 1, 1}));
    // The group sits on the button's own object and blocks it without touching the button's own
    // setting. A frame is stepped before the tint is read, and the unusable look is half alpha.
    button.sceneObject().AddComponent<CanvasGroup>().interactable(false);
    harness.StepFrames(1);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_FLOAT_EQ(image.tint().a, 0.5f);
}

namespace {

// Builds a pager of three pages in a 400 by 300 panel, so page n rests with the content at x =
// -400 * n. The subscription is made before the first frame, which lets the tests notice a report
// sent during start-up.
struct PagerTest : WidgetsTest {
    PagerTest() {
        SceneObject& object = ui.Panel(canvas, "scrollCards", {0, 0}, {400, 300});
        pager = &object.AddComponent<ScrollSnap>();
        for (int i = 0; i < 3; ++i) {
            SceneObject& page = engine.CreateObject("page" + std::to_string(i));
            // Pages do not catch the pointer, which leaves drags over them to the pager's panel.
            page.AddComponent<Image>().raycastTarget(false);
            pager->AddPage(page);
        }
        // The buttons stand at y 400 to 450, above the 300 pixel high panel, so taps on them
        // cannot land on the pager.
        previous = &ui.Widget<Button>(canvas, "previous", {0, 400}, {50, 50});
        next = &ui.Widget<Button>(canvas, "next", {100, 400}, {50, 50});
        pager->previousButton(previous);
        pager->nextButton(next);
        subscription = pager->onPageChanged().Subscribe([this](const int& page) { reported.push_back(page); });
    }
    float ContentX() { return pager->content().anchoredPosition().x; }

    ScrollSnap* pager = nullptr;
    Button* previous = nullptr;
    Button* next = nullptr;
    std::vector<int> reported;
    ::Engine::Rx::DisposablePtr subscription;
};

}  // namespace

TEST_F(PagerTest, StartsOnItsStartingPageWithoutAReportAndEnablesTheButtonsForIt) {
    // The starting page has to be set before the first frame, when the pager takes it up. Page 2
    // is the last one: -400 * 2 = -800, and next is disabled.
    pager->startingPage(2);
    harness.StepFrames(1);
    EXPECT_EQ(pager->currentPage(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -800.0f);
    EXPECT_TRUE(previous->interactable());
    EXPECT_FALSE(next->interactable());
    EXPECT_TRUE(reported.empty());
}

TEST_F(PagerTest, SwipesPastTheFractionPageAndShortOnesSnapBack) {
    harness.StepFrames(1);
    // A quarter of the page width is enough to turn the page, while the later 40 pixels, a tenth,
    // is not. The page number changes on release; the content needs the following frames to slide
    // there.
    events.Drag({300, 150}, {200, 150}, 5);  // 100 of 400 pixels to the left
    EXPECT_EQ(pager->currentPage(), 1);
    harness.StepFrames(10);
    EXPECT_FLOAT_EQ(ContentX(), -400.0f);
    events.Drag({300, 150}, {260, 150}, 5);  // 40 pixels: back to page 1
    harness.StepFrames(10);
    EXPECT_EQ(pager->currentPage(), 1);
    EXPECT_FLOAT_EQ(ContentX(), -400.0f);
    events.Drag({100, 150}, {300, 150}, 5);
    harness.StepFrames(10);
    // The swipe that snapped back is absent here, because returning to the same page is not a
    // change.
    EXPECT_EQ(reported, (std::vector<int>{1, 0}));
    EXPECT_FLOAT_EQ(ContentX(), 0.0f);
    EXPECT_FALSE(previous->interactable());
}

TEST_F(PagerTest, TheButtonsPageAndStopAtTheEnds) {
    harness.StepFrames(1);
    // Four taps from page 0 give two page changes; the other two hit the end and report nothing.
    for (int i = 0; i < 4; ++i) events.Tap({125, 425});  // next, past the last page
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
    EXPECT_FALSE(next->interactable());
    events.Tap({25, 425});
    harness.StepFrames(10);
    EXPECT_EQ(pager->currentPage(), 1);
    EXPECT_FLOAT_EQ(ContentX(), -400.0f);
}

TEST_F(WidgetsTest, InterfaceTweensFadeGroupsAndMoveAnchoredPositionsAndDieWithTheTransform) {
    SceneObject& panel = ui.Panel(canvas, "panel", {0, 0}, {100, 100});
    auto& group = panel.AddComponent<CanvasGroup>();
    group.alpha(0);
    UiTweens::Fade(group, 1.0f, 0.5f);
    auto& rect = RectTransform::Of(panel);
    // The last argument turns on snapping, so x is a whole number on the way and ends at 300
    // rather than 300.4.
    UiTweens::AnchorPos(rect, {300.4f, 0}, 0.2f, true);
    harness.StepFrames(3);
    EXPECT_GT(group.alpha(), 0.0f);
    EXPECT_EQ(rect.anchoredPosition().x, std::round(rect.anchoredPosition().x));
    harness.StepFrames(20);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 300.0f);

    UiTweens::AnchorPos(rect, {0, 0}, 1.0f);
    harness.StepFrames(3);
    ::Engine::Tween::Kill(TweenTargets::Of(panel.transform()).get());
    const float stopped = rect.anchoredPosition().x;
    harness.StepFrames(5);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, stopped);

    // World units of the canvas are screen pixels: a snapping world move lands on whole pixels.
    ::Engine::Tween::Move(TweenTargets::Of(panel.transform()), {500.0f, 200.0f, 0.0f}, 0.2f, true);
    harness.StepFrames(1);  // the frame it starts in
    for (int i = 0; i < 6; ++i) {
        harness.StepFrames(1);
        const Vector3 at = panel.transform().position();
        EXPECT_EQ(at.x, std::round(at.x));
        EXPECT_EQ(at.y, std::round(at.y));
    }
    // Exact comparison is possible because the snapped end point consists of whole numbers.
    EXPECT_EQ(Vector2(panel.transform().position()), Vector2(500, 200));
}
