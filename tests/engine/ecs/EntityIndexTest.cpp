/*
 * Checks the two kinds of entity index, one that maps a key to a single entity and one that maps
 * it to a set. Both are fed by a group: adding, replacing or removing the component changes the
 * index, and the index retains the entities it lists. The fixture registers one of each kind in a
 * context under a name, and the tests change components and look entities up by key. The last
 * tests cover finding the indices themselves, by name or through a key object.
 */
#include "engine/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/EcsError.h"
#include "engine/ecs/PrimaryEntityIndex.h"
#include "tests/engine/ecs/TestModel.h"

namespace IndexTest {

// A key type of the game's kind, with its own text form found by argument-dependent lookup.
struct Uid {
  int value = 0;
  friend bool operator==(Uid, Uid) = default;
};
// The duplicate key test expects this exact text inside the error message.
inline std::string ToString(const Uid& uid) { return "Uid #" + std::to_string(uid.value); }
struct UidHash {
  std::size_t operator()(Uid uid) const noexcept { return std::hash<int>{}(uid.value); }
};

}  // namespace IndexTest

namespace {

using namespace EcsTest;
using IndexTest::Uid;
using UidIndex = PrimaryEntityIndex<TestEntity, Uid, IndexTest::UidHash>;
using OwnerIndex = EntityIndex<TestEntity, int>;

// Gives each test a new context with a "Uid" index over Key and an "Owner" index over Owner. Both
// are registered before any entity exists, so they fill through group events alone.
class IndexFixture : public ::testing::Test {
 protected:
  IndexFixture() {
    // The cast in the key function relies on the group matching Key alone, so that the component
    // handed in is a KeyComponent.
    context.AddEntityIndex(std::make_unique<UidIndex>(
        "Uid", context.GetGroup(TestMatcher::Key()),
        [](TestEntity*, IComponent* c) { return Uid{static_cast<KeyComponent*>(c)->value}; }));
    context.AddEntityIndex(std::make_unique<OwnerIndex>(
        "Owner", context.GetGroup(TestMatcher::Owner()),
        [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->value; }));
  }
  UidIndex& uids() { return context.GetEntityIndex<UidIndex>("Uid"); }
  OwnerIndex& owners() { return context.GetEntityIndex<OwnerIndex>("Owner"); }
  static std::vector<TestEntity*> Walk(const OwnerIndex::Set& set) { return {set.begin(), set.end()}; }

