// The web requester, the connection check and the geolocation service over a fake HTTP client;
// the real client's exchanges are tested against a loopback server with the engine's net layer.
#include "engine/core/Application.h"
#include "tests/support/EngineHarness.h"
#include "tests/utils/Fakes.h"
#include "utils/GeoLocationService.h"
#include "utils/InMemoryPlayerPrefsManager.h"
#include "utils/LocationVo.h"
#include "utils/NetworkConnectionChecker.h"
#include "utils/WebRequester.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using Engine::Core::LogType;
using Engine::Net::HttpMethod;
using Engine::Net::HttpResult;
using Utils::LocationVo;
using Utils::WebResponse;
using UtilsTest::FakeHttpClient;

// The defaults show whether a member was read: "none" can remain only if the JSON did not set the
// name.
struct Answer {
    int Count = 0;
    std::string Name = "none";
};
// Found by the JSON library through argument-dependent lookup, so it must stay in the namespace of
// Answer. An absent member leaves its field as it is, and one of the wrong type makes get_to
// throw.
void from_json(const nlohmann::json& json, Answer& answer) {
    if (const auto count = json.find("count"); count != json.end()) count->get_to(answer.Count);
    if (const auto name = json.find("name"); name != json.end()) name->get_to(answer.Name);
}

// The fixture and the requester share the client: the requester sends through it, and the test
// then plays the server by calling Answer. Both response slots stay empty until a callback has
// run.
struct WebRequesterTest : ::testing::Test {
    std::shared_ptr<FakeHttpClient> client = std::make_shared<FakeHttpClient>();
    Utils::WebRequester<Answer> requester{client};
    std::optional<WebResponse<Answer>> typed;
    std::optional<WebResponse<std::string>> text;

    void GetTyped() {
        requester.Get("http://127.0.0.1/answer", [this](WebResponse<Answer> response) { typed = std::move(response); });
    }
};

TEST_F(WebRequesterTest, JsonBodyIsReadIntoTheType) {
    GetTyped();
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].request.method, HttpMethod::Get);
    EXPECT_EQ(client->sent[0].request.url, "http://127.0.0.1/answer");
    // The callback runs during this call, so the response can be checked right after it. The
    // unknown member is ignored.
    client->Answer(200, R"({"count": 3, "unknown": true})");
    ASSERT_TRUE(typed);
    EXPECT_TRUE(typed->IsSuccess());
    EXPECT_EQ(typed->ResponseCode, 200);
    ASSERT_TRUE(typed->Value);
    EXPECT_EQ(typed->Value->Count, 3);
    EXPECT_EQ(typed->Value->Name, "none");  // missing members keep their defaults
}

TEST_F(WebRequesterTest, EmptyBodyIsASuccessWithoutAValue) {
    for (int status : {200, 204}) {
        SCOPED_TRACE(status);
        GetTyped();
        client->Answer(status, "");
        ASSERT_TRUE(typed);
        EXPECT_TRUE(typed->IsSuccess());
        // The response of the first round is still in the slot during the second, so it is the
        // status that tells the new response from the old one.
        EXPECT_EQ(typed->ResponseCode, status);
        EXPECT_FALSE(typed->Value);
    }
}

TEST_F(WebRequesterTest, FailuresCarryTheirStatusAndANonEmptyError) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        std::int64_t status;
    };
    // The last three cases carry HTTP status 200 and still count as failures, so success depends
    // on the body and the client's result as well as on the status. A network error has no HTTP
    // status and reports 0.
    const Case cases[] = {
        {"http error", [this] { client->Answer(500, "oops"); }, 500},
        {"network error", [this] { client->AnswerNetworkError(); }, 0},
        {"not json", [this] { client->Answer(200, "<html>"); }, 200},
        {"wrong member type", [this] { client->Answer(200, R"({"count": "three"})"); }, 200},
        {"over the cap", [this] { client->Answer({HttpResult::ProcessingError, 200, {}, {}, "The answer is larger than 1048576 bytes"}); }, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's response; otherwise a callback that never ran would go
        // unnoticed.
        typed.reset();
        GetTyped();
        c.answer();
        ASSERT_TRUE(typed);
        EXPECT_FALSE(typed->IsSuccess());
        EXPECT_FALSE(typed->Error.empty());
        EXPECT_EQ(typed->ResponseCode, c.status);
        EXPECT_FALSE(typed->Value);
    }
}

