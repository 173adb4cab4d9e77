/*
 * Runs the analytics backend server on the loopback address and checks both what it answers and
 * what it keeps. The fixture starts a server with its database in a temporary folder and points an
 * HTTP client at the port that Start returned. Tests send requests through Send, then read the
 * stored ones back through Arrivals, by route name or all together. The fixture is built anew for
 * each test, so arrival counts start at zero. The last two tests need no server: they load
 * settings from a file and call the router directly.
 */
#include "analytics/backend/server/AnalyticsBackendServer.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

namespace {

using namespace Analytics::Backend::Server;

class BackendServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        BackendServerSettings settings;
        // Port 0 lets the system pick a free port, so parallel runs do not collide; the client
        // must use the number Start returns, not this one.
        settings.Port = 0;
        settings.Database = folder_.path() / "arrivals.db";
        settings.RemoteConfig = {{"ads", true}};
        server_ = std::make_unique<AnalyticsBackendServer>(settings);
        port_ = server_->Start();
        http_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    }

    // A method other than GET or PUT goes out as POST. The default body is the JSON text null,
    // which parses, so a route that insists on JSON still accepts a call made without a body. GET
    // ignores the argument.
    httplib::Result Send(const std::string& method, const std::string& target, const std::string& body = "null") {
        if (method == "GET") return http_->Get(target.c_str());
        if (method == "PUT") return http_->Put(target.c_str(), body, "application/json");
        return http_->Post(target.c_str(), body, "application/json");
    }

    // Declared before the server because members are destroyed in reverse order: the folder is
    // removed only after the server that keeps its database there is gone.
    TestSupport::TempDir folder_;
    std::unique_ptr<AnalyticsBackendServer> server_;
    std::unique_ptr<httplib::Client> http_;
    int port_ = 0;
};

TEST_F(BackendServerTest, EveryRouteOfTheProtocolIsServedAndStored) {
    // The route is the name an arrival is filed under, and the argument is what the target carries
    // besides the ids: "/purchases/count/coins/D/1/2" gives "purchases/count" and "coins", while
    // "/o/sdk?device_id=D" gives its query string.
    struct Case {
        const char* method;
        const char* target;
        const char* route;
        const char* argument;
    };
    // No route may appear twice here, since the loop expects exactly one arrival per route.
    // "purchases" and "purchases/count" are both listed, which shows that the filter compares
    // whole names and not prefixes.
    const Case cases[] = {
        {"POST", "/sessions/begin/203.0.113.7/D/-/-", "sessions/begin", "203.0.113.7"},
        {"POST", "/sessions/end/D/1/2", "sessions/end", ""},
        {"POST", "/sessions/extend/D/1/2", "sessions/extend", ""},
        {"POST", "/events/D/1/2", "events", ""},
        {"PUT", "/userprops/D/1/2", "userprops", ""},
        {"GET", "/o/sdk?device_id=D", "o/sdk", "device_id=D"},
        {"POST", "/purchases/D/1/2", "purchases", ""},
        {"GET", "/purchases/count/coins/D/1/2", "purchases/count", "coins"},
        {"POST", "/balances/D/1/2", "balances", ""},
        {"POST", "/thirdparty/appmetrica/deviceid/abc/D/1/2", "thirdparty/appmetrica/deviceid", "abc"},
        {"POST", "/crashes/D/1/2", "crashes", ""},
        {"GET", "/ip", "ip", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const auto result = Send(c.method, c.target);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        const auto arrivals = server_->Arrivals(c.route);
        ASSERT_EQ(arrivals.size(), 1u);
        EXPECT_EQ(arrivals[0].Target, c.target);
        EXPECT_EQ(arrivals[0].Argument, c.argument);
    }
    // The unfiltered list has one entry per case, so no request was also filed under a second
    // route.
    EXPECT_EQ(server_->Arrivals().size(), std::size(cases));
}

TEST_F(BackendServerTest, AnswersThatTheClientReads) {
    const auto begin = Send("POST", "/sessions/begin/-/D1/-/-", R"({"aid":"a","ts":1})");
    ASSERT_TRUE(begin);
    const auto first = nlohmann::json::parse(begin->body);
    EXPECT_TRUE(first["user_uid"].is_number_integer());
    EXPECT_TRUE(first["location_uid"].is_number_integer());
    // This begin sends null instead of an object and still gets the same two ids, so they do not
    // depend on the body.
    const auto again = nlohmann::json::parse(Send("POST", "/sessions/begin/-/D1/-/-")->body);
    EXPECT_EQ(again, first) << "one user per device, one location per address";
    const auto other = nlohmann::json::parse(Send("POST", "/sessions/begin/-/D2/-/-")->body);
    EXPECT_NE(other["user_uid"], first["user_uid"]);

    EXPECT_EQ(Send("GET", "/o/sdk?device_id=D")->body, R"({"ads":true})");
    EXPECT_EQ(Send("GET", "/purchases/count/coins/D/-/-")->body, "0");
    // Two purchases of coins and one of gems: the count must come out as 2, which shows both that
    // it is taken per product and that identical requests are not merged.
    Send("POST", "/purchases/D/-/-", R"({"pid":"coins","pr":1.0})");
    Send("POST", "/purchases/D/-/-", R"({"pid":"coins","pr":1.0})");
    Send("POST", "/purchases/D/-/-", R"({"pid":"gems"})");
    EXPECT_EQ(Send("GET", "/purchases/count/coins/D/-/-")->body, "2") << "a request that arrives twice is kept twice";
    EXPECT_EQ(Send("GET", "/ip")->body, "127.0.0.1");
}

TEST_F(BackendServerTest, RawSegmentsRouteAsSentAndAreDecodedOneByOne) {
    // The path has to be split before it is decoded. Decoded first, "dev%2Fice%3F" would become
    // "dev/ice?", whose slash would add a segment and whose question mark would start a query.
    const auto result = Send("POST", "/events/dev%2Fice%3F/-/-", "[]");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    const auto arrivals = server_->Arrivals("events");
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].DeviceId, "dev/ice?");
    EXPECT_EQ(arrivals[0].UserUid, "-");

    // An empty route name is refused, while an empty device segment still holds its place, so the
    // segment count stays right.
    EXPECT_EQ(Send("POST", "//-/-", "[]")->status, 404);
    const auto emptyDevice = Send("POST", "/events//-/-", "[]");
    EXPECT_EQ(emptyDevice->status, 200) << "an absent device id is an empty segment";
}

