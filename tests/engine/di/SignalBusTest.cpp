/*
 * Checks a signal bus on which a signal type must be declared, with or without an id, before it
 * can be fired or subscribed to. Each test builds its own bus, so nothing declared in one test
 * reaches another. Handlers record their calls in local variables, and comparing these with the
 * expected values checks who was called and in what order. Where a bus has a parent, the parent is
 * built first so that it outlives the child.
 */
#include "engine/di/SignalBus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/di/DiException.h"
#include "engine/di/ISignalAnalytic.h"

namespace {

using Engine::Di::DiException;
using Engine::Di::FieldValue;
using Engine::Di::SignalBus;
using Engine::Di::SignalRef;
using Engine::Di::SignalTypeInfo;

enum class EWindowLayer { Local = 0, Project = 1 };
enum class EAdState { Loaded, Shown };
// The declarations test expects the State field to read as the string "Shown", so the enum needs
// this text form.
std::string ToString(EAdState s) { return s == EAdState::Loaded ? "Loaded" : "Shown"; }

struct SignalGameStart : Engine::Di::ISignalAnalytic {};
struct SignalBackWindow {};
struct SignalPing {
    int value = 0;
};
struct SignalAdStandIn : Engine::Di::ISignalAnalytic {
    EAdState State = EAdState::Loaded;
    std::optional<double> Duration;
    std::string Error;
    // The order of the Add calls is the order of the listed fields: the declarations test reads
    // State at index 0 and Duration at index 1.
    static void DescribeFields(Engine::Di::FieldList<SignalAdStandIn>& fields) {
        fields.Add("State", &SignalAdStandIn::State).Add("Duration", &SignalAdStandIn::Duration).Add("Error", &SignalAdStandIn::Error);
    }
};

TEST(SignalBus, UndeclaredSignalCannotBeFiredOrSubscribed) {
    SignalBus bus;
    EXPECT_THROW(bus.Fire(SignalPing{}), DiException);
    EXPECT_THROW((void)bus.Subscribe<SignalPing>([] {}), DiException);
    EXPECT_FALSE(bus.TryFire(SignalPing{}));
    bus.DeclareSignal<SignalPing>();
    // True although nobody has subscribed: the result tells that the signal is declared, not that
    // a handler ran.
    EXPECT_TRUE(bus.TryFire(SignalPing{}));
    EXPECT_THROW(bus.Fire(SignalPing{}, EWindowLayer::Local), DiException);  // declared without that id
}

TEST(SignalBus, SubscribersRunInSubscriptionOrderOverASnapshot) {
    SignalBus bus;
    bus.DeclareSignal<SignalPing>();
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference, and filled in before
    // the first fire, when that handler disposes it.
    Engine::Rx::DisposablePtr third;
    auto first = bus.Subscribe<SignalPing>([&](const SignalPing& p) {
        calls.push_back("first " + std::to_string(p.value));
        if (p.value == 1) {
            third->Dispose();  // later in this fire: no longer called
            (void)bus.Subscribe<SignalPing>([&] { calls.push_back("late"); });  // first heard next fire
        }
    });
    auto second = bus.Subscribe<SignalPing>([&] { calls.push_back("second"); });
    third = bus.Subscribe<SignalPing>([&] { calls.push_back("third"); });

    bus.Fire(SignalPing{1});
    bus.Fire(SignalPing{2});
    // Fire 1 runs first and second; third was disposed on the way and late has to wait. Fire 2
    // skips the branch, so late was added once and is heard after second. Its handle was discarded
    // at once, so dropping a handle does not end a subscription.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second", "first 2", "second", "late"}));
}

TEST(SignalBus, HandlerMayEndItsOwnSubscriptionWhileRunning) {
    SignalBus bus;
    bus.DeclareSignal<SignalPing>();
    int calls = 0;
    // Captured by reference because it gets its value only after Subscribe has returned.
    Engine::Rx::DisposablePtr self;
    std::string captured = "kept alive by the handler";
    self = bus.Subscribe<SignalPing>([&, captured] {
        self->Dispose();
        ++calls;
        // Read after Dispose on purpose: the handler's captured copy, 25 characters long, must
        // survive until the running call returns, even though its subscription has already ended.
        EXPECT_EQ(captured.size(), 25u);
    });
    bus.Fire(SignalPing{});
    bus.Fire(SignalPing{});
    EXPECT_EQ(calls, 1);
}

TEST(SignalBus, IdentifiedDeclarationsAreSeparateSignals) {
    SignalBus bus;
    bus.DeclareSignal<SignalBackWindow>(EWindowLayer::Local);
    bus.DeclareSignal<SignalBackWindow>(EWindowLayer::Project);
    std::vector<std::string> calls;
    auto local = bus.Subscribe<SignalBackWindow>(EWindowLayer::Local, [&] { calls.push_back("local"); });
    auto project = bus.Subscribe<SignalBackWindow>(EWindowLayer::Project, [&] { calls.push_back("project"); });

    bus.Fire(SignalBackWindow{}, EWindowLayer::Project);
    EXPECT_EQ(calls, (std::vector<std::string>{"project"}));
    EXPECT_THROW(bus.Fire(SignalBackWindow{}), DiException);  // no declaration without an id
    // Project has the value 1, so this shows that an id is compared by its type as well as its
    // number.
    EXPECT_THROW(bus.Fire(SignalBackWindow{}, 1), DiException);  // the number 1 is not the layer
}

TEST(SignalBus, SubscriberRuleDecidesAFireWithNobodyListening) {
    SignalBus bus;
    bus.DeclareSignal<SignalGameStart>();
    bus.DeclareSignal<SignalPing>().RequireSubscriber();
    bus.DeclareSignal<SignalBackWindow>("optional").OptionalSubscriber();
    // Declared with no rule about subscribers, and firing to nobody passes, just as with the
    // explicit OptionalSubscriber below.
    EXPECT_NO_THROW(bus.Fire(SignalGameStart{}));
    EXPECT_NO_THROW(bus.Fire(SignalBackWindow{}, "optional"));
    EXPECT_THROW(bus.Fire(SignalPing{}), DiException);
    auto s = bus.Subscribe<SignalPing>([] {});
    // The rule is applied at each fire, so the same call that threw above passes once there is a
    // subscriber.
    EXPECT_NO_THROW(bus.Fire(SignalPing{}));
}

TEST(SignalBus, DeclaringTheSameSignalTwiceFails) {
    SignalBus bus;
    bus.DeclareSignal<SignalPing>();
    EXPECT_THROW(bus.DeclareSignal<SignalPing>(), DiException);
    // Accepted although the type is already declared without an id; only a repeat of the same type
    // and id together is refused.
    bus.DeclareSignal<SignalPing>(EWindowLayer::Local);
    EXPECT_THROW(bus.DeclareSignal<SignalPing>(EWindowLayer::Local), DiException);
}

TEST(SignalBus, ChildSeesParentDeclarationsAndItsSubscriptionsEndWithIt) {
    SignalBus project;
    project.DeclareSignal<SignalPing>();
    // The child is given the address of its parent, so project has to outlive scene; as the
    // earlier local it is destroyed later.
    auto scene = std::make_unique<SignalBus>(&project);
    std::vector<int> heard;
    auto projectSide = project.Subscribe<SignalPing>([&](const SignalPing& p) { heard.push_back(p.value); });
    // Adding 100 tells this handler's entries from those of the project's handler.
    auto sceneSide = scene->Subscribe<SignalPing>([&](const SignalPing& p) { heard.push_back(100 + p.value); });

    scene->Fire(SignalPing{1});  // a scene fires the project's signal to everyone
    scene->Dispose();
    project.Fire(SignalPing{2});
    // Value 1 reaches both handlers, giving 1 and 101. After the scene's Dispose, value 2 reaches
    // only the project's own handler.
    EXPECT_EQ(heard, (std::vector<int>{1, 101, 2}));
    // Subscribing on a disposed bus still returns a handle that is not null, but the handler stays
    // silent: after the next fire the last entry is 3, not -1.
    EXPECT_FALSE(scene->Subscribe<SignalPing>([&] { heard.push_back(-1); }) == nullptr);
    project.Fire(SignalPing{3});
    EXPECT_EQ(heard.back(), 3);
}

TEST(SignalBus, DeclarationsAreListedOwnFirstWithFieldsAndMarker) {
    SignalBus project;
    project.DeclareSignal<SignalGameStart>();
    project.DeclareSignal<SignalAdStandIn>();
    SignalBus scene(&project);
    scene.DeclareSignal<SignalBackWindow>(EWindowLayer::Local);

    // The scene's single declaration comes first, then the project's two in the order they were
    // declared.
    auto list = scene.Declarations();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].type->name, "SignalBackWindow");
    ASSERT_TRUE(list[0].id.has_value());
    EXPECT_EQ(*list[0].id, Engine::Di::SignalId(EWindowLayer::Local));
    EXPECT_FALSE(list[0].type->isAnalytic);
    EXPECT_EQ(list[1].type->name, "SignalGameStart");
    EXPECT_TRUE(list[1].type->isAnalytic);
    EXPECT_TRUE(list[1].type->fields.empty());
    const SignalTypeInfo& ad = *list[2].type;
    ASSERT_EQ(ad.fields.size(), 3u);
    EXPECT_EQ(ad.fields[0].name, "State");

    SignalAdStandIn signal;
    signal.State = EAdState::Shown;
    EXPECT_EQ(ad.fields[0].get(&signal), FieldValue(std::string("Shown")));
    // An optional without a value reads as monostate. The getter takes the signal's address and
    // reads it at each call, so the same field gives 1.5 after the assignment below.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(ad.fields[1].get(&signal)));
    signal.Duration = 1.5;
    EXPECT_EQ(ad.fields[1].get(&signal), FieldValue(1.5));
}

TEST(SignalBus, RuntimeSubscriptionsByTypeAndByTypeAndId) {
    SignalBus bus;
    bus.DeclareSignal<SignalGameStart>();
    bus.DeclareSignal<SignalBackWindow>(EWindowLayer::Local);
    std::vector<std::string> heard;
    // The type is passed as a run-time value here, so the handler gets a SignalRef and learns from
    // its type which signal was fired.
    auto byType = bus.Subscribe(SignalTypeInfo::Of<SignalGameStart>(),
                                [&](const SignalRef& s) { heard.push_back(s.type->name); });
    auto byId = bus.Subscribe(SignalTypeInfo::Of<SignalBackWindow>(), EWindowLayer::Local,
                              [&](const SignalRef& s) { heard.push_back(s.type->name); });
    bus.Fire(SignalGameStart{});
    bus.Fire(SignalBackWindow{}, EWindowLayer::Local);
    EXPECT_EQ(heard, (std::vector<std::string>{"SignalGameStart", "SignalBackWindow"}));
}

}  // namespace