TEST_F(WebRequesterTest, TextFormPassesTheBodyUnchanged) {
    requester.Get("http://127.0.0.1/raw", [this](WebResponse<std::string> response) { text = std::move(response); });
    client->Answer(200, R"({"count": 3})");
    ASSERT_TRUE(text && text->Value);
    // The type of the callback selects the text form, so a requester made for Answer returns this
    // body as it came, without parsing it.
    EXPECT_EQ(*text->Value, R"({"count": 3})");

    // With std::string as the requester's own type, the typed and the text form coincide, and the
    // call must still resolve to one of them.
    Utils::WebRequester<std::string> textOnly(client);
    textOnly.Get("http://127.0.0.1/raw", [this](WebResponse<std::string> response) { text = std::move(response); });
    client->Answer(404, "missing");
    EXPECT_FALSE(text->IsSuccess());
    EXPECT_EQ(text->ResponseCode, 404);
}

TEST_F(WebRequesterTest, NullCallbackIsSkipped) {
    // The request still goes out; its answer, good or bad, is taken without calling anything.
    requester.Get("http://127.0.0.1/answer", std::function<void(WebResponse<Answer>)>());
    // An empty function of the full type still selects the form by its response type, so both the
    // typed and the text path are covered.
    requester.Get("http://127.0.0.1/raw", std::function<void(WebResponse<std::string>)>());
    ASSERT_EQ(client->sent.size(), 2u);
    EXPECT_EQ(client->sent[0].request.url, "http://127.0.0.1/answer");
    EXPECT_EQ(client->sent[1].request.url, "http://127.0.0.1/raw");
    EXPECT_NO_THROW(client->Answer(200, "{}"));
    EXPECT_NO_THROW(client->Answer(500, "down"));
    // Both requests count as finished even though there was nobody to tell.
    EXPECT_EQ(client->open(), 0u);
}

struct ConnectionCheckTest : ::testing::Test {
    TestSupport::LogRecorder log;
    Engine::Core::Application application;
    std::shared_ptr<FakeHttpClient> client = std::make_shared<FakeHttpClient>();
    std::vector<std::string> outcomes;

    void Check(const std::string& endpoint) {
        // The checker is a local and is gone before the test answers the request, so the pending
        // request must carry all it needs to report the outcome.
        Utils::NetworkConnectionChecker checker(application, client, {endpoint});
        checker.Check([this] { outcomes.push_back("success"); }, [this] { outcomes.push_back("fail"); });
    }
};

TEST_F(ConnectionCheckTest, OnlyAPlainOkFromTheEndpointIsOnline) {
    struct Case {
        std::function<void()> answer;
        const char* outcome;
    };
    // A 204 counts as offline here, although the web requester above treats it as a success.
    const Case cases[] = {
        {[this] { client->Answer(200, ""); }, "success"},
        {[this] { client->Answer(204, ""); }, "fail"},
        {[this] { client->Answer(503, ""); }, "fail"},
        {[this] { client->AnswerNetworkError(); }, "fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        outcomes.clear();
        Check("http://127.0.0.1/ip");
        EXPECT_EQ(client->sent.back().request.url, "http://127.0.0.1/ip");
        c.answer();
        // Comparing the whole list shows that exactly one of the two callbacks ran, and ran once.
        EXPECT_EQ(outcomes, (std::vector<std::string>{c.outcome}));
    }
}

TEST_F(ConnectionCheckTest, OfflineOrUnconfiguredFailsAtOnceWithoutARequest) {
    application.internetReachability(Engine::Core::NetworkReachability::NotReachable);
    Check("http://127.0.0.1/ip");
    // The network is made reachable again so that the empty endpoint is the only reason left for
    // the second failure.
    application.internetReachability(Engine::Core::NetworkReachability::ReachableViaLocalAreaNetwork);
    Check("");
    EXPECT_EQ(outcomes, (std::vector<std::string>{"fail", "fail"}));
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "[NetworkConnectionChecker] No public-IP endpoint is configured"));
}

// Several text fields, such as the region, are left empty on purpose: the tests below check how
// those are written and listed.
LocationVo SampleLocation() {
    LocationVo location;
    location.Ip = "203.0.113.9";
    location.Status = 200;
    location.City = "Springfield";
    location.CountryCode = "DE";
    location.InEu = 1;
    location.Latitude = "52.5";
    location.TimestampSec = 1'600'000'000;
    return location;
}