  TestContext context;
};

TEST_F(IndexFixture, PrimaryFindsTheEntityOfAKeyAndNullForAnUnknownKey) {
  TestEntity* entity = context.CreateEntity();
  entity->AddKey(3);
  EXPECT_EQ(uids().GetEntity(Uid{3}), entity);
  EXPECT_EQ(uids().GetEntity(Uid{4}), nullptr);
  // The index itself is the owner that retains the entity, so its address is what to ask for.
  EXPECT_TRUE(entity->IsRetainedBy(&uids()));
}

TEST_F(IndexFixture, PrimaryKeyMovesOnReplace) {
  TestEntity* entity = context.CreateEntity();
  entity->AddKey(3);
  entity->ReplaceKey(8);
  EXPECT_EQ(uids().GetEntity(Uid{3}), nullptr);
  EXPECT_EQ(uids().GetEntity(Uid{8}), entity);
  entity->RemoveKey();
  EXPECT_EQ(uids().GetEntity(Uid{8}), nullptr);
  // Only the context is left as an owner: removing the key made the index release the entity.
  EXPECT_EQ(entity->retainCount(), 1);
}

TEST_F(IndexFixture, PrimaryRefusesADuplicateKeyAndKeepsTheFirstEntity) {
  TestEntity* first = context.CreateEntity();
  first->AddKey(7);
  TestEntity* second = context.CreateEntity();
  try {
    second->AddKey(7);
    // Reached only when nothing was thrown; the message must name the key through its text form.
    FAIL() << "a second entity for key 7 must be refused";
  } catch (const EcsError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Entity for key 'Uid #7' already exists!\nOnly one entity for a primary key is allowed.");
  }
  EXPECT_FALSE(second->IsRetainedBy(&uids()));
  // The refused entity's destruction must not take out the entry for key 7, which belongs to
  // first.
  second->Destroy();
  EXPECT_EQ(uids().GetEntity(Uid{7}), first);
  EXPECT_TRUE(first->IsRetainedBy(&uids()));
}

TEST_F(IndexFixture, MultiValueUnseenKeyGivesTheSameLiveSetTwice) {
  // Asking for an unseen key gives an empty set that stays in place for that key, so this
  // reference shows the entity added further down.
  OwnerIndex::Set& empty = owners().GetEntities(5);
  EXPECT_TRUE(empty.Empty());
  EXPECT_EQ(&owners().GetEntities(5), &empty);
  TestEntity* entity = context.CreateEntity();
  entity->AddOwner(5);
  EXPECT_EQ(Walk(empty), (std::vector<TestEntity*>{entity}));
}

TEST_F(IndexFixture, MultiValueKeyMovesOnReplaceAndDestructionTakesTheEntityOut) {
  TestEntity* card = context.CreateEntity();
  TestEntity* other = context.CreateEntity();
  card->AddOwner(1);
  other->AddOwner(1);
  card->ReplaceOwner(2);
  EXPECT_EQ(Walk(owners().GetEntities(1)), (std::vector<TestEntity*>{other}));
  EXPECT_EQ(Walk(owners().GetEntities(2)), (std::vector<TestEntity*>{card}));
  card->Destroy();
  EXPECT_TRUE(owners().GetEntities(2).Empty());
  // card is reusable at once, so the index released it when its owner component went.
  EXPECT_EQ(context.reusableEntitiesCount(), 1u);
}

TEST_F(IndexFixture, IndexTakesInEntitiesAlreadyInItsGroup) {
  // A separate context without indices, so that the entity is in the group before the index below
  // is built.
  TestContext fresh;
  TestEntity* entity = fresh.CreateEntity();
  entity->AddOwner(4);
  OwnerIndex index("Owner", fresh.GetGroup(TestMatcher::Owner()),
                   [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->value; });
  EXPECT_EQ(Walk(index.GetEntities(4)), (std::vector<TestEntity*>{entity}));
  // Deactivating releases the entities that the index took in when it was built, which leaves the
  // context as the only owner.
  index.Deactivate();
  EXPECT_EQ(entity->retainCount(), 1);
}

TEST_F(IndexFixture, LookupOfAMissingNameOrAnotherKindFailsClearly) {
  try {
    (void)context.GetEntityIndex("CardKey");
    FAIL() << "no index is registered as CardKey";
  } catch (const EcsError& error) {
    EXPECT_EQ(error.message(), "Cannot get entity index 'CardKey' from context 'Test'!");
  }
  // The name is registered, but for a UidIndex, so asking for another kind throws instead of
  // giving a wrongly typed reference.
  EXPECT_THROW((void)context.GetEntityIndex<OwnerIndex>("Uid"), EcsError);
  // A second index under a name already in use is refused, even with the same kind and group.
  EXPECT_THROW(context.AddEntityIndex(std::make_unique<OwnerIndex>(
                   "Owner", context.GetGroup(TestMatcher::Owner()), [](TestEntity*, IComponent*) { return 0; })),
               EcsError);
}

// A key resolves by name and kind the first time and keeps what it found; a failure is not kept,
// so a context that gains the index later serves it, and each context resolves for itself.
TEST_F(IndexFixture, KeyedLookupResolvesOncePerContextAndKeepsNoFailure) {
  // The keys are static and so outlive the contexts they are used with, which is why a found index
  // has to be kept per context.
  static constexpr EntityIndexKey<UidIndex> uidKey{"Uid"};
  static constexpr EntityIndexKey<OwnerIndex> wrongKind{"Uid"};
  static constexpr EntityIndexKey<OwnerIndex> lateKey{"Late"};
  EXPECT_EQ(&context.GetEntityIndex(uidKey), &uids());
  EXPECT_EQ(&context.GetEntityIndex(uidKey), &uids());
  // Same name as uidKey, which has just been resolved; that success must not serve a key of
  // another kind.
  EXPECT_THROW((void)context.GetEntityIndex(wrongKind), EcsError);
  EXPECT_THROW((void)context.GetEntityIndex(lateKey), EcsError);
  context.AddEntityIndex(std::make_unique<OwnerIndex>(
      "Late", context.GetGroup(TestMatcher::Owner()),
      [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->value; }));
  // This key failed before "Late" was registered, and now finds it.
  EXPECT_EQ(&context.GetEntityIndex(lateKey), &context.GetEntityIndex<OwnerIndex>("Late"));
  TestContext other;
  EXPECT_THROW((void)other.GetEntityIndex(uidKey), EcsError);
}

}  // namespace
