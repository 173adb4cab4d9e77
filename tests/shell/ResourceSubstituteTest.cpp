/*
 * Checks the registry that lets a test swap the implementation bound to a contract. A substitute
 * is registered as an instance or as a type, and the binding calls then consult the registry
 * before they fall back to the given implementation. Registration therefore has to come before the
 * bind call. The fixture clears the shared registry around its tests so that one test's
 * substitutes don't reach the next.
 */
#include "shell/ResourceSubstitute.h"

#include <gtest/gtest.h>

#include "engine/di/DiContainer.h"

namespace {

using ContainerUtil::ResourceSubstitute;
using Engine::Di::DiContainer;
using Engine::Di::DiException;

struct IPlayerPrefsManager {
    virtual ~IPlayerPrefsManager() = default;
};
struct PersistancePlayerPrefsManager : IPlayerPrefsManager {};
struct InMemoryPlayerPrefsManager : IPlayerPrefsManager {};

struct ISceneLoadingManager {
    virtual ~ISceneLoadingManager() = default;
};
// Contracts names the interfaces to bind the type under, since C++ offers no way to list a class's
// bases at run time.
struct SceneLoadingManager : ISceneLoadingManager {
    using Contracts = Engine::Di::Contracts<ISceneLoadingManager>;
};
struct FakeSceneLoadingManager : ISceneLoadingManager {
    using Contracts = Engine::Di::Contracts<ISceneLoadingManager>;
};

// The registry is process-wide: every test starts and ends with it empty.
struct RegistryFixture : ::testing::Test {
    void SetUp() override { ResourceSubstitute::Clear(); }
    void TearDown() override { ResourceSubstitute::Clear(); }
};

TEST_F(RegistryFixture, BindsTheRegisteredInstanceElseTheImplementation) {
    DiContainer real;
    ResourceSubstitute::BindFromSubstitute<IPlayerPrefsManager, PersistancePlayerPrefsManager>(real).AsSingle();
    EXPECT_NE(dynamic_cast<PersistancePlayerPrefsManager*>(real.Resolve<IPlayerPrefsManager>().get()), nullptr);

    auto x = std::make_shared<InMemoryPlayerPrefsManager>();
    ResourceSubstitute::AddSubstitute<IPlayerPrefsManager>(x);
    // A new container, because the first already holds a binding for this contract.
    DiContainer substituted;
    ResourceSubstitute::BindFromSubstitute<IPlayerPrefsManager, PersistancePlayerPrefsManager>(substituted).AsSingle();
    // The very instance that was registered is resolved, not a new object of its type.
    EXPECT_EQ(substituted.Resolve<IPlayerPrefsManager>(), x);
}

TEST_F(RegistryFixture, BindsTheInterfacesOfTheRegisteredType) {
    ResourceSubstitute::AddSubstitute<ISceneLoadingManager, FakeSceneLoadingManager>();
    DiContainer c;
    // SceneLoadingManager is only the fallback here; the registered fake type takes its place.
    ResourceSubstitute::BindSubstituteInterfacesTo<ISceneLoadingManager, SceneLoadingManager>(c).AsSingle();
    EXPECT_NE(dynamic_cast<FakeSceneLoadingManager*>(c.Resolve<ISceneLoadingManager>().get()), nullptr);
}

TEST_F(RegistryFixture, AddFailsOnDuplicatesReplaceDoesNot) {
    ResourceSubstitute::AddSubstitute<IPlayerPrefsManager>(std::make_shared<InMemoryPlayerPrefsManager>());
    // Adding a second instance for a contract throws instead of silently replacing the first. The
    // same rule is then checked for types.
    EXPECT_THROW(ResourceSubstitute::AddSubstitute<IPlayerPrefsManager>(std::make_shared<InMemoryPlayerPrefsManager>()),
                 DiException);
    ResourceSubstitute::AddSubstitute<ISceneLoadingManager, FakeSceneLoadingManager>();
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((ResourceSubstitute::AddSubstitute<ISceneLoadingManager, SceneLoadingManager>()), DiException);

    auto second = std::make_shared<InMemoryPlayerPrefsManager>();
    // Replacing works on a contract that is already taken, and the lookup then finds the new
    // pointer.
    ResourceSubstitute::ReplaceSubstitute<IPlayerPrefsManager>(second);
    std::shared_ptr<IPlayerPrefsManager> found;
    EXPECT_TRUE(ResourceSubstitute::GetSubstituteData<IPlayerPrefsManager>(found));
    EXPECT_EQ(found, second);
    ResourceSubstitute::ReplaceSubstitute<ISceneLoadingManager, SceneLoadingManager>();
    std::optional<std::type_index> type;
    EXPECT_TRUE(ResourceSubstitute::GetSubstituteType<ISceneLoadingManager>(type));
    EXPECT_EQ(type, std::type_index(typeid(SceneLoadingManager)));
}

TEST_F(RegistryFixture, RemoveReportsWhetherEitherTableHeldTheContract) {
    ResourceSubstitute::AddSubstitute<ISceneLoadingManager, FakeSceneLoadingManager>();
    EXPECT_TRUE(ResourceSubstitute::RemoveSubstitute<ISceneLoadingManager>());
    // The first call removed the entry, so the second finds nothing and says so without throwing.
    EXPECT_FALSE(ResourceSubstitute::RemoveSubstitute<ISceneLoadingManager>());
    std::optional<std::type_index> type;
    EXPECT_FALSE(ResourceSubstitute::GetSubstituteType<ISceneLoadingManager>(type));
    // A failed lookup leaves the caller's optional empty.
    EXPECT_FALSE(type.has_value());
}

TEST_F(RegistryFixture, EachGivenInstanceIsBoundAsItsTypeOrReplaced) {
    auto settingsAsset = std::make_shared<int>(1);
    auto nameAsset = std::make_shared<std::string>("asset");
    // Only std::string has a substitute, so the int below is bound as given while the string
    // "asset" gives way to "substitute".
    ResourceSubstitute::AddSubstitute<std::string>(std::make_shared<std::string>("substitute"));
    DiContainer c;
    ResourceSubstitute::BindFromSubstitutions(c, {ContainerUtil::SubstitutableInstance::Of(settingsAsset),
                                                  ContainerUtil::SubstitutableInstance::Of(nameAsset)});
    EXPECT_EQ(c.Resolve<int>(), settingsAsset);
    EXPECT_EQ(*c.Resolve<std::string>(), "substitute");
}

}  // namespace
