/*
 * Checks the collections that hold UI views: a list, a pool, a resizable list, keyed ones, and
 * static ones for views already placed in the scene. Apart from the static ones, a collection
 * makes its views from a registered template named by its prefab field and puts them under its
 * root. The tests concentrate on where the kinds differ: whether a removed view is destroyed,
 * reused or left alone, in which order views are listed, and what an unknown index or key does.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/UiBuilder.h"
#include "ui/framework/UiCollections.h"

using namespace Ui::Framework;
using Engine::Core::SceneObject;

namespace {

// A list row that takes a label and a number, keyed by its label.
class Row final : public UiView, public IParametrizedView<std::string, int>, public IUniqueView<std::string> {
 public:
  // The label is also the key, so a row has to be parametrized before a keyed collection asks for
  // its Key.
  void Parametrize(std::string label, int number) override {
    label_ = std::move(label);
    this->number = number;
  }
  [[nodiscard]] std::string Key() const override { return label_; }
  int number = 0;

 private:
  std::string label_;
};

// A row without parameters or key, for the collections that need neither.
class PlainRow final : public UiView {};

struct UiCollectionsTest : testing::Test {
  // The names given here are the ones the tests pass as prefab, so they have to match.
  UiCollectionsTest() {
    engine.templates().Register("Row", [](SceneObject& root) { root.AddComponent<Row>(); });
    engine.templates().Register("PlainRow", [](SceneObject& root) { root.AddComponent<PlainRow>(); });
  }
  // Sets the prefab and the root right after adding the component, before the test creates its
  // first view. The root is the collection's own object, so that is where new views hang.
  template <class C>
  C& Collection(const std::string& prefab) {
    SceneObject& object = ui.Rect(canvas, "collection", {0, 0}, {500, 500});
    C& collection = object.AddComponent<C>();
    collection.prefab = prefab;
    collection.collectionRoot = object.transform();
    return collection;
  }
  TestSupport::EngineHarness harness;
  Engine::Core::Engine& engine = harness.engine();
  TestSupport::UiBuilder ui{engine};
  SceneObject& canvas = ui.Canvas();
};

}  // namespace

TEST_F(UiCollectionsTest, AListMakesParametrizedViewsUnderItsRootAndDestroysRemovedOnes) {
  auto& list = Collection<UiListCollection<Row, std::string, int>>("Row");
  Row* a = list.Create("a", 1);
  Row* b = list.Create("b", 2);
  EXPECT_EQ(a->transform().parent(), &list.transform());
  EXPECT_TRUE(a->IsShow());
  EXPECT_EQ(list[1]->number, 2);
  // The handle turns empty when its row is destroyed; the plain pointer could not be asked that
  // afterwards.
  Engine::Core::Handle<Row> removed(a);
  list.Remove(a);
  // The removed row gets one frame to be destroyed before the handle is checked.
  harness.StepFrames(1);
  EXPECT_FALSE(removed);
  EXPECT_EQ(list.Count(), 1);
  // The remaining row moves down to index 0, which leaves index 1 out of range.
  EXPECT_EQ(list[0], b);
  EXPECT_THROW((void)list[1], std::out_of_range);
}

TEST_F(UiCollectionsTest, APooledCollectionReusesDespawnedViewsAndCountsLiveOnes) {
  auto& pool = Collection<UiPooledCollection<Row, std::string, int>>("Row");
  Row* first = pool.Create("a", 1);
  pool.Create("b", 2);
  pool.Despawn(first);
  // A despawned view is hidden and no longer counted, but it is not destroyed.
  EXPECT_FALSE(first->IsShow());
  EXPECT_EQ(pool.Count(), 1);
  Row* again = pool.Create("c", 3);
  // The pool hands out the same object again, shown and parametrized anew, so an old pointer to a
  // despawned row may come to mean a different row.
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->IsShow());
  EXPECT_EQ(again->number, 3);
  EXPECT_EQ(again->transform().parent(), &pool.transform());
  pool.Clear();
  EXPECT_EQ(pool.Count(), 0);
}

TEST_F(UiCollectionsTest, ResizingDropsTheOldestViewsFirst) {
  auto& list = Collection<UiResizableListCollection<PlainRow>>("PlainRow");
  list.Resize(5);
  // Copied before the list shrinks, to keep the original order for comparison.
  const auto views = list.Enumerate();
  list.Resize(3);
  EXPECT_EQ(list.Count(), 3);
  // Going from 5 to 3 drops views 0 and 1, so the old third view is now the first.
  EXPECT_EQ(list[0], views[2]);
  EXPECT_EQ(list[2], views[4]);
}

TEST_F(UiCollectionsTest, KeyedCollectionsStoreViewsUnderTheirOwnKeys) {
  auto& keyed = Collection<UiUniqueCollection<std::string, Row, int>>("Row");
  keyed.Create("b", 2);
  keyed.Create("a", 1);
  EXPECT_TRUE(keyed.Contains("a"));
  EXPECT_EQ(keyed["b"]->number, 2);
  // "a" was created second but is listed first, since the views are sorted by key.
  EXPECT_EQ(keyed.Enumerate().front()->Key(), "a");  // the map's order
  EXPECT_THROW((void)keyed["z"], std::out_of_range);
  EXPECT_THROW(keyed.Create("a", 9), std::invalid_argument);  // shown, then refused
  keyed.Remove("a");
  EXPECT_FALSE(keyed.Contains("a"));

  auto& ordered = Collection<UiUniqueOrderedCollection<std::string, Row, int>>("Row");
  ordered.Create("b", 2);
  ordered.Create("a", 1);
  EXPECT_EQ(ordered.Enumerate().front()->Key(), "b");  // insertion order
  // An unknown key gives null here, while the map-ordered collection above throws, so callers of
  // this one have to check the result.
  EXPECT_EQ(ordered["z"], nullptr);
}

TEST_F(UiCollectionsTest, StaticCollectionsHoldPlacedViews) {
  SceneObject& holder = ui.Rect(canvas, "holder", {0, 0}, {10, 10});
  auto& placed = holder.AddComponent<UiStaticCollection<PlainRow>>();
  for (int i = 0; i < 2; ++i) placed.Views.emplace_back(ui.Rect(holder, "row", {0, 0}, {1, 1}).AddComponent<PlainRow>());
  // Taken before Clear, because the collection no longer leads to its views afterwards.
  Engine::Core::Handle<PlainRow> kept(placed[0]);
  placed.Clear();
  harness.StepFrames(1);
  // Clear only forgets the views: they were placed in the scene and not made by the collection, so
  // it does not destroy them.
  EXPECT_TRUE(kept);  // still on screen
  EXPECT_EQ(placed.Count(), 0);

  SceneObject& keyedHolder = ui.Rect(canvas, "keyed", {0, 0}, {10, 10});
  // Kept inactive while the views are added, since the collection maps them by key when it wakes;
  // a row has to have its label by then.
  keyedHolder.SetActive(false);
  auto& keyed = keyedHolder.AddComponent<UiUniqueStaticCollection<std::string, Row>>();
  for (const char* key : {"x", "y"}) {
    Row& row = ui.Rect(keyedHolder, key, {0, 0}, {1, 1}).AddComponent<Row>();
    row.Parametrize(key, 0);
    keyed.views.emplace_back(row);
  }
  keyedHolder.SetActive(true);  // wakes and maps its views
  EXPECT_EQ(keyed.Count(), 2);
  keyed.Remove("x");
  // Remove takes the row out of the public list as well as out of the key map, so the two stay in
  // step.
  EXPECT_EQ(keyed.views.size(), 1u);
  EXPECT_FALSE(keyed.Contains("x"));
}