TEST(LocationVo, JsonUsesTheServiceNamesAndWritesEmptyTextsAsNull) {
    const LocationVo location = SampleLocation();
    const nlohmann::json json = location;
    EXPECT_EQ(json.at("geoplugin_request"), "203.0.113.9");
    EXPECT_EQ(json.at("geoplugin_inEU"), 1);
    EXPECT_EQ(json.at("ts"), 1'600'000'000);
    EXPECT_TRUE(json.at("geoplugin_region").is_null());
    // Empty fields are written too, so the number of members does not depend on the content.
    EXPECT_EQ(json.size(), 18u);
    // A null is read back as an empty text, otherwise the two values would differ after the round
    // trip.
    EXPECT_EQ(json.get<LocationVo>(), location);
    EXPECT_THROW((void)nlohmann::json::parse(R"({"geoplugin_status": "200"})").get<LocationVo>(), nlohmann::json::type_error);
    EXPECT_THROW((void)nlohmann::json::parse("[1]").get<LocationVo>(), nlohmann::json::type_error);
}

TEST(LocationVo, EqualValuesHashEquallyAndTextListsEveryField) {
    LocationVo a = SampleLocation();
    LocationVo b = SampleLocation();
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    std::unordered_set<LocationVo> set{a};
    EXPECT_TRUE(set.contains(b));
    // One second is enough to make the values unequal. The hashes are not compared here, since
    // unequal values may share one.
    b.TimestampSec += 1;
    EXPECT_NE(a, b);
    // Only Status set: the fold is 1 after it, then each of the 16 empty fields multiplies by 397.
    LocationVo onlyStatus;
    onlyStatus.Status = 1;
    // Unsigned arithmetic wraps by definition, while the same product in a signed int would
    // overflow, so the expected hash is built and compared as uint32_t.
    std::uint32_t expected = 1;
    for (int i = 0; i < 16; ++i) expected *= 397u;
    EXPECT_EQ(static_cast<std::uint32_t>(onlyStatus.GetHashCode()), expected);
    const std::string text = a.ToString();
    // Finding the text at position 0 when searching backwards from 0 makes this a prefix test.
    EXPECT_EQ(text.rfind("Ip: 203.0.113.9, Status: 200, City: Springfield, Region: , ", 0), 0u);
    EXPECT_NE(text.find(", TimestampSec: 1600000000"), std::string::npos);
}

// The preferences, client and clock belong to the fixture and are shared with each service made
// from it, so a stored record outlives a service, and a test can read the same clock that the
// service uses.
struct GeoLocationTest : ::testing::Test {
    TestSupport::LogRecorder log;
    std::shared_ptr<Utils::InMemoryPlayerPrefsManager> prefs = std::make_shared<Utils::InMemoryPlayerPrefsManager>();
    std::shared_ptr<FakeHttpClient> client = std::make_shared<FakeHttpClient>();
    std::shared_ptr<UtilsTest::FakeDateTimeService> clock = std::make_shared<UtilsTest::FakeDateTimeService>();
    std::vector<LocationVo> received;

    Utils::GeoLocationService Service(std::string endpoint = "http://127.0.0.1/json") {
        return Utils::GeoLocationService(prefs, std::make_shared<Utils::WebRequester<LocationVo>>(client), clock,
                                         {24, std::move(endpoint)});
    }
    void Retrieve(Utils::GeoLocationService& service) {
        service.RetrieveLocation([this](const LocationVo& location) { received.push_back(location); });
    }
    // Writes a record as JSON text under the key the service reads, which lets a test choose the
    // record's age without a fetch.
    void Store(std::int64_t stamp) {
        LocationVo location = SampleLocation();
        location.TimestampSec = stamp;
        prefs->SetValue("GeoLoc", nlohmann::json(location).dump());
    }
};

TEST_F(GeoLocationTest, FetchStampsStoresAndCallsBack) {
    auto service = Service();
    Retrieve(service);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].request.url, "http://127.0.0.1/json");
    client->Answer(200, R"({"geoplugin_request": "198.51.100.1", "geoplugin_city": "Paris", "extra": 1})");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].City, "Paris");
    // The answer has no stamp of its own; the time comes from the clock, and it is set before the
    // record is stored and handed to the callback.
    EXPECT_EQ(received[0].TimestampSec, clock->unixSeconds);
    const std::string text = prefs->GetValue<std::string>("GeoLoc");
    const auto stored = nlohmann::json::parse(text).get<LocationVo>();
    EXPECT_EQ(stored, received[0]);
    // The members in their declaration order, the system's own stamp last.
    std::vector<std::string> keys;
    // The ordered form keeps the members as they stand in the text, while the plain json type
    // would sort them by name and hide the written order.
    const auto written = nlohmann::ordered_json::parse(text);
    for (const auto& [key, value] : written.items()) keys.push_back(key);
    ASSERT_EQ(keys.size(), 18u);
    EXPECT_EQ(keys.front(), "geoplugin_request");
    EXPECT_EQ(keys[1], "geoplugin_status");
    EXPECT_EQ(keys[16], "geoplugin_timezone");
    EXPECT_EQ(keys.back(), "ts");
}

