/*
 * Tests how a signal becomes an analytics event. A handler takes a signal with its type
 * description, makes the event name from the type name, scans the described fields into
 * parameters, applies the marks and passes the result to SendEvent. Most tests call a handler
 * directly and look at what a recording subclass kept; the last two build a project and a scene,
 * fire signals on the bus and check what reaches both sinks. The list of signal types is shared by
 * the whole process, so the scene tests clear it first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AEventHandler.h"
#include "analytics/AbstractAnalytic.h"
#include "analytics/Attributes.h"
#include "analytics/DefaultNamePattern.h"
#include "analytics/SignalTypesGetter.h"
#include "analytics/sinks/AnalyticsSinks.h"
#include "analytics/sinks/AppsFlyerEventHandler.h"
#include "analytics/sinks/FirebaseEventHandler.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "shell/GameSignals.h"
#include "shell/MethodMessage.h"
#include "shell/ProxySignals.h"
#include "tests/support/LambdaInstaller.h"
#include "tests/support/analytics/RecordingAnalyticsSdks.h"

namespace {

using namespace Analytics;
using namespace Analytics::Attributes;
using Engine::Core::RuntimePlatform;

// Every event a handler would send, as (name, parameters).
struct SentEvent {
    std::string name;
    EventParameters parameters;
};

class RecordingHandler final : public AEventHandler {
public:
    // The platform can be chosen, so platform marks are tested without regard to the machine the
    // test is built for.
    explicit RecordingHandler(RuntimePlatform platform = BuildPlatform()) : AEventHandler(platform) {}
    std::vector<SentEvent> sent;

protected:
    void SendEvent(const std::string& eventName, const EventParameters& parameters) override {
        sent.push_back({eventName, parameters});
    }
};

// A second handler type, for marks limited to one sink.
class OtherHandler final : public AEventHandler {
public:
    std::vector<SentEvent> sent;

protected:
    void SendEvent(const std::string& eventName, const EventParameters& parameters) override {
        sent.push_back({eventName, parameters});
    }
};

enum class EColour { Red, Black };
// An enum field goes into the event as this text, so Black is expected as "Black" and not as 1.
std::string ToString(EColour colour) { return colour == EColour::Red ? "Red" : "Black"; }

struct Inner {
    std::int32_t Depth = 0;
    bool Keep = true;
    // The order matters for Keep: Depth is already taken when a condition on Keep ends the scan.
    static void DescribeFields(Engine::Di::FieldList<Inner>& fields) {
        fields.Add("Depth", &Inner::Depth).Add("Keep", &Inner::Keep);
    }
};

struct SignalEveryKind : Engine::Di::ISignalAnalytic {
    std::int32_t Count = 3;
    // Needs more than 32 bits, so a narrowing on the way to the event would show.
    std::int64_t Big = 1LL << 40;
    float Ratio = 0.5F;
    double Duration = 1.25;
    bool NetworkOrHttpError = true;
    std::string Error = "Fail to load";
    EColour Colour = EColour::Black;
    // Unset and Missing are described like the other fields but hold no value, so neither a null
    // nor a default may turn up in the event.
    std::optional<double> Unset;
    std::shared_ptr<Inner> Missing;
    Inner Nested{7, true};
    static void DescribeFields(Engine::Di::FieldList<SignalEveryKind>& f) {
        f.Add("Count", &SignalEveryKind::Count)
            .Add("Big", &SignalEveryKind::Big)
            .Add("Ratio", &SignalEveryKind::Ratio)
            .Add("Duration", &SignalEveryKind::Duration)
            .Add("NetworkOrHttpError", &SignalEveryKind::NetworkOrHttpError)
            .Add("Error", &SignalEveryKind::Error)
            .Add("Colour", &SignalEveryKind::Colour)
            .Add("Unset", &SignalEveryKind::Unset)
            .Add("Missing", &SignalEveryKind::Missing)
            .Add("Nested", &SignalEveryKind::Nested);
    }
};

// `sent` must be the vector of the same handler, because SendEvent fills it during the
// HandleSignal call. It is emptied first and returned by copy, so a result holds just this
// signal's events and stays unchanged when the handler is used again. The signal goes in as a
// plain pointer with its type info, so a temporary is enough: it lives until the call is over.
template <class T>
std::vector<SentEvent> Handle(AEventHandler& handler, std::vector<SentEvent>& sent, const T& signal) {
    sent.clear();
    handler.HandleSignal({&signal, &Engine::Di::SignalTypeInfo::Of<T>()});
    return sent;
}

TEST(DefaultNamePattern, NamesSplitBeforeCapitalsAndDropSignalFromEvents) {
    struct Case {
        std::string name;
        bool event;
        std::string expected;
    };
    // SignalGameStart splits into Signal, Game and Start; the first piece is dropped and the
    // others are joined in lower case. ABTest splits before each capital into A, B and Test. The
    // piece Signal is dropped from event names only: as a field name it stays "signal".
    const std::vector<Case> cases = {
        {"SignalGameStart", true, "game_start"},
        {"SignalAd", true, "ad"},
        {"SignalDesignDialogOpen", true, "design_dialog_open"},
        {"GameSignal", true, "game_"},  // the last piece dropped leaves its separator
        {"SignalSignal", true, ""},
        {"NetworkOrHttpError", false, "network_or_http_error"},
        {"AdType", false, "ad_type"},
        {"SdkType", false, "sdk_type"},
        {"ABTest", false, "a_b_test"},
        {"Signal", false, "signal"},
        {"duration", false, "duration"},
        {"", false, ""},
    };
    DefaultNamePattern pattern;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.event ? pattern.GetEventNameBySignal(c.name) : pattern.GetEventParameterByField(c.name), c.expected);
    }
}

TEST(AEventHandler, ScanKeepsFieldOrderAndKindsAndLeavesEmptyValuesOut) {
    RecordingHandler handler;
    const auto sent = Handle(handler, handler.sent, SignalEveryKind{});
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].name, "every_kind");
    // Ten described fields give nine entries: the two empty ones fall out, and Nested is replaced
    // by its own two fields. Each expected value is written in the type of its field, or as text
    // for the enum.
    EventParameters expected;
    expected.Add("count", std::int32_t{3});
    expected.Add("big", std::int64_t{1LL << 40});
    expected.Add("ratio", 0.5F);
    expected.Add("duration", 1.25);
    expected.Add("network_or_http_error", true);
    expected.Add("error", std::string("Fail to load"));
    expected.Add("colour", std::string("Black"));
    expected.Add("depth", std::int32_t{7});  // a nested object's fields join the same dictionary
    expected.Add("keep", true);
    EXPECT_EQ(sent[0].parameters, expected);
}

TEST(AEventHandler, ASignalWithoutFieldsGivesAnEmptyDictionary) {
    RecordingHandler handler;
    const auto sent = Handle(handler, handler.sent, Shell::Signals::SignalGameStart{});
    // Having no fields doesn't hold the event back; it goes out with its name alone.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].name, "game_start");
    EXPECT_TRUE(sent[0].parameters.empty());
}

// Marks on the type and on its fields, some limited to RecordingHandler, some to OtherHandler.
struct SignalMarked : Engine::Di::ISignalAnalytic {
    bool Send = true;
    std::int32_t Secret = 1;
    std::int32_t Renamed = 2;
    std::int32_t OnlyOtherIgnores = 3;
    static void DescribeMarks(Engine::Di::Marks& marks) {
        // The condition refers to the field by its described name, so the text must match the one
        // given to Add in DescribeFields.
        marks.push_back(std::make_shared<SendIfAttribute>(typeid(RecordingHandler), "Send"));
        // Without a handler type the mark fits both handlers. Each of them also has a later mark
        // of its own, so first_name loses both times.
        marks.push_back(std::make_shared<OverrideAttribute>("first_name"));
        marks.push_back(std::make_shared<OverrideAttribute>(typeid(RecordingHandler), "marked_event"));
        marks.push_back(std::make_shared<OverrideAttribute>(typeid(OtherHandler), "other_event"));
    }
    static void DescribeFields(Engine::Di::FieldList<SignalMarked>& f) {
        // WithMark applies to the field added just before it, so moving a line here moves the mark
        // to another field. Secret is left out for both handlers, while Renamed has a general name
        // and a later one for OtherHandler.
        f.Add("Send", &SignalMarked::Send)
            .Add("Secret", &SignalMarked::Secret)
            .WithMark(IgnoreAttribute{})
            .Add("Renamed", &SignalMarked::Renamed)
            .WithMark(OverrideAttribute{"was_renamed"})
            .WithMark(OverrideAttribute{typeid(OtherHandler), "other_rename"})
            .Add("OnlyOtherIgnores", &SignalMarked::OnlyOtherIgnores)
            .WithMark(IgnoreAttribute{typeid(OtherHandler)});
    }
};

TEST(AEventHandler, MarksApplyByHandlerTypeAndTheLastMatchingOverrideWins) {
    RecordingHandler recording;
    OtherHandler other;

    auto sent = Handle(recording, recording.sent, SignalMarked{});
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].name, "marked_event");
    EventParameters expected;
    // The field that decides whether to send is still an ordinary field and goes out as a
    // parameter too.
    expected.Add("send", true);
    expected.Add("was_renamed", std::int32_t{2});
    expected.Add("only_other_ignores", std::int32_t{3});
    EXPECT_EQ(sent[0].parameters, expected);

    sent = Handle(other, other.sent, SignalMarked{});
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].name, "other_event");
    // Two parameters remain: Secret is ignored for every handler and OnlyOtherIgnores for this
    // one. The later other_rename replaces was_renamed.
    EventParameters expectedOther;
    expectedOther.Add("send", true);
    expectedOther.Add("other_rename", std::int32_t{2});
    EXPECT_EQ(sent[0].parameters, expectedOther);

    // The condition names RecordingHandler only: false stops its event, not the other's.
    SignalMarked quiet;
    quiet.Send = false;
    EXPECT_TRUE(Handle(recording, recording.sent, quiet).empty());
    EXPECT_EQ(Handle(other, other.sent, quiet).size(), 1U);
}

// On the type, IgnoreAttribute drops the whole event for the named handler; on a field it drops a
// single parameter.
struct SignalIgnoredByOther : Engine::Di::ISignalAnalytic {
    static void DescribeMarks(Engine::Di::Marks& marks) {
        marks.push_back(std::make_shared<IgnoreAttribute>(typeid(OtherHandler)));
    }
};

struct SignalOnAndroid : Engine::Di::ISignalAnalytic {
    static void DescribeMarks(Engine::Di::Marks& marks) {
        marks.push_back(std::make_shared<PlatformOnlyAttribute>(std::vector{RuntimePlatform::Android}));
    }
};

TEST(AEventHandler, IgnoreAndPlatformMarksDropTheWholeEvent) {
    // These two handlers differ only in platform, so their different results for SignalOnAndroid
    // come from the platform mark alone.
    RecordingHandler linux(RuntimePlatform::LinuxPlayer);
    RecordingHandler android(RuntimePlatform::Android);
    OtherHandler other;
    EXPECT_EQ(Handle(linux, linux.sent, SignalIgnoredByOther{}).size(), 1U);
    EXPECT_TRUE(Handle(other, other.sent, SignalIgnoredByOther{}).empty());
    EXPECT_TRUE(Handle(linux, linux.sent, SignalOnAndroid{}).empty());
    EXPECT_EQ(Handle(android, android.sent, SignalOnAndroid{}).size(), 1U);
}

// The holder's condition also governs the nested object, and a false one there only ends the
// nested scan.
struct SignalWithNestedCondition : Engine::Di::ISignalAnalytic {
    std::int32_t Before = 1;
    Inner Nested{5, false};
    std::int32_t After = 2;
    static void DescribeMarks(Engine::Di::Marks& marks) {
        // Keep is a field of the nested Inner, not of this signal. The condition names
        // OtherHandler, yet the test expects the scan of Inner to stop for a RecordingHandler as
        // well.
        marks.push_back(std::make_shared<SendIfAttribute>(typeid(OtherHandler), "Keep"));
    }
    static void DescribeFields(Engine::Di::FieldList<SignalWithNestedCondition>& f) {
        f.Add("Before", &SignalWithNestedCondition::Before)
            .Add("Nested", &SignalWithNestedCondition::Nested)
            .Add("After", &SignalWithNestedCondition::After);
    }
};

TEST(AEventHandler, AFalseConditionInsideANestedObjectEndsOnlyThatScan) {
    RecordingHandler handler;
    const auto sent = Handle(handler, handler.sent, SignalWithNestedCondition{});
    ASSERT_EQ(sent.size(), 1U);
    EventParameters expected;
    expected.Add("before", std::int32_t{1});
    // Depth is described before Keep, so it is already in when the scan of Inner ends. Keep itself
    // isn't added, and the outer scan goes on to After.
    expected.Add("depth", std::int32_t{5});
    expected.Add("after", std::int32_t{2});
    EXPECT_EQ(sent[0].parameters, expected);
}

// A plain return value and not a signal: it doesn't derive from ISignalAnalytic, and the handler
// reaches its fields through ReadReturnValueAs.
struct PurchaseResult {
    std::int32_t Amount = 4;
    static void DescribeFields(Engine::Di::FieldList<PurchaseResult>& f) { f.Add("Amount", &PurchaseResult::Amount); }
};

TEST(AEventHandler, OnlyMarkedProxiedCallsWithAResultBecomeEvents) {
    // The event is named after the return type, given here as text: the namespace and the piece
    // Signal go, which leaves purchase_result. The method name Buy plays no part.
    auto marked = std::make_shared<const Proxifier::MethodInfo>(
        "Buy", "Shop", "Game::SignalPurchaseResult", Proxifier::MethodMarks{std::make_shared<AnalyticAttribute>()},
        Proxifier::MethodMarks{}, Proxifier::ReadReturnValueAs<PurchaseResult>());
    // Differs from the first in lacking the AnalyticAttribute, so the same result must not become
    // an event.
    auto unmarked = std::make_shared<const Proxifier::MethodInfo>("Buy", "Shop", "PurchaseResult", Proxifier::MethodMarks{},
                                                                  Proxifier::MethodMarks{},
                                                                  Proxifier::ReadReturnValueAs<PurchaseResult>());
    RecordingHandler handler;
    handler.HandleSignalProxyAfter(Proxifier::Impls::ReturnMessage(marked, {}, std::any(PurchaseResult{})));
    handler.HandleSignalProxyAfter(Proxifier::Impls::ReturnMessage(unmarked, {}, std::any(PurchaseResult{})));
    // The method is marked, but an empty std::any means that the call gave no result, so there is
    // nothing to send.
    handler.HandleSignalProxyAfter(Proxifier::Impls::ReturnMessage(marked, {}, std::any()));
    ASSERT_EQ(handler.sent.size(), 1U);
    EXPECT_EQ(handler.sent[0].name, "purchase_result");
    // Find gives a null pointer for an absent name, so this check has to be fatal before the next
    // line dereferences it.
    ASSERT_NE(handler.sent[0].parameters.Find("amount"), nullptr);
    EXPECT_EQ(*handler.sent[0].parameters.Find("amount"), ParameterValue(std::int32_t{4}));
}

// A project declaring the game signals and the proxy signals, and a scene with both sinks.
struct TwoSinkScene {
    // Both fakes are made once and handed to each scene, so their recorded events go on adding up
    // when the scene is replaced.
    std::shared_ptr<AnalyticsSupport::RecordingFirebaseSdk> firebase = std::make_shared<AnalyticsSupport::RecordingFirebaseSdk>();
    std::shared_ptr<AnalyticsSupport::RecordingAppsFlyerSdk> appsFlyer = std::make_shared<AnalyticsSupport::RecordingAppsFlyerSdk>();
    // Declared before the scene, so that it is destroyed after the scene built on it.
    Engine::Di::ProjectContext project;
    std::unique_ptr<Engine::Di::SceneContext> scene;
    std::vector<std::string> order;  // which service heard each event, in order

    TwoSinkScene() {
        project.AddInstaller(std::make_shared<TestSupport::LambdaInstaller>([](Engine::Di::DiContainer& c) {
            c.Bus().DeclareSignal<Proxifier::SignalProxyBefore>();
            c.Bus().DeclareSignal<Proxifier::SignalProxyAfter>();
            c.Bus().DeclareSignal<Shell::Signals::SignalGameStart>();
            c.Bus().DeclareSignal<Shell::Signals::SignalRoundStart>();
            c.Bus().DeclareSignal<Shell::Signals::SignalOpenInGameMenu>();  // not analytic
        }));
        project.Initialize();
        Load();
    }

    // Builds a new scene in place of the current one. The test disposes of the old scene first, so
    // its sinks no longer listen and the type list is empty when the new sinks start.
    void Load() {
        scene = std::make_unique<Engine::Di::SceneContext>(project);
        scene->AddInstaller(std::make_shared<TestSupport::LambdaInstaller>([this](Engine::Di::DiContainer& c) {
            c.Bind<IFirebaseAnalyticsSdk>().FromInstance(std::static_pointer_cast<IFirebaseAnalyticsSdk>(firebase));
            c.Bind<IAppsFlyerSdk>().FromInstance(std::static_pointer_cast<IAppsFlyerSdk>(appsFlyer));
            // Declared in the scene and not in the project, so the tests cover signals from both
            // levels.
            c.Bus().DeclareSignal<SignalEveryKind>();
            // The order of these two installs sets the order of subscription: AppsFlyer comes
            // first and so hears each signal first. Swapping them breaks the probe test at the
            // end.
            AppsFlyerAnalyticsServiceInstaller::Install(c);
            FirebaseAnalyticsServiceInstaller::Install(c);
        }));
        scene->Initialize();
    }
};

TEST(AbstractAnalytic, TwoSinksEachGetEverySignalOnceAttributionFirst) {
    // Removes whatever an earlier test in the same process left in the shared list.
    SignalTypesGetter::Clear();
    TwoSinkScene s;
    // Both sinks already listen when the scene's default-order initializables run.
    auto& bus = s.scene->Container().Bus();
    bus.Fire(Shell::Signals::SignalGameStart{});
    bus.Fire(Shell::Signals::SignalOpenInGameMenu{});
    bus.Fire(SignalEveryKind{});

    // The menu signal was fired between these two and left no event, because it isn't analytic.
    EXPECT_EQ(s.firebase->names(), (std::vector<std::string>{"game_start", "every_kind"}));
    ASSERT_EQ(s.appsFlyer->calls().size(), 2U);
    EXPECT_EQ(s.appsFlyer->calls()[0].name, "game_start");

    std::vector<std::string> typeNames;
    for (const auto* type : SignalTypesGetter::SignalTypes()) typeNames.push_back(type->name);
    // The list follows what was declared, not what was fired: SignalRoundStart is in it before its
    // first firing, while the proxy signals and the menu signal are not.
    EXPECT_EQ(typeNames, (std::vector<std::string>{"SignalEveryKind", "SignalGameStart", "SignalRoundStart"}));

    // After the scene goes, the list is empty and the next scene builds it again, once.
    s.scene->Dispose();
    EXPECT_TRUE(SignalTypesGetter::SignalTypes().empty());
    s.project.Container().Bus().Fire(Shell::Signals::SignalRoundStart{});  // nobody listens now
    s.Load();
    // Three again and not six: the second scene rebuilt the list and didn't add to an old one.
    EXPECT_EQ(SignalTypesGetter::SignalTypes().size(), 3U);
    s.scene->Container().Bus().Fire(Shell::Signals::SignalRoundStart{});
    // There is a single round_start, since the one fired between the two scenes reached no sink
    // and the new scene sends its own once. The first two names are still from the old scene.
    EXPECT_EQ(s.firebase->names(), (std::vector<std::string>{"game_start", "every_kind", "round_start"}));
    EXPECT_EQ(s.appsFlyer->calls().size(), 3U);
    s.scene->Dispose();
}

TEST(AbstractAnalytic, TheAttributionSinkHearsEachSignalBeforeTheAnalyticsSink) {
    SignalTypesGetter::Clear();
    TwoSinkScene s;
    std::vector<std::string> heard;
    auto appsFlyer = s.scene->Container().Resolve<AppsFlyerAnalytics>();
    auto firebase = s.scene->Container().Resolve<FirebaseAnalytics>();
    // Each sink starts with one handler of its own; the probe is added beside it and doesn't
    // replace it.
    ASSERT_EQ(appsFlyer->Handlers().size(), 1U);
    ASSERT_EQ(firebase->Handlers().size(), 1U);
    // A probe handler on each sink notes its turn; the sinks were subscribed in installation order.
    struct Probe final : AEventHandler {
        Probe(std::vector<std::string>& log, std::string who) : log_(log), who_(std::move(who)) {}
        void SendEvent(const std::string&, const EventParameters&) override { log_.push_back(who_); }
        // Both probes write to the same vector, so the order of its entries is the order of their
        // turns. It is held by reference and must outlive every signal that can still reach a
        // probe.
        std::vector<std::string>& log_;
        std::string who_;
    };
    appsFlyer->AddHandler(std::make_shared<Probe>(heard, "appsflyer"));
    firebase->AddHandler(std::make_shared<Probe>(heard, "firebase"));
    s.scene->Container().Bus().Fire(Shell::Signals::SignalGameStart{});
    EXPECT_EQ(heard, (std::vector<std::string>{"appsflyer", "firebase"}));
    // `heard` is declared after `s` and so is destroyed first; disposing here ends the listening
    // while the vector still exists.
    s.scene->Dispose();
}

}  // namespace
