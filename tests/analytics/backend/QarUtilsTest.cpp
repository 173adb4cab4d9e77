/*
 * Covers the text work behind requests: checking the server URL, joining endpoints, escaping
 * values into path segments and reading an address answer, followed by JSON conversion and the
 * settings file. The URL rule is applied both when an endpoint is built and when settings are
 * loaded, but with different outcomes: building throws, while loading logs an error and falls back
 * to the defaults. The helper object gets its server, device, user and unique id through
 * callables, so no test needs a network.
 */
#include "analytics/backend/Converter.h"
#include "analytics/backend/QarClientSettings.h"
#include "analytics/backend/QarUtils.h"

#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <fstream>

#include <array>

namespace {

using namespace Analytics::Backend;

// The callables capture by value because they outlive this function's parameters. The defaults
// stand for a device "D" whose user and location are unknown.
QarUtils UtilsFor(std::string server, std::optional<std::string> device = "D", UserParams user = {}) {
    return QarUtils({[server] { return server; }, [device] { return device; }, [user] { return user; }, [] { return std::string("U"); }});
}

// A slash is added only where the server text lacks one, so both spellings must give identical
// endpoints.
TEST(QarUtils, EndpointsGetExactlyOneSlashBeforeTheirWord) {
    for (const char* server : {"https://a.test", "https://a.test/"}) {
        SCOPED_TRACE(server);
        QarUtils utils = UtilsFor(server);
        EXPECT_EQ(utils.GetSessionInputUrl(), "https://a.test/sessions");
        EXPECT_EQ(utils.GetEventInputUrl(), "https://a.test/events");
        EXPECT_EQ(utils.GetBalanceInputUrl(), "https://a.test/balances");
        EXPECT_EQ(utils.GetDeviceInputUrl(), "https://a.test/devices");
        EXPECT_EQ(utils.GetUserDetailsInputUrl(), "https://a.test/userprops");
        EXPECT_EQ(utils.GetThirdPartyInputUrl(), "https://a.test/thirdparty");
        EXPECT_EQ(utils.GetPurchaseInputUrl(), "https://a.test/purchases");
        // Ends in a question mark because query parameters follow, unlike the other routes, which
        // are extended by path segments.
        EXPECT_EQ(utils.GetRemoteConfigOutputUrl(), "https://a.test/o/sdk?");
        EXPECT_EQ(utils.GetCrushInputUrl(), "https://a.test/crashes") << "crash reports go to the server's route";
    }
    // An empty server is no obstacle here, as the URL is checked only when an endpoint is built.
    EXPECT_EQ(UtilsFor("").GetUniqueDeviceId(), "U");
}

TEST(QarUtils, EmptyOrUnsafeServerUrlsBuildNoEndpoint) {
    // In the fourth URL the loopback address is merely user information; the host is what follows
    // the "@". The last one has a scheme but no host.
    for (const char* server : {"", "http://a.test", "ftp://127.0.0.1/", "http://127.0.0.1@evil.test/", "https://"}) {
        SCOPED_TRACE(server);
        EXPECT_THROW((void)UtilsFor(server).GetEventInputUrl(), std::invalid_argument);
        EXPECT_THROW((void)UtilsFor(server).GetCrushInputUrl(), std::invalid_argument);
    }
}

// The scheme is compared without regard to case, and HTTPS may go to any host. Plain HTTP needs a
// loopback host: any address starting with 127, localhost or the IPv6 form. The host must match as
// a whole, so a longer name that merely begins with localhost is refused, as are private network
// addresses and text without a scheme.
TEST(QarUtils, PlainHttpOnlyOnLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : {Case{"https://backend.example/", true}, Case{"HTTPS://backend.example", true},
                          Case{"http://127.0.0.1:8085/", true}, Case{"http://127.1.2.3/", true}, Case{"http://localhost:99", true},
                          Case{"http://[::1]:8085/", true}, Case{"http://128.0.0.1/", false}, Case{"http://localhost.evil.test/", false},
                          Case{"http://10.0.0.2/", false}, Case{"127.0.0.1:8085", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsAllowedServerUrl(c.url), c.allowed);
    }
}

// The receiver tells these values apart by position, so an unknown user or location is held by "-"
// instead of being left out.
TEST(QarUtils, BaseParamsAreDeviceUserAndLocationInOrder) {
    const QarParams none = UtilsFor("https://a.test").GetBaseParams();
    ASSERT_EQ(none.size(), 3u);
    EXPECT_EQ(none[0], (std::pair<std::string, std::optional<std::string>>{"device_id", "D"}));
    EXPECT_EQ(none[1].second, "-");
    EXPECT_EQ(none[2].second, "-");
    EXPECT_EQ(BuildPathParams(none), "/D/-/-");
    // User 0 is known and is written as 0; only an absent value becomes "-".
    EXPECT_EQ(BuildPathParams(UtilsFor("https://a.test", "D", {0, 12}).GetBaseParams()), "/D/0/12");
    // An absent device leaves an empty segment, not a dash, hence the double slash.
    EXPECT_EQ(BuildPathParams(UtilsFor("https://a.test", std::nullopt).GetBaseParams()), "//-/-");
    EXPECT_EQ(UtilsFor("https://a.test").GetAppKeyAndDeviceIdParams(), (QarParams{{"device_id", "D"}}));
}

// Letters, digits and - . _ ~ pass unchanged; other bytes become a percent sign and two hex
// digits. A two-byte UTF-8 letter therefore gives two escapes, and a space gives %20, not a plus.
// A percent sign is escaped too, so text that already looks escaped arrives literally and is not
// decoded into a slash.
TEST(QarUtils, PathSegmentsAreEscapedSoValuesCannotReshapeTheUrl) {
    struct Case {
        const char* value;
        const char* escaped;
    };
    for (const Case& c : {Case{"abc-DEF_1.2~", "abc-DEF_1.2~"}, Case{"a/b", "a%2Fb"}, Case{"x?y=1#z", "x%3Fy%3D1%23z"},
                          Case{"../..", "..%2F.."}, Case{"a b+c", "a%20b%2Bc"}, Case{"é", "%C3%A9"}, Case{"%2F", "%252F"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(EscapePathSegment(c.value), c.escaped);
    }
    // Only slashes inside a value are escaped; those that separate the segments remain.
    EXPECT_EQ(BuildPathParams(UtilsFor("https://a.test", "dev/ice?").GetBaseParams()), "/dev%2Fice%3F/-/-");
}

// Surrounding white space is trimmed, then the whole rest must be one IPv4 or IPv6 address.
// Anything else gives the "-" that also marks an unknown parameter, so an error page or a path
// never gets into a URL.
TEST(QarUtils, PublicAddressMustBeAnIpAddress) {
    struct Case {
        const char* answer;
        const char* address;
    };
    for (const Case& c : {Case{"203.0.113.7", "203.0.113.7"}, Case{" 203.0.113.7\r\n", "203.0.113.7"}, Case{"2001:db8::1\n", "2001:db8::1"},
                          Case{"", "-"}, Case{"   ", "-"}, Case{"203.0.113.7/../x", "-"}, Case{"<html>", "-"}, Case{"1.2.3", "-"},
                          Case{"203.0.113.7 203.0.113.8", "-"}}) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(ParsePublicAddress(c.answer), c.address);
    }
}

TEST(QarUtils, TextChecks) {
    QarUtils utils = UtilsFor("https://a.test");
    EXPECT_TRUE(utils.IsNullEmptyOrWhitespace(std::nullopt));
    EXPECT_TRUE(utils.IsNullEmptyOrWhitespace(" \t "));
    EXPECT_FALSE(utils.IsNullEmptyOrWhitespace("a"));
    struct Case {
        std::optional<std::string> url;
        bool valid;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{"", true}, Case{"pic.jpg?size=2", true}, Case{"a.png", true}, Case{"a.gif", true},
                          Case{"a.jpeg", true}, Case{"a.bmp", false}, Case{"a.JPG", false}, Case{"???", true}}) {
        SCOPED_TRACE(c.url.value_or("(absent)"));
        EXPECT_EQ(utils.IsPictureValid(c.url), c.valid);
    }
    // Starts with a zero byte to show that each byte gives two digits, leading zeros included.
    const std::array<unsigned char, 3> bytes{0x00, 0xab, 0x7f};
    EXPECT_EQ(utils.GetStringFromBytes(bytes), "00ab7f");
    EXPECT_EQ(utils.GetStringFromBytes(bytes), "00ab7f") << "each call starts afresh";
}

TEST(Converter, JsonToDictionaryKeepsNestedNodes) {
    const Json map = Converter::ConvertJsonToDictionary(R"({"b":{"c":[1,2]},"a":1})");
    // The first key is the one written first in the text, so the order of members is kept; a
    // sorted map would begin with "a".
    EXPECT_EQ(map.begin().key(), "b");
    EXPECT_EQ(map["b"]["c"][1], 2);
    // Valid JSON of the wrong kind and broken JSON throw different exception types, so callers
    // that handle both must catch both.
    EXPECT_THROW((void)Converter::ConvertJsonToDictionary("[1]"), std::invalid_argument);
    EXPECT_THROW((void)Converter::ConvertJsonToDictionary("{"), Json::exception);
}

// Entries after the first are ignored, so "w" does not appear. No entries, or a first entry
// without pairs, gives no value at all instead of an empty object. Reading is not supported and
// throws.
TEST(CustomJsonConverter, WritesTheFirstEntrysPairsAsOneObject) {
    EXPECT_EQ(CustomJsonConverter::WriteJson({{"a", {{"x", 1}, {"y", "z"}}}, {"b", {{"w", 2}}}})->dump(), R"({"x":1,"y":"z"})");
    EXPECT_FALSE(CustomJsonConverter::WriteJson({}));
    EXPECT_FALSE(CustomJsonConverter::WriteJson({{"a", {}}}));
    EXPECT_THROW(CustomJsonConverter::ReadJson(Json::object()), std::logic_error);
}

TEST(QarClientSettings, ReadsItsFileAndFallsBackToTheDefaults) {
    TestSupport::TempDir folder;
    // Created before the first load so that it hears the errors logged further down.
    TestSupport::LogRecorder log;
    const auto file = folder.path() / "qar.json";
    // A file that does not exist is no failure for the caller: it gets a complete set of defaults.
    const QarClientSettings defaults = QarClientSettings::Load(folder.path() / "missing.json");
    EXPECT_EQ(defaults.TotalTimeout, std::chrono::milliseconds(30'000));
    EXPECT_FALSE(defaults.LogIdentifiers);
    EXPECT_TRUE(defaults.Auth.ServerUrl.empty());

    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(file) << R"({"server_url":"https://backend.example/","connect_timeout_ms":200,"total_timeout_ms":500,)"
                           R"("public_address_url":"https://ip.example/","log_identifiers":true})";
    const QarClientSettings read = QarClientSettings::Load(file);
    EXPECT_EQ(read.Auth.ServerUrl, "https://backend.example/");
    EXPECT_EQ(read.ConnectTimeout, std::chrono::milliseconds(200));
    EXPECT_EQ(read.TotalTimeout, std::chrono::milliseconds(500));
    EXPECT_EQ(read.PublicAddressUrl, "https://ip.example/");
    EXPECT_TRUE(read.LogIdentifiers);

    // One bad member rejects the whole file: not an object, plain HTTP to a remote host, a timeout
    // of zero, or text where a boolean belongs.
    for (const char* bad : {"[]", R"({"server_url":"http://backend.example/"})", R"({"total_timeout_ms":0})", R"({"log_identifiers":"yes"})"}) {
        SCOPED_TRACE(bad);
        // Opening the stream truncates the file, so nothing of the previous case remains.
        std::ofstream(file) << bad;
        const QarClientSettings fallback = QarClientSettings::Load(file);
        EXPECT_TRUE(fallback.Auth.ServerUrl.empty());
        EXPECT_EQ(fallback.TotalTimeout, std::chrono::milliseconds(30'000));
    }
    EXPECT_TRUE(log.Contains(Engine::Core::LogType::Error, "[QarClientSettings] Can't read the settings"));
}

}  // namespace