TEST_F(GeoLocationTest, StoredRecordIsUsedWhileWithinTheInterval) {
    struct Case {
        std::int64_t age;
        bool fetches;
    };
    // The service's interval of 24 hours is 86'400 seconds. A record of exactly that age is still
    // used, and one second more causes a fetch. A negative age is a stamp in the future, which
    // also counts as current.
    const Case cases[] = {{86'400, false}, {86'401, true}, {-1'000'000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        Store(clock->unixSeconds - c.age);
        // The sent list grows over all cases, so only the difference belongs to this one.
        const std::size_t before = client->sent.size();
        received.clear();
        auto service = Service();
        Retrieve(service);
        EXPECT_EQ(client->sent.size() - before, c.fetches ? 1u : 0u);
        // A fetch is left unanswered here, so its callback has not run, while a stored record is
        // delivered within the call itself.
        EXPECT_EQ(received.size(), c.fetches ? 0u : 1u);
    }
}

TEST_F(GeoLocationTest, StampFarInThePastDoesNotOverflow) {
    // Subtracting this stamp from any time since 1970 exceeds the 64-bit maximum. The record must
    // count as too old and be fetched again, not appear recent through a wrapped difference.
    Store(std::numeric_limits<std::int64_t>::min());
    auto service = Service();
    Retrieve(service);
    EXPECT_EQ(client->sent.size(), 1u);
}

TEST_F(GeoLocationTest, FailedOrEmptyAnswerIsLoggedAndLeavesTheRecord) {
    // An age of 100'000 seconds is past the 86'400 allowed, so the record is stale. The failures
    // leave its stamp alone, which is why each later Retrieve sends a request again.
    Store(clock->unixSeconds - 100'000);
    const std::string before = prefs->GetValue<std::string>("GeoLoc");
    auto service = Service();
    Retrieve(service);
    client->Answer(500, "");
    Retrieve(service);
    client->Answer(200, "");
    Retrieve(service);
    client->Answer(200, "not json");
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(prefs->GetValue<std::string>("GeoLoc"), before);
    EXPECT_TRUE(log.Contains(LogType::Error, "[GeoLocationService] Retrieve location: HTTP 500"));
    EXPECT_TRUE(log.Contains(LogType::Error, "[GeoLocationService] Retrieve location: the answer is empty"));
    // One error for each attempt: the HTTP status, the empty body and the text that is not JSON.
    EXPECT_EQ(log.OfType(LogType::Error).size(), 3u);
}

TEST_F(GeoLocationTest, UnreadableStoredRecordIsFetchedAgain) {
    prefs->SetValue("GeoLoc", "{broken");
    auto service = Service();
    Retrieve(service);
    EXPECT_EQ(client->sent.size(), 1u);
    // A broken record is not an error for the caller: it costs one warning and is then treated
    // like a missing one.
    EXPECT_EQ(log.OfType(LogType::Warning).size(), 1u);
}

TEST_F(GeoLocationTest, NoEndpointConfiguredSaysSoAndFetchesNothing) {
    // Nothing is stored in this test, so the service cannot answer from a record and has to turn
    // to the endpoint.
    auto service = Service("");
    Retrieve(service);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "[GeoLocationService] Retrieve location: no geolocation endpoint is configured"));
}

}  // namespace
