/*
 * Covers the life of scene objects: creation, lifecycle callbacks, parenting, templates, copying,
 * lookup by path and deferred destruction. Two small behaviours serve as instruments. Probe writes
 * its callbacks to a journal whose exact order the tests compare, and BoundView separates state
 * that a copy keeps from state it must drop. Callbacks such as Awake run inside the call that
 * triggers them, while Start, Update and destruction need StepFrames.
 */
#include "engine/core/BoxCollider.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine::Core;

namespace {

// Records its lifecycle into a shared journal.
class Probe : public Behaviour {
public:
    Probe(std::vector<std::string>& journal, std::string name) : journal_(&journal), name_(std::move(name)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Copies through the concrete type, so a clone made through a Component pointer is still a
    // Probe.
    [[nodiscard]] std::shared_ptr<Component> Clone() const override { return std::make_shared<Probe>(*this); }
    std::string injected;

private:
    // The injected text is read at the moment of the callback. An entry such as "card.Awake/di"
    // therefore proves that injection came before Awake; without it the entry would be
    // "card.Awake".
    void Note(const char* what) { journal_->push_back(name_ + "." + what + (injected.empty() ? "" : "/" + injected)); }
    std::vector<std::string>* journal_;
    std::string name_;
};

// A view with authored state (its colour) and a runtime binding (its entity id) that copies
// must not carry.
class BoundView : public Behaviour {
public:
    BoundView() = default;
    // Names only the authored field, so linkedEntity falls back to its initializer of -1. A new
    // authored field has to be added here by hand, or copies will silently lose it.
    BoundView(const BoundView& other) : Behaviour(other), authoredColor(other.authoredColor) {}
    [[nodiscard]] std::shared_ptr<Component> Clone() const override { return std::make_shared<BoundView>(*this); }
    int authoredColor = 0;
    int linkedEntity = -1;
};

struct SceneObjectTest : testing::Test {
    TestSupport::EngineHarness harness;
    ::Engine::Core::Engine& engine = harness.engine();
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(SceneObjectTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenResolveToNull) {
    SceneObject& parent = engine.CreateObject("parent");
    SceneObject& child = engine.CreateObject("child");
    child.transform().SetParent(&parent.transform());
    auto& renderer = child.AddComponent<MeshRenderer>();
    Handle<SceneObject> parentHandle(parent);
    Handle<Transform> childTransform(child.transform());
    Handle<MeshRenderer> rendererHandle(renderer);

    bool sawParentAfterDestroy = false;
    // Destroying from inside a frame phase shows the gap between the request and the actual
    // removal: path lookup and handle both still work right after the call.
    auto hook = engine.AddPhaseHook(FramePhase::LateTick, [&] {
        engine.Destroy(parent);
        sawParentAfterDestroy = engine.Find("parent/child") != nullptr && static_cast<bool>(parentHandle);
    });
    harness.StepFrames(1);
    // The hook refers to the parent, which no longer exists after this frame, so it must not run
    // again.
    hook->Dispose();

    EXPECT_TRUE(sawParentAfterDestroy);
    EXPECT_FALSE(parentHandle);
    // Only the parent was destroyed explicitly. The child's transform and renderer went with it,
    // and their handles give null instead of dangling.
    EXPECT_TRUE(childTransform == nullptr);
    EXPECT_EQ(rendererHandle.Get(), nullptr);
    EXPECT_EQ(engine.Find("parent"), nullptr);
}

TEST_F(SceneObjectTest, InstanceIdsAreNeverReused) {
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        SceneObject& o = engine.CreateObject("o");
        // Object and transform ids go into one list, so they must differ from each other too.
        // Destroying the object in each round gives a reused id the chance to show up as equal
        // neighbours after the sort.
        ids.push_back(o.GetInstanceID());
        ids.push_back(o.transform().GetInstanceID());
        engine.Destroy(o);
        harness.StepFrames(1);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(SceneObjectTest, LifecycleRunsAwakeEnableStartUpdateDisableDestroy) {
    SceneObject& o = engine.CreateObject("o");
    o.AddComponent<Probe>(journal, "p");
    // No frame has run yet: both callbacks happen inside AddComponent when the object is active.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    harness.StepFrames(2);
    o.SetActive(false);
    harness.StepFrames(1);  // inactive: no Update
    engine.Destroy(o);
    harness.StepFrames(1);
    // Two active frames give one Start and two Updates. OnDisable appears once, from
    // SetActive(false), and destroying the already inactive object doesn't repeat it.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update",
                                                 "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(SceneObjectTest, InactiveObjectWakesOnlyWhenActivated) {
    SceneObject& parent = engine.CreateObject("parent");
    parent.SetActive(false);
    SceneObject& child = engine.CreateObject("child");
    // The child is active in itself, so it has to be under the inactive parent before the probe is
    // added. Otherwise the probe would wake at once.
    child.transform().SetParent(&parent.transform());
    child.AddComponent<Probe>(journal, "p");
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(SceneObjectTest, TemplateIsPlacedAndInjectedBeforeItWakes) {
    engine.templates().Register("Card", [&](SceneObject& root) {
        root.AddComponent<Probe>(journal, "card");
        SceneObject& face = engine.CreateObject("Face");
        face.transform().SetParent(&root.transform(), false);
    });
    // The last argument is called when the template's components exist but have not yet woken,
    // which is the only time to hand them what Awake needs.
    SceneObject& card = engine.Instantiate("Card", {1, 2, 3}, Euler(0, 90, 0), nullptr,
                                           [](SceneObject& root) { root.GetComponent<Probe>()->injected = "di"; });
    EXPECT_EQ(card.name(), "Card");
    EXPECT_EQ(card.transform().position(), Vector3(1, 2, 3));
    // Face was created by the builder as a separate object and belongs to the card only through
    // SetParent.
    EXPECT_NE(card.transform().Find("Face"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"card.Awake/di", "card.OnEnable/di"}));
    EXPECT_THROW(engine.Instantiate("Missing"), std::out_of_range);
}

TEST_F(SceneObjectTest, CopyCarriesAuthoredStateButNoBindings) {
    SceneObject& original = engine.CreateObject("Card");
    original.layer(LayerMask::NameToLayer("Card"));
    original.transform().localPosition({4, 0, 0});
    auto& view = original.AddComponent<BoundView>();
    view.authoredColor = 7;
    view.linkedEntity = 42;
    original.AddComponent<BoxCollider>().size({2, 3, 1});
    auto& renderer = original.AddComponent<MeshRenderer>();
    renderer.materials() = {Material{"face", nullptr, Color{1, 0, 0, 1}}, Material{"back", nullptr, {}}};
    SceneObject& child = engine.CreateObject("Shadow");
    child.transform().SetParent(&original.transform(), false);

    // Copying runs each component's Clone, so what carries over is decided by the components
    // themselves. Here the colour 7 arrives, while the entity id 42 is back at -1.
    SceneObject& copy = engine.Instantiate(original);
    EXPECT_NE(copy.GetInstanceID(), original.GetInstanceID());
    EXPECT_EQ(copy.layer(), original.layer());
    EXPECT_EQ(copy.transform().localPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(copy.GetComponent<BoundView>()->authoredColor, 7);
    EXPECT_EQ(copy.GetComponent<BoundView>()->linkedEntity, -1);
    EXPECT_EQ(copy.GetComponent<BoxCollider>()->size(), Vector3(2, 3, 1));
    ASSERT_EQ(copy.GetComponent<MeshRenderer>()->materials().size(), 2u);
    // Changing the copy to green and finding the original still red shows that the two renderers
    // don't share materials.
    copy.GetComponent<MeshRenderer>()->materials()[0].color = Color{0, 1, 0, 1};  // its own instance
    EXPECT_EQ(renderer.materials()[0].color, (Color{1, 0, 0, 1}));
    ASSERT_EQ(copy.transform().childCount(), 1);
    // The copy has its own Shadow; the original's child was neither shared nor moved.
    EXPECT_NE(copy.transform().GetChild(0), &child.transform());
}

TEST_F(SceneObjectTest, FindByPathSeesActiveObjectsOnly) {
    SceneObject& canvas = engine.CreateObject("Canvas");
    SceneObject& window = engine.CreateObject("Window");
    SceneObject& button = engine.CreateObject("Button");
    window.transform().SetParent(&canvas.transform());
    button.transform().SetParent(&window.transform());
    struct Case {
        const char* path;
        SceneObject* expected;
    };
    // A leading slash ties the path to a root object, so "/Window/Button" fails because Window
    // sits under Canvas. Without the slash a path may start at any depth, but its steps must be
    // direct children, so "Canvas/Button" can't skip Window.
    const Case cases[] = {{"Button", &button}, {"Window/Button", &button}, {"/Canvas/Window/Button", &button},
                          {"/Window/Button", nullptr}, {"Canvas/Button", nullptr}, {"Missing", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(engine.Find(c.path), c.expected);
    }
    // Button itself stays switched on, but an inactive ancestor is enough to hide it from the
    // search, while Canvas above is unaffected.
    window.SetActive(false);
    EXPECT_EQ(engine.Find("Button"), nullptr);
    EXPECT_EQ(engine.Find("Canvas"), &canvas);
}
