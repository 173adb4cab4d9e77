/*
 * Runs the small backend services on a rig whose HTTP side records requests and leaves them open
 * until the test answers. The usual path is to call a service, wait until its request has been
 * sent, compare the request line and body, then choose an answer or a network error and look at
 * what was stored or queued. Request indexes start at zero and run on through a whole test, so an
 * added request shifts all later ones. Effects that come through the main queue need RunUntil or
 * Settle before they can be checked.
 */
#include "tests/analytics/backend/ServiceFixtures.h"

#include "analytics/backend/AppQarServices.h"
#include "analytics/backend/QarTime.h"

#include <gtest/gtest.h>

namespace {

using namespace Analytics::Backend;
using namespace BackendTest;
using namespace std::chrono_literals;
using Engine::Core::LogType;

// Gives a new object on each call, but all of them read the rig's one identity, so services built
// separately agree on the device id and URL.
std::shared_ptr<QarUtils> Utils(ServiceRig& rig) { return std::make_shared<QarUtils>(rig.identity.Sources()); }

// With no id passed to InitDeviceId the stored one decides. Missing and blank both lead to
// "unique-device", which is also written back, while "kept" stays as it is.
TEST(DeviceIdQarService, TheStoredIdWinsAndAMissingOrBlankOneIsReplacedByThePlatformsId) {
    struct Case {
        std::optional<std::string> stored;
        std::string expected;
        bool written;
    };
    const Case cases[] = {{std::nullopt, "unique-device", true}, {"   ", "unique-device", true}, {"kept", "kept", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(none)"));
        ServiceRig rig;
        if (c.stored) rig.preferences->SetString("DeviceID", *c.stored);
        // Clears the unsaved mark left by the setup, so the later check of that mark concerns only
        // what the service wrote.
        rig.preferences->Save();
        DeviceIdQarService device(rig.session, rig.events, Utils(rig), *rig.preferences);
        device.InitDeviceId(std::nullopt);
        EXPECT_EQ(device.DeviceId(), c.expected);
        EXPECT_EQ(rig.preferences->GetString("DeviceID"), c.expected);
        EXPECT_EQ(rig.preferences->hasUnsavedChanges(), false);
        // A second store on the same file sees only what reached the disk, not what the first one
        // holds in memory.
        Engine::Core::PreferenceStore reread(rig.folder.path() / "preferences.json");
        EXPECT_EQ(reread.GetString("DeviceID"), c.written || c.stored ? c.expected : std::string());
    }
}

TEST(DeviceIdQarService, AChangeReportsTheEventsEndsUnderTheOldIdAndBeginsUnderTheNew) {
    ServiceRig rig;
    // The path parameters read the id of the service under test, as in the client.
    auto slot = std::make_shared<std::shared_ptr<DeviceIdQarService>>();
    QarUtilsSources sources = rig.identity.Sources();
    // The utils need the service's id, and the service needs objects built from the utils. The
    // shared slot resolves this circle: it is empty while they are built, giving no id, and is
    // filled once the service exists.
    sources.DeviceId = [slot] { return *slot ? (*slot)->DeviceId() : std::nullopt; };
    auto helper = std::make_shared<RequestQarHelper>(rig.config, std::make_shared<QarUtils>(sources),
                                                     std::make_shared<RequestRepository>(std::make_shared<Dao<RequestEntity>>(rig.db, EntityType::Requests)),
                                                     rig.http, rig.main.Dispatch());
    auto session = std::make_shared<SessionQarService>(rig.config, std::make_shared<QarUtils>(sources), helper, rig.numbering,
                                                       std::nullopt, SessionEnvironment{rig.workers, rig.userUid, rig.firstLaunch, {}, "Android", {}});
    auto events = std::make_shared<EventQarService>(rig.config, helper, rig.viewRepo, rig.nonViewRepo, rig.numbering,
                                                    std::make_shared<QarUtils>(sources), rig.firstLaunch, FixedPlatformInfo().Facts());
    *slot = std::make_shared<DeviceIdQarService>(session, events, std::make_shared<QarUtils>(sources), *rig.preferences);
    DeviceIdQarService& changer = **slot;
    changer.InitDeviceId(std::string("old"));
    session->ExecuteBeginSession();
    ASSERT_TRUE(rig.http->WaitForSent(1));
    // Settles request 0 first, so that requests 1 to 3 all belong to the change of id.
    rig.http->Answer(0, 200, "");
    rig.Settle();
    // One waiting event, so that the change has something to report under the old id.
    rig.nonViewRepo->Enqueue(events->MakeEvent("left", std::nullopt, 1, std::nullopt, std::nullopt));

    changer.ChangeDeviceIdAndEndCurrentSessionAsync("new");
    ASSERT_TRUE(rig.http->WaitForSent(4));
    // Only the start of the line is compared: 22 characters reach exactly to the opening bracket
    // of the body. A changed id or route needs a new length here.
    EXPECT_EQ(rig.Line(1).substr(0, 22), "POST /events/old/-/- [");
    EXPECT_EQ(rig.Line(2).substr(0, 29), "POST /sessions/end/old/-/- {\"");
    // The begin route orders its path differently: the new id stands in second place, behind a
    // dash.
    EXPECT_EQ(rig.Line(3).substr(0, 28), "POST /sessions/begin/-/new/-");
    // The two requests for the old id fail and the begin succeeds, which is why two requests are
    // queued and not three.
    rig.http->AnswerNetworkError(1);
    rig.http->AnswerNetworkError(2);
    rig.http->Answer(3, 200, "");
    rig.Settle();
    EXPECT_EQ(helper->QueuedRequests().size(), 2u) << "the events and the end are queued";
    EXPECT_TRUE(session->IsSessionInitiated());
    EXPECT_EQ(rig.workers->ActiveTimers(), 1u) << "exactly one session timer";
    EXPECT_EQ(rig.preferences->GetString("DeviceID"), "new");

    // Merging swaps the id without ending or beginning a session, so the number of sent requests
    // stays at four.
    changer.ChangeDeviceIdAndMergeSessionDataAsync("merged");
    EXPECT_EQ(rig.http->SentCount(), 4u);
    EXPECT_EQ(changer.DeviceId(), "merged");
    helper->Shutdown();
    rig.workers->Shutdown();
    // The id source holds the slot and the slot holds the service, so emptying it breaks the ring
    // of shared pointers. It comes after both shutdowns because the source reads the slot without
    // a lock.
    slot->reset();
}

// Pending changes are kept by key, and a later one replaces an earlier one whatever its kind. In
// the bodies below op 0 is set, 1 set once, 2 increment, 3 multiply, 4 max and 5 min.
TEST(UserDetailsQarService, OnlyTheLastChangeOfAKeyIsSentAndEachChangeOnce) {
    ServiceRig rig;
    UserDetailsQarService details(rig.helper, Utils(rig));
    details.Set("level", 3);
    details.Set("score", 10);
    // Replaces the pending Set and does not add to it: the 3 is lost and level is sent as an
    // increment by 1.
    details.Increment("level");
    details.SaveAsync();
    ASSERT_TRUE(rig.http->WaitForSent(1));
    EXPECT_EQ(rig.Line(0), R"(PUT /userprops/D/-/- [{"key":"level","upd":{"op":2,"v":1}},{"key":"score","upd":{"op":0,"v":10}}])");
    // The first save is still unanswered, yet nothing is left to send: changes are dropped when
    // the request is made, not when it succeeds. A save without changes still sends an empty list.
    details.SaveAsync();
    ASSERT_TRUE(rig.http->WaitForSent(2));
    EXPECT_EQ(rig.Line(1), "PUT /userprops/D/-/- []");
    details.IncrementBy("a", 5);
    details.Multiply("b", 2);
    details.Max("c", -1);
    details.Min("d", 4);
    details.SetOnce("e", "x");
    details.SaveAsync();
    ASSERT_TRUE(rig.http->WaitForSent(3));
    EXPECT_EQ(rig.Body(2).dump(), R"([{"key":"a","upd":{"op":2,"v":5}},{"key":"b","upd":{"op":3,"v":2}},{"key":"c","upd":{"op":4,"v":-1}},)"
                                  R"({"key":"d","upd":{"op":5,"v":4}},{"key":"e","upd":{"op":1,"v":"x"}}])");
    // Unlike a balance change, a failed details request is not queued for a later replay.
    rig.http->AnswerNetworkError(2);
    EXPECT_TRUE(rig.helper->QueuedRequests().empty());
    rig.http->AnswerAll();
}

// Covers the three sources of a configuration: none at all, a fresh answer from the server, and
// the stored copy after a failure.
TEST(RemoteConfigQarService, OnlyAnObjectReplacesTheStoredConfigurationAndAFailureFallsBackToIt) {
    ServiceRig rig;
    auto configDao = std::make_shared<Dao<ConfigEntity>>(rig.db, EntityType::Configs);
    auto remote = std::make_shared<RemoteConfigQarService>(rig.helper, Utils(rig), configDao);
    // Parameters follow the device id in the given order, and one without a value is skipped.
    // Names and values are form-encoded: the space becomes a plus and the ampersand %26.
    EXPECT_EQ(remote->BuildGetRequest({{"method", "fetch_remote_config"}, {"", "x"}, {"skip", std::nullopt}, {"a b", "c&d"}}),
              "http://127.0.0.1:9/o/sdk?&device_id=D&method=fetch_remote_config&a+b=c%26d");

    // Nothing is stored yet, so the failure has nothing to fall back on: no configuration appears
    // and no line is logged.
    const QarResponse failed{0, "Network error", std::nullopt, true};
    remote->HandleAnswer(failed);
    EXPECT_EQ(remote->Configs(), std::nullopt);
    EXPECT_FALSE(rig.log.Contains(LogType::Log, "Configs: "));

    remote->InitConfig();
    ASSERT_TRUE(rig.http->WaitForSent(1));
    EXPECT_EQ(rig.Line(0), "GET /o/sdk?&device_id=D&method=fetch_remote_config") << "no path parameters";
    rig.http->Answer(0, 200, R"({"theme":2,"ads":true})");
    ASSERT_TRUE(rig.main.RunUntil([&] { return remote->Configs().has_value(); }));
    EXPECT_EQ(remote->Configs(), Json::parse(R"({"theme":2,"ads":true})"));

    // An array is valid JSON but not an object, so it is refused with an error and the earlier
    // document stays.
    remote->HandleAnswer({200, std::nullopt, std::string("[1,2]"), false});
    EXPECT_TRUE(rig.log.Contains(LogType::Error, "not a JSON object"));
    ASSERT_EQ(configDao->LoadAll().size(), 1u);
    EXPECT_EQ(configDao->LoadAll()[0].Json, R"({"theme":2,"ads":true})") << "the stored one stays";

    // A new service over the same store begins with nothing in memory, so what it shows after a
    // failure must have been loaded. The logged 2 is the number of keys, theme and ads.
    auto restarted = std::make_shared<RemoteConfigQarService>(rig.helper, Utils(rig), configDao);
    restarted->HandleAnswer(failed);
    EXPECT_EQ(restarted->Configs(), Json::parse(R"({"theme":2,"ads":true})"));
    EXPECT_TRUE(rig.log.Contains(LogType::Log, "Configs: 2"));
}

TEST(SmallQarServices, BalancesThirdPartyAndPurchasesSpeakTheirRoutes) {
    ServiceRig rig;
    BalanceQarService balance(Utils(rig), rig.helper, rig.clock, "1.0", "Android");
    // The last argument has no value and leaves no key in the body, not even a null.
    balance.RecordChangeVirtualCurrencyBalance("coins", -20, std::string("shop"), std::nullopt);
    ASSERT_TRUE(rig.http->WaitForSent(1));
    // The clock is read again here for the expected timestamp, so the rig's clock has to stand
    // still between the call and this line.
    EXPECT_EQ(rig.Line(0), "POST /balances/D/-/- {\"vc\":\"coins\",\"d\":-20,\"s\":\"shop\",\"ts\":" +
                               std::to_string(ToUnixMilliseconds(rig.clock->UtcNow())) + ",\"appv\":\"1.0\",\"rp\":\"Android\"}");
    rig.http->AnswerNetworkError(0);
    EXPECT_EQ(rig.helper->QueuedRequests().size(), 1u) << "a balance change is queued when the network is down";

    ThirdPartyIdQarService thirdParty(Utils(rig), rig.helper);
    // The slash in the id is escaped as %2F, otherwise it would split the path into one more
    // segment.
    thirdParty.SetAppmetricaDeviceId("X/1");
    ASSERT_TRUE(rig.http->WaitForSent(2));
    EXPECT_EQ(rig.Line(1), "POST /thirdparty/appmetrica/deviceid/X%2F1/D/-/- null");

    PurchaseQarService purchases(Utils(rig), rig.helper, "2.5", "Android");
    QarPurchaseModel model;
    model.ProductId = "gems";
    std::optional<QarResponse> answer;
    // Fills the version and platform into the caller's model before returning, which is why they
    // can be checked before any answer.
    purchases.RecordPurchase(model, [&](const QarResponse& r) { answer = r; });
    EXPECT_EQ(model.AppVersion, "2.5");
    EXPECT_EQ(model.RuntimePlatform, "Android");
    ASSERT_TRUE(rig.http->WaitForSent(3));
    EXPECT_EQ(rig.Line(2), R"(POST /purchases/D/-/- {"pid":"gems","appv":"2.5","rp":"Android"})");
    rig.http->AnswerNetworkError(2);
    ASSERT_TRUE(rig.main.RunUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->IsNetworkError);
    // The one queued request is still the balance change from above.
    EXPECT_EQ(rig.helper->QueuedRequests().size(), 1u) << "purchases are never queued";
    purchases.GetPurchasesCount("gems", {});
    ASSERT_TRUE(rig.http->WaitForSent(4));
    EXPECT_EQ(rig.Line(3), "GET /purchases/count/gems/D/-/-");
    rig.http->AnswerAll();

    OptionalParametersQarService optional;
    optional.SetLocation(55.75, 37.5);
    EXPECT_EQ(optional.Location(), "55.75,37.5");
    optional.DisableLocation();
    EXPECT_EQ(optional.Location(), std::string());
}

// Begin stores the URL before it rejects it, so GetBaseUrl throws as well until a usable one is
// set. With or without a trailing slash the base URL comes out the same.
TEST(InitializationQarService, AnEmptyServerUrlIsRefusedButKept) {
    InitializationQarService init;
    EXPECT_THROW(init.Begin(std::string()), std::invalid_argument);
    EXPECT_EQ(init.ServerUrl(), std::string());
    EXPECT_THROW((void)init.GetBaseUrl(), std::invalid_argument);
    init.Begin(std::string("https://a.example/"));
    EXPECT_EQ(init.GetBaseUrl(), "https://a.example/i?");
    init.Begin(std::string("https://a.example"));
    EXPECT_EQ(init.GetBaseUrl(), "https://a.example/i?");
}

}  // namespace
