/*
 * Checks how UI rectangles resolve to screen pixels and how a canvas tree becomes a draw list. The
 * fixture supplies a headless scene on a 1920 by 1080 screen, and the tests place objects under a
 * canvas, change one input, then read back corners, positions or draw items. Expected numbers are
 * worked out in pixels with the origin at the lower left and y growing upwards. The screen size is
 * shared engine state, so the scaling test sets it before it builds each canvas.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/UiBuilder.h"

#include <gtest/gtest.h>

using namespace Engine::Core;
using namespace Engine::Ui;

namespace {

// Members initialise in declaration order, so the harness must stay first: the engine reference
// and the builder both come from it. The constructor body runs last and may therefore use the
// engine.
struct RectTransformTest : testing::Test {
    RectTransformTest() { engine.screen().SetSize(1920, 1080); }
    TestSupport::EngineHarness harness;
    ::Engine::Core::Engine& engine = harness.engine();
    TestSupport::UiBuilder ui{engine};
};

// Compares within a thousandth of a pixel, since positions pass through float anchor, pivot and
// scale arithmetic.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST_F(RectTransformTest, AnchorsPivotAndAnchoredPositionPlaceTheRectInScreenPixels) {
    SceneObject& canvas = ui.Canvas();
    SceneObject& panel = engine.CreateObject("panel");
    panel.transform().SetParent(&canvas.transform(), false);
    auto& rect = RectTransform::Of(panel);
    rect.SetAnchors({1, 1}, {1, 1});  // the upper right corner of the screen
    rect.pivot({1, 1});
    rect.sizeDelta({200, 100});
    rect.anchoredPosition({-10, -20});
    // The anchor point is (1920, 1080), and the offset puts the pivot at (1910, 1060). With the
    // pivot in the rect's own upper right corner, the 200 by 100 size extends left and down to
    // (1710, 960). Corner 0 is the lower left and corner 2 the upper right.
    const auto corners = rect.GetWorldCorners();
    ExpectNear(Vector2(corners[0]), {1710, 960});
    ExpectNear(Vector2(corners[2]), {1910, 1060});
    ExpectNear(rect.anchoredPosition(), {-10, -20});
    EXPECT_TRUE(rect.ContainsScreenPoint({1800, 1000}));
    EXPECT_FALSE(rect.ContainsScreenPoint({1700, 1000}));
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionsAndStretchWhenTheParentResizes) {
    SceneObject& canvas = ui.Canvas();
    SceneObject& parent = ui.Rect(canvas, "parent", {100, 100}, {400, 200});
    SceneObject& corner = engine.CreateObject("corner");
    corner.transform().SetParent(&parent.transform(), false);
    auto& cornerRect = RectTransform::Of(corner);
    cornerRect.SetAnchors({1, 1}, {1, 1});
    cornerRect.sizeDelta({20, 20});
    cornerRect.anchoredPosition({-15, -15});
    SceneObject& fill = engine.CreateObject("fill");
    fill.transform().SetParent(&parent.transform(), false);
    auto& fillRect = RectTransform::Of(fill);
    fillRect.SetAnchors({0, 0}, {1, 1});
    // With stretched anchors sizeDelta is added to the parent's size, so -20 leaves a margin of 10
    // on each side around the centred pivot.
    fillRect.sizeDelta({-20, -20});

    // The parent is resized after both children are placed, so the checks below see whether they
    // follow without being set again.
    RectTransform::Of(parent).sizeDelta({600, 300});

    ExpectNear(cornerRect.anchoredPosition(), {-15, -15});
    ExpectNear(Vector2(corner.transform().position()), {100 + 600 - 15, 100 + 300 - 15});
    ExpectNear(fillRect.size(), {580, 280});
    ExpectNear(Vector2(fillRect.GetWorldCorners()[0]), {110, 110});
}

TEST_F(RectTransformTest, EmptyAndCollapsedRectsHoldNoPoint) {
    SceneObject& canvas = ui.Canvas();
    // The width is zero and the tested point lies at x 0, on the collapsed edge, which must not
    // count as inside.
    auto& empty = RectTransform::Of(ui.Rect(canvas, "empty", {0, 0}, {0, 50}));
    EXPECT_FALSE(empty.ContainsScreenPoint({0, 10}));
    SceneObject& scaled = ui.Rect(canvas, "scaled", {0, 0}, {50, 50});
    scaled.transform().localScale(Vectors::Zero);
    EXPECT_FALSE(RectTransform::Of(scaled).ContainsScreenPoint({0, 0}));
    // The same rect becomes hittable again once its scale is restored: 50 units at scale 2 cover
    // 100 pixels, so (90, 90) is inside although it exceeds the unscaled size.
    scaled.transform().localScale({2, 2, 1});
    EXPECT_TRUE(RectTransform::Of(scaled).ContainsScreenPoint({90, 90}));
}

TEST_F(RectTransformTest, ALandscapeReferenceMatchedByWidthShrinksTheLayoutOnAPortraitScreen) {
    struct Case {
        int width, height;
        float factor;
    };
    // The factor is the screen width over 1920, whatever the height: 1080 / 1920 = 0.5625 and 2560
    // / 1920 = 4/3.
    for (const Case c : {Case{1920, 1080, 1.0f}, Case{1080, 1920, 0.5625f}, Case{2560, 1440, 4.0f / 3.0f}}) {
        SCOPED_TRACE(c.width);
        engine.screen().SetSize(c.width, c.height);
        SceneObject& canvas = ui.Canvas();
        canvas.AddComponent<CanvasScaler>();  // 1920 by 1080, width
        SceneObject& centre = engine.CreateObject("centre");
        centre.transform().SetParent(&canvas.transform(), false);
        RectTransform::Of(centre).anchoredPosition({0, 0});
        canvas.GetComponent<Canvas>()->Refresh();
        EXPECT_FLOAT_EQ(canvas.GetComponent<Canvas>()->scaleFactor(), c.factor);
        // The canvas is measured in layout units, so the portrait screen gives 1080 / 0.5625 =
        // 1920 wide and 1920 / 0.5625, about 3413, high. World positions remain in pixels, as the
        // next check shows.
        ExpectNear(RectTransform::Of(canvas).size(), {static_cast<float>(c.width) / c.factor, static_cast<float>(c.height) / c.factor});
        ExpectNear(Vector2(centre.transform().position()), {c.width / 2.0f, c.height / 2.0f});
        // Each pass removes its canvas and runs a frame before the next screen size is tried.
        engine.Destroy(canvas);
        harness.StepFrames(1);
    }
}

TEST_F(RectTransformTest, TheDrawListFollowsCanvasOrderThenHierarchyAndMultipliesGroupAlpha) {
    // The canvas with the higher order is created first, so creation order alone would put "over"
    // at the front of the list instead of the end.
    SceneObject& top = ui.Canvas("top", 10);
    SceneObject& bottom = ui.Canvas("bottom", 0);
    ui.Panel(top, "over", {0, 0}, {10, 10});
    SceneObject& group = ui.Rect(bottom, "group", {0, 0}, {100, 100});
    group.AddComponent<CanvasGroup>().alpha(0.5f);
    SceneObject& back = ui.Panel(group, "back", {0, 0}, {10, 10});
    back.GetComponent<Image>()->color({1, 0, 0, 0.8f});
    SceneObject& label = ui.Rect(group, "label", {0, 0}, {10, 10});
    label.AddComponent<Text>().text("MOVES 3");
    // Fully transparent graphics produce no draw item, and neither does the inactive object below.
    ui.Panel(group, "hidden", {0, 0}, {10, 10}).GetComponent<Image>()->color({1, 1, 1, 0});
    SceneObject& off = ui.Panel(group, "off", {0, 0}, {10, 10});
    off.SetActive(false);

    const auto items = BuildDrawList(engine.world());
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"back", "label", "over"}));
    // The image's own alpha times that of its group: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(items[0].color.a, 0.4f);
    EXPECT_EQ(items[1].kind, DrawItem::Kind::Text);
    EXPECT_EQ(items[1].text, "MOVES 3");
}
