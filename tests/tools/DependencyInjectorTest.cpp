/*
 * Tests an injector that creates one shared instance per type, caches it and fills the fields a
 * class lists in InjectFields. The cache is static, so the fixture clears it around each test. The
 * small types below each provoke one behaviour: inherited fields, a cycle, a failing constructor,
 * or an instance held under two types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/rx/Disposable.h"
#include "tools/automation/DependencyInjector.h"

namespace {

using Plugins::UITest::DependencyInjector;
using Plugins::UITest::InjectAttribute;

struct Clock {
    int now = 0;
};

// Disposed once however many types it is cached under.
struct Recorder final : Engine::Rx::IDisposable {
    // Counts over all instances and is not reset by clearing the cache, so a test that reads it
    // must set it to zero first.
    static inline int disposals = 0;
    void Dispose() override { ++disposals; }
};

// A field is injected because it is listed here, not because of its type or name.
struct BaseCheck {
    std::shared_ptr<Clock> _clock;
    static void InjectFields(InjectAttribute::Fields<BaseCheck>& fields) { fields.Field(&BaseCheck::_clock, "_clock"); }
};

struct ScoreCheck : BaseCheck {
    std::shared_ptr<Recorder> _recorder;
    // Has the same type as the inherited clock but is not listed, so it must stay null after
    // injection.
    std::shared_ptr<Clock> _unmarked;
    static void InjectFields(InjectAttribute::Fields<ScoreCheck>& fields) {
        // The class's own field is listed before those of its base, which gives the order
        // _recorder, _clock that the test expects.
        fields.Field(&ScoreCheck::_recorder, "_recorder").Base<BaseCheck>();
    }
};

// Asks for itself through a second type while it is being made.
struct Egg;
struct Chicken {
    // Only declared here, because its body resolves Egg, which must be a complete type by then;
    // the definition follows Egg.
    Chicken();
};
struct Egg {
    Egg() { (void)DependencyInjector::Resolve<Chicken>(); }
};
Chicken::Chicken() { (void)DependencyInjector::Resolve<Egg>(); }

// Fails to construct until allowed.
struct Flaky {
    static inline bool fail = true;
    Flaky() {
        if (fail) throw std::runtime_error("no device");
    }
};

struct DependencyInjectorTest : testing::Test {
    void SetUp() override { DependencyInjector::ClearCache(); }
    void TearDown() override { DependencyInjector::ClearCache(); }
};

TEST_F(DependencyInjectorTest, InjectsMarkedFieldsOfTheClassAndItsBasesWithOneSharedInstancePerType) {
    ScoreCheck check;
    DependencyInjector::Inject(check);
    ASSERT_NE(check._clock, nullptr);
    ASSERT_NE(check._recorder, nullptr);
    EXPECT_EQ(check._unmarked, nullptr);
    // Resolving the type afterwards returns the very instance the field received, so injection and
    // Resolve share one cache.
    EXPECT_EQ(check._clock, DependencyInjector::Resolve<Clock>());

    const auto& fields = DependencyInjector::GetFields<ScoreCheck>();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].name, "_recorder");
    EXPECT_EQ(fields[1].name, "_clock");
    EXPECT_EQ(&DependencyInjector::GetFields<ScoreCheck>(), &fields) << "collected once per type";
    EXPECT_TRUE(DependencyInjector::HasInjectAttribute(&ScoreCheck::_recorder));
    EXPECT_TRUE(DependencyInjector::HasInjectAttribute(&BaseCheck::_clock));
    EXPECT_FALSE(DependencyInjector::HasInjectAttribute(&ScoreCheck::_unmarked));
    EXPECT_EQ(DependencyInjector::FIELD_FLAGS, 54);
}

TEST_F(DependencyInjectorTest, ReplaceComponentReachesTheFieldsOfCachedInstances) {
    auto holder = DependencyInjector::Resolve<ScoreCheck>();
    // Fills the fields of the cached holder, so its clock is already set when the replacement
    // arrives and must be exchanged, not merely filled in.
    DependencyInjector::InjectObject(*holder);
    auto replacement = std::make_shared<Clock>();
    replacement->now = 42;
    DependencyInjector::ReplaceComponent(replacement);
    EXPECT_EQ(DependencyInjector::Resolve<Clock>(), replacement);
    EXPECT_EQ(holder->_clock, replacement) << "a base class's field of the type is set too";
}

// Resolving Chicken constructs it, which resolves Egg, whose constructor asks for Chicken again
// while the first request is still open. That second request throws, and the error passes through
// both constructors, so neither type may remain cached.
TEST_F(DependencyInjectorTest, ACycleIsReportedWithTheTypeThatWasAskedForAgain) {
    try {
        (void)DependencyInjector::Resolve<Chicken>();
        FAIL() << "expected a cycle";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "Cyclic dependency detected in " + Engine::Di::TypeNameOf<Chicken>());
    }
    EXPECT_FALSE(DependencyInjector::IsCached<Chicken>()) << "no placeholder outlives the failed request";
    EXPECT_FALSE(DependencyInjector::IsCached<Egg>());
}

TEST_F(DependencyInjectorTest, AFailedConstructorRaisesItsOwnErrorEveryTimeAndLeavesNoPlaceholder) {
    Flaky::fail = true;
    // The second attempt is the real test: a placeholder left by the first would be reported as a
    // cycle, a std::logic_error, which the handler for std::runtime_error below does not catch.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            (void)DependencyInjector::Resolve<Flaky>();
            FAIL() << "expected the constructor's error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "no device") << "the real error, not a false cycle";
        }
    }
    Flaky::fail = false;
    EXPECT_NE(DependencyInjector::Resolve<Flaky>(), nullptr);
}

TEST_F(DependencyInjectorTest, AnInterfaceIsResolvedOnlyOnceAnInstanceWasGivenForIt) {
    try {
        (void)DependencyInjector::Resolve<Engine::Rx::IDisposable>();
        FAIL() << "an interface has no constructor";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), Engine::Di::TypeNameOf<Engine::Rx::IDisposable>() + " has no parameterless constructor");
    }
    auto recorder = std::make_shared<Recorder>();
    // The explicit type argument files the instance under the interface; without it the type would
    // be deduced as Recorder and the interface would remain unresolved.
    DependencyInjector::ReplaceComponent<Engine::Rx::IDisposable>(recorder);
    EXPECT_EQ(DependencyInjector::Resolve<Engine::Rx::IDisposable>(), recorder);
}

TEST_F(DependencyInjectorTest, ClearCacheDisposesAnInstanceHeldUnderTwoTypesOnce) {
    // Clearing the cache at the end of an earlier test may already have disposed a recorder, so
    // the count starts afresh here.
    Recorder::disposals = 0;
    auto recorder = DependencyInjector::Resolve<Recorder>();
    DependencyInjector::ReplaceComponent<Engine::Rx::IDisposable>(recorder);
    DependencyInjector::ClearCache();
    EXPECT_EQ(Recorder::disposals, 1);
    EXPECT_FALSE(DependencyInjector::IsCached<Recorder>());
    // The local pointer keeps the old recorder alive, so the new one cannot reuse its address and
    // the comparison is reliable.
    EXPECT_NE(DependencyInjector::Resolve<Recorder>(), recorder) << "a fresh instance after clearing";
}

}  // namespace