TEST_F(BackendServerTest, RefusesUnknownRoutesWrongShapesAndBodiesThatAreNotJson) {
    // In order: an unknown route, one segment too few, one too many, a begin without its address
    // segment, and a percent escape cut off after one digit.
    for (const char* target : {"/nothing/D/-/-", "/events/D/-", "/events/D/-/-/extra", "/sessions/begin/D/-/-", "/events/D%2/-/-"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(Send("POST", target, "[]")->status, 404);
    }
    EXPECT_EQ(Send("GET", "/events/D/-/-")->status, 404) << "events are posted";
    EXPECT_EQ(Send("POST", "/events/D/-/-", "{not json")->status, 400);
    // Refused requests leave no arrival, whether the answer was 404 or 400.
    EXPECT_TRUE(server_->Arrivals().empty());
}

TEST_F(BackendServerTest, ScriptedAnswersReplaceTheRouteAnswerButTheArrivalIsKept) {
    // The script gives status, body and content type, and stays in force for the route until
    // ClearScripts.
    server_->Script("events", {503, "busy", "text/plain"});
    const auto result = Send("POST", "/events/D/-/-", "[]");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 503);
    EXPECT_EQ(result->body, "busy");
    EXPECT_EQ(server_->Arrivals("events").size(), 1u);
    server_->ClearScripts();
    EXPECT_EQ(Send("POST", "/events/D/-/-", "[]")->status, 200);
}

TEST_F(BackendServerTest, ArrivalsOutliveTheServer) {
    Send("POST", "/events/D/-/-", "[1]");
    // The first server is stopped before a second one opens the same database file.
    server_->Stop();
    BackendServerSettings settings;
    settings.Port = 0;
    settings.Database = folder_.path() / "arrivals.db";
    AnalyticsBackendServer again(settings);
    again.Start();
    EXPECT_EQ(again.Arrivals("events").size(), 1u);
}

TEST(BackendServerSettings, ReadsItsFileAndRefusesABadOne) {
    TestSupport::TempDir folder;
    const auto file = folder.path() / "server.json";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(file) << R"({"host":"127.0.0.1","port":9099,"database":"db/arrivals.db","remote_config":{"a":1}})";
    const BackendServerSettings settings = BackendServerSettings::Load(file);
    EXPECT_EQ(settings.Port, 9099);
    // A relative database path is resolved against the folder of the settings file, not the
    // working directory.
    EXPECT_EQ(settings.Database, folder.path() / "db/arrivals.db");
    EXPECT_EQ(settings.RemoteConfig, (nlohmann::json{{"a", 1}}));
    // In order: not an object, a port that is text, a port above 65535, a remote configuration
    // that is not an object, and JSON that breaks off. Opening the stream truncates the file, so
    // each text fully replaces the last.
    for (const char* bad : {"[]", R"({"port":"x"})", R"({"port":70000})", R"({"remote_config":[]})", "{"}) {
        SCOPED_TRACE(bad);
        std::ofstream(file) << bad;
        EXPECT_THROW((void)BackendServerSettings::Load(file), std::runtime_error);
    }
    EXPECT_THROW((void)BackendServerSettings::Load(folder.path() / "missing.json"), std::runtime_error);
}

TEST(RouteTarget, NeverThrowsOnOutsideInput) {
    // Only the absence of an exception is checked here, as some of these targets may well name a
    // route.
    for (const char* target : {"", "?", "/", "%", "/events/%", "/events/%zz/-/-", "/o/sdk", "/ip?x", "no-slash"}) {
        SCOPED_TRACE(target);
        EXPECT_NO_THROW((void)RouteTarget("POST", target));
    }
    EXPECT_TRUE(RouteTarget("GET", "/o/sdk"));
    EXPECT_FALSE(RouteTarget("GET", "/o/sdk/D/-/-")) << "the configuration request carries no path parameters";
}

}  // namespace
