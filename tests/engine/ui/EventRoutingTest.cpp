/*
 * Feeds pointer input into an event system over small trees of canvases and checks which object is
 * told what. Input goes in at EventSystem, which picks the topmost hit and climbs from there to a
 * parent that handles the event; Recorder and ClickOnly then write an entry into the shared
 * journal, whose content and order the tests compare. Real buttons are counted through their click
 * stream instead. The journal only grows, so tests with several gestures clear it where old
 * entries would mislead.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/UiBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Engine::Core;
using namespace Engine::Ui;

namespace {

// Writes every pointer event it gets into a shared journal as "name:event#pointer".
class Recorder final : public Behaviour,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    // The journal is borrowed and must exist for as long as events reach this component or a clone
    // of it.
    explicit Recorder(std::vector<std::string>& journal) : journal_(&journal) {}
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }
    [[nodiscard]] std::shared_ptr<Component> Clone() const override { return std::make_shared<Recorder>(*this); }
    std::vector<Vector2> deltas;

private:
    void Note(const char* what, const PointerEventData& e) {
        journal_->push_back(sceneObject().name() + ":" + what + "#" + std::to_string(e.pointerId));
        // Movement is kept for drag events alone, so deltas match the drag entries one to one and
        // leave out the begin.
        if (std::string(what) == "drag") deltas.push_back(e.delta);
    }
    std::vector<std::string>* journal_;
};

// Handles only clicks, as a button does.
class ClickOnly final : public Behaviour, public IPointerClickHandler {
public:
    explicit ClickOnly(std::vector<std::string>& journal) : journal_(&journal) {}
    void OnPointerClick(PointerEventData&) override { journal_->push_back(sceneObject().name() + ":click"); }
    [[nodiscard]] std::shared_ptr<Component> Clone() const override { return std::make_shared<ClickOnly>(*this); }

private:
    std::vector<std::string>* journal_;
};

struct EventRoutingTest : testing::Test {
    EventRoutingTest() {
        engine.screen().SetSize(1920, 1080);
        engine.screen().SetDpi(160);  // a drag threshold of 10 pixels
    }
    Recorder& Recording(SceneObject& object) { return object.AddComponent<Recorder>(journal); }

    // Members are built in this order: engine refers into harness, and ui and events are built on
    // engine, so harness has to come first.
    TestSupport::EngineHarness harness;
    ::Engine::Core::Engine& engine = harness.engine();
    TestSupport::UiBuilder ui{engine};
    EventSystem events{engine};
    std::vector<std::string> journal;
    using Log = std::vector<std::string>;
};

}  // namespace

TEST_F(EventRoutingTest, ADownBubblesFromTheTopmostHitToTheFirstHandler) {
    SceneObject& canvas = ui.Canvas();
    SceneObject& row = ui.Rect(canvas, "row", {0, 0}, {500, 100});
    Recording(row);
    SceneObject& icon = ui.Panel(row, "icon", {10, 10}, {50, 50});  // no handler of its own
    (void)icon;
    // The point lies in the icon, which reaches to (60, 60), so the press climbs to its parent.
    // The release and the click then go to that same row.
    events.Tap({20, 20});
    EXPECT_EQ(journal, (Log{"row:down#0", "row:up#0", "row:click#0"}));
}

TEST_F(EventRoutingTest, OnlyTheTopmostHitCountsAndAHitWithoutAHandlerIsSwallowed) {
    SceneObject& canvas = ui.Canvas();
    Recording(ui.Panel(canvas, "table", {0, 0}, {1920, 1080}));
    // The dialog covers x 500 to 900 and y 300 to 600. It is a sibling of the table and not its
    // child, so a press climbing from it never meets the table beneath.
    ui.Panel(canvas, "dialog", {500, 300}, {400, 300});  // drawn above, handles nothing
    events.Tap({600, 400});
    EXPECT_TRUE(journal.empty());
    events.Tap({100, 100});
    EXPECT_EQ(journal, (Log{"table:down#0", "table:up#0", "table:click#0"}));
}

TEST_F(EventRoutingTest, DragAndUpGoToThePressedObjectWhereverThePointerIs) {
    SceneObject& canvas = ui.Canvas();
    Recorder& surface = Recording(ui.Panel(canvas, "surface", {0, 0}, {200, 200}));
    Recording(ui.Panel(canvas, "other", {300, 0}, {200, 200}));
    events.PointerDown(0, {100, 100});
    events.PointerMove(0, {105, 100});  // under the threshold: no drag yet
    // Crossing the threshold gives the begin and a first drag in the same move. Its delta is 150 -
    // 105 = 45, counted from the previous event and not from the press, so the 5 pixels held back
    // are not made up.
    events.PointerMove(0, {150, 100});
    events.PointerMove(0, {400, 100});  // over the other widget
    events.PointerUp(0, {400, 100});
    // A drag that has begun rules out the click, the up comes before the end, and the other widget
    // hears nothing although the release is over it.
    EXPECT_EQ(journal, (Log{"surface:down#0", "surface:begin#0", "surface:drag#0", "surface:drag#0", "surface:up#0",
                            "surface:end#0"}));
    ASSERT_EQ(surface.deltas.size(), 2u);
    EXPECT_EQ(surface.deltas[0], Vector2(45, 0));  // each event's own movement
    EXPECT_EQ(surface.deltas[1], Vector2(250, 0));
}

TEST_F(EventRoutingTest, JitterUnderTheDensityScaledThresholdStaysATap) {
    SceneObject& canvas = ui.Canvas();
    Recording(ui.Panel(canvas, "card", {0, 0}, {200, 200}));
    struct Case {
        float dpi;
        float move;
        bool tap;
    };
    // The threshold is 10 pixels at 160 dpi and three times that at 480. Reaching it is enough: 10
    // and 30 drag, while 9 and 25 stay taps.
    for (const Case c : {Case{160, 9, true}, Case{160, 10, false}, Case{480, 25, true}, Case{480, 30, false}}) {
        // Packs both numbers into one: 160 dpi and 9 pixels show as 160009.
        SCOPED_TRACE(c.dpi * 1000 + c.move);
        engine.screen().SetDpi(c.dpi);
        journal.clear();
        events.PointerDown(0, {100, 100});
        events.PointerMove(0, {100 + c.move, 100});
        events.PointerUp(0, {100 + c.move, 100});
        const bool clicked = std::find(journal.begin(), journal.end(), "card:click#0") != journal.end();
        const bool dragged = std::find(journal.begin(), journal.end(), "card:begin#0") != journal.end();
        EXPECT_EQ(clicked, c.tap);
        EXPECT_EQ(dragged, !c.tap);
    }
}

TEST_F(EventRoutingTest, AClickNeedsTheReleaseOverThePressedObject) {
    SceneObject& canvas = ui.Canvas();
    SceneObject& a = ui.Rect(canvas, "a", {0, 0}, {100, 100});
    a.AddComponent<Image>();
    a.AddComponent<ClickOnly>(journal);
    SceneObject& b = ui.Rect(canvas, "b", {200, 0}, {100, 100});
    b.AddComponent<Image>();
    b.AddComponent<ClickOnly>(journal);
    events.PointerDown(0, {50, 50});
    events.PointerUp(0, {250, 50});  // no drag handler, so no drag; but released elsewhere
    EXPECT_TRUE(journal.empty());
    events.PointerDown(0, {50, 50});
    // 40 pixels is well past the threshold, but ClickOnly takes no drags, so none begins and the
    // click survives while the release is still over a, which ends at x = 100.
    events.PointerMove(0, {90, 50});
    events.PointerUp(0, {90, 50});
    EXPECT_EQ(journal, (Log{"a:click"}));
}

TEST_F(EventRoutingTest, TwoPointersAreFollowedApart) {
    SceneObject& canvas = ui.Canvas();
    Recording(ui.Panel(canvas, "left", {0, 0}, {200, 200}));
    Recording(ui.Panel(canvas, "right", {300, 0}, {200, 200}));
    events.PointerDown(0, {100, 100});
    events.PointerDown(1, {400, 100});
    // Only pointer 1 moves, by 50 pixels. Its drag must not cost pointer 0 its click, so press and
    // drag state have to be kept for each pointer.
    events.PointerMove(1, {400, 150});
    events.PointerUp(0, {100, 100});
    events.PointerUp(1, {400, 150});
    EXPECT_EQ(journal, (Log{"left:down#0", "right:down#1", "right:begin#1", "right:drag#1", "left:up#0",
                            "left:click#0", "right:up#1", "right:end#1"}));
    EXPECT_FALSE(events.IsPointerDown(0));
    EXPECT_FALSE(events.IsPointerDown(1));
}

TEST_F(EventRoutingTest, WhatLetsATouchThroughToTheTableBelow) {
    struct Case {
        const char* name;
        void (*change)(SceneObject& widget);
        bool reachesTable;
        int clicks;
    };
    // There are three outcomes: the button clicks, it takes the touch and does nothing, or the
    // touch falls through to the table. Being unusable or fully transparent does not open the way
    // to the table; being inactive, without size or left out of raycasts does.
    const Case cases[] = {
        {"as built", [](SceneObject&) {}, false, 1},
        {"not interactable", [](SceneObject& w) { w.GetComponent<Button>()->interactable(false); }, false, 0},
        {"transparent", [](SceneObject& w) { w.GetComponent<Image>()->color({1, 1, 1, 0}); }, false, 1},
        {"group alpha 0", [](SceneObject& w) { w.AddComponent<CanvasGroup>().alpha(0); }, false, 1},
        {"group not interactable", [](SceneObject& w) { w.AddComponent<CanvasGroup>().interactable(false); }, false, 0},
        {"inactive", [](SceneObject& w) { w.SetActive(false); }, true, 0},
        {"not a raycast target", [](SceneObject& w) { w.GetComponent<Image>()->raycastTarget(false); }, true, 0},
        {"group lets raycasts through", [](SceneObject& w) { w.AddComponent<CanvasGroup>().blocksRaycasts(false); }, true, 0},
        {"zero size", [](SceneObject& w) { RectTransform::Of(w).sizeDelta({0, 0}); }, true, 0},
        {"scaled to nothing", [](SceneObject& w) { w.transform().localScale(Vectors::Zero); }, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& tableCanvas = ui.Canvas("tableCanvas", 0);
        Recording(ui.Panel(tableCanvas, "table", {0, 0}, {1920, 1080}));
        SceneObject& dialogCanvas = ui.Canvas("dialogCanvas", 1);
        Button& button = ui.Widget<Button>(dialogCanvas, "button", {100, 100}, {200, 80});
        int clicks = 0;
        auto subscription = button.onClick().Subscribe([&](const ::Engine::Rx::Unit&) { ++clicks; });
        c.change(button.sceneObject());
        journal.clear();
        events.Tap({150, 120});
        const bool reached = !journal.empty();
        EXPECT_EQ(reached, c.reachesTable);
        EXPECT_EQ(clicks, c.clicks);
        // Each case builds both canvases anew. The old ones are destroyed and a frame is run
        // first, as a leftover table or button would lie under the next tap.
        engine.Destroy(tableCanvas);
        engine.Destroy(dialogCanvas);
        harness.StepFrames(1);
    }
}

TEST_F(EventRoutingTest, CanvasesAreHitByTheirSortingOrderWhateverTheirCreationOrder) {
    // The canvas with the higher order is created first, so a rule of latest on top would hand the
    // tap to sceneWidget.
    SceneObject& project = ui.Canvas("project", 100);
    SceneObject& scene = ui.Canvas("scene", 0);
    Recording(ui.Panel(scene, "sceneWidget", {0, 0}, {100, 100}));
    Recording(ui.Panel(project, "projectWidget", {0, 0}, {100, 100}));
    events.Tap({50, 50});
    EXPECT_EQ(journal.front(), "projectWidget:down#0");
    project.SetActive(false);
    journal.clear();
    events.Tap({50, 50});
    EXPECT_EQ(journal.front(), "sceneWidget:down#0");
    // A canvas without a raycaster takes no touches.
    project.SetActive(true);
    project.GetComponent<GraphicRaycaster>()->enabled(false);
    journal.clear();
    events.Tap({50, 50});
    EXPECT_EQ(journal.front(), "sceneWidget:down#0");
}

TEST_F(EventRoutingTest, ASimulatedPressClicksByPathUnlessTheButtonCannotBeUsed) {
    SceneObject& canvas = ui.Canvas();
    SceneObject& window = ui.Rect(canvas, "Window", {0, 0}, {500, 500});
    Button& ok = ui.Widget<Button>(window, "Ok", {0, 0}, {100, 50});
    int clicks = 0;
    auto subscription = ok.onClick().Subscribe([&](const ::Engine::Rx::Unit&) { ++clicks; });
    // The path starts below the canvas. The result tells whether the press was taken, not whether
    // it clicked: a button that is not interactable still gives true, one in an inactive window
    // gives false.
    EXPECT_TRUE(events.Press("Window/Ok"));
    EXPECT_EQ(clicks, 1);
    ok.interactable(false);
    EXPECT_TRUE(events.Press("Window/Ok"));  // taken, and ignored
    EXPECT_EQ(clicks, 1);
    ok.interactable(true);
    window.SetActive(false);
    EXPECT_FALSE(events.Press("Window/Ok"));
    EXPECT_FALSE(events.Click(ok.sceneObject()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, TheProjectCanvasSurvivesSceneLoadsAboveTheScenesCanvas) {
    SceneObject& project = ui.Canvas("ProjectCanvas", Canvas::ProjectSortingOrder);
    engine.DontDestroyOnLoad(project);
    Recording(ui.Panel(project, "consent", {0, 0}, {100, 100}));
    for (const char* name : {"Splash", "Game"}) {
        // The builder runs later, when its scene loads, so name is captured by value; it points at
        // a string literal and stays valid after the loop.
        engine.scenes().RegisterScene(name, [this, name](Scene) {
            SceneObject& canvas = ui.Canvas(std::string(name) + "Canvas", Canvas::SceneSortingOrder);
            Recording(ui.Panel(canvas, std::string(name) + "Widget", {0, 0}, {1920, 1080}));
        });
    }
    for (const char* name : {"Splash", "Game"}) {
        SCOPED_TRACE(name);
        engine.scenes().LoadSceneAsync(name);
        // The load is asynchronous, so frames must pass before the new canvas can be tapped.
        harness.StepFrames(2);
        journal.clear();
        // Both widgets cover (50, 50), where the consent panel must win; (500, 500) is outside its
        // 100 by 100 pixels and reaches the scene's widget.
        events.Tap({50, 50});
        events.Tap({500, 500});
        EXPECT_EQ(journal.front(), "consent:down#0");
        EXPECT_EQ(journal.back(), std::string(name) + "Widget:click#0");
    }
    // Loading the second scene took the first one's canvas away; only the project canvas was
    // marked to stay.
    EXPECT_EQ(engine.Find("SplashCanvas"), nullptr);
}
