/*
 * Fixes the JSON text of the models by comparing it with exact strings, so member names, order,
 * number form and the leaving out of absent members cannot drift unnoticed. The readers and
 * parsers are then given good and bad input, where bad input must throw instead of giving a
 * half-filled value. Time tests depend on the process-wide time zone, which a guard swaps and
 * restores. Platform facts come from a fixture or from the Linux implementation, and no test here
 * starts a server.
 */
#include "analytics/backend/Constants.h"
#include "analytics/backend/QarModels.h"
#include "analytics/backend/QarRequestModel.h"
#include "analytics/backend/QarResponse.h"
#include "analytics/backend/QarTime.h"
#include "analytics/backend/UserParams.h"
#include "tests/analytics/backend/BackendFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using namespace Analytics::Backend;
using namespace std::chrono_literals;

// Sets the process's zone for one test and puts the old one back.
class ZoneGuard {
public:
    // Copies the old value before setenv, since that call may invalidate the pointer from getenv.
    // The C library rereads TZ on tzset.
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    // A variable that was not set is removed again instead of being set to empty text, because an
    // empty TZ selects UTC and not the system's own zone.
    ~ZoneGuard() {
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

// No count is passed, yet "count":1 is written, while the absent sum and duration leave no member
// at all.
TEST(QarEventModel, ViewEventIsWrittenWithShortKeysInOrderAndWithoutAbsentMembers) {
    QarEventModel event(QarEventModel::ViewEvent,
                        Json{{"name", "main"}, {"segment", "android"}, {"exit", 0}, {"visit", 1}, {"start", 0}, {"bounce", 0}},
                        std::nullopt, std::nullopt, std::nullopt, "1.0", "Android");
    // Replaces the values taken at construction so that the text is the same on each run. Three
    // hours are 10,800,000 ms; the zone is a floating-point number and so is written with ".0",
    // while the timestamp is an integer.
    event.Timestamp = 1'700'000'000'123;
    event.Timezone = 10'800'000;
    EXPECT_EQ(Json(event).dump(),
              R"({"key":"[CLY]_view","count":1,"seg":{"name":"main","segment":"android","exit":0,"visit":1,"start":0,"bounce":0},)"
              R"("ts":1700000000123,"tz":10800000.0,"appv":"1.0","rp":"Android"})");
}

TEST(QarEventModel, CountSumDurationAndSegmentationFollowTheConstructor) {
    Json map{{"a", 1}};
    const QarEventModel counted("tap", map, 5, 2.5, 1.25, "1.0", "Android");
    // Changed after construction but before writing, so an event that only referred to the
    // caller's map would write 2.
    map["a"] = 2;
    const Json written = counted;
    EXPECT_EQ(written["count"], 5);
    EXPECT_EQ(written["sum"], 2.5);
    EXPECT_EQ(written["dur"], 1.25);
    EXPECT_EQ(written["seg"]["a"], 1) << "the event holds a copy of the caller's map";

    const Json bare = QarEventModel("tap", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "1.0", "Android");
    EXPECT_EQ(bare["count"], 1);
    EXPECT_FALSE(bare.contains("sum"));
    EXPECT_FALSE(bare.contains("dur"));
    EXPECT_FALSE(bare.contains("seg"));
    // The bound tells milliseconds from seconds: a present-day time in seconds has only ten digits
    // and would fail.
    EXPECT_GT(bare["ts"].get<std::int64_t>(), 1'700'000'000'000);
}

// Copying an event copies its shared pointer, so both events refer to one segmentation object.
// Equality compares that pointer and not the entries, which means an event read back from JSON
// does not equal its source if it has segmentation.
TEST(QarEventModel, EqualityNeedsTheSameTimeAndTheSameSegmentationObject) {
    QarEventModel a("tap", Json{{"x", 1}}, 1, std::nullopt, std::nullopt, "1.0", "Android");
    QarEventModel b = a;
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    b.Segmentation = std::make_shared<SegmentModel>(Json{{"x", 1}});
    EXPECT_FALSE(a.Equals(b)) << "same entries in another map";
    // Shares the segmentation object again, so the timestamp is the only difference left for the
    // next check.
    b = a;
    b.Timestamp += 1;
    EXPECT_FALSE(a.Equals(b));
    EXPECT_EQ(a.Segmentation->ToString(), "x=1");
}

TEST(QarEventModel, ReadsBackWhatItWrites) {
    QarEventModel event("tap", Json{{"name", "main"}}, 3, 1.5, std::nullopt, "2.1", "Android");
    const QarEventModel read = ReadEventModel(Json(event));
    // Compared as JSON because Equals would refuse the newly built segmentation object.
    EXPECT_EQ(Json(read), Json(event));
    EXPECT_THROW((void)ReadEventModel(Json{{"count", 1}}), Json::exception) << "an event needs a key";
    // A segmentation that is present must be an object; a number is refused and not treated as
    // absent.
    EXPECT_THROW((void)ReadEventModel(Json{{"key", "k"}, {"seg", 3}}), Json::exception);
}

// One set of facts feeds both models, but "_device" differs: session metrics carry the model,
// crash details the name of the device.
TEST(WireModels, SessionMetricsAndCrashDetailsCarryThePlatformFacts) {
    BackendTest::FixedPlatformInfo platform;
    const auto facts = platform.Facts();
    QarSessionModel session{"android-id", 1'700'000'000'000, QarMetricModel::FromPlatform(facts), "Android"};
    EXPECT_EQ(Json(session).dump(),
              R"({"aid":"android-id","ts":1700000000000,"metrics":{"_os":"android","_os_version":"Android OS 13 / API-33",)"
              R"("_device":"Pixel 7","_resolution":"1080 x 2400 @ 90Hz","_app_version":"1.0","_density":"420","_locale":"English"},)"
              R"("rp":"Android"})");
    // Only the timestamp is required. The absent id, metrics and platform are left out and not
    // written as null.
    EXPECT_EQ(Json(QarSessionModel{std::nullopt, 5, std::nullopt, std::nullopt}).dump(), R"({"ts":5})");

    QarExceptionDetailModel crash = QarExceptionDetailModel::FromPlatform(facts);
    crash.Name = "boom";
    crash.Nonfatal = false;
    // Memory, battery and online state travel as text, "True" with a capital included, while
    // "_nonfatal" is a real JSON boolean. Swapping the two forms would change what the receiver
    // reads.
    EXPECT_EQ(Json(crash).dump(),
              R"({"_os":"android","_os_version":"Android OS 13 / API-33","_device":"Kim's phone","_resolution":"1080 x 2400 @ 90Hz",)"
              R"("_app_version":"1.0","_cpu":"ARM64 FP ASIMD AES","_opengl":"OpenGL ES 3.2","_ram_total":"7812","_bat":"0.8",)"
              R"("_orientation":"Portrait","_online":"True","_name":"boom","_nonfatal":false})");
}

TEST(WireModels, PurchasesAndUserPropertyUpdates) {
    QarPurchaseModel purchase;
    purchase.ProductId = "coins";
    purchase.Price = 0.99;
    purchase.Quantity = 2;
    purchase.IsSubscription = false;
    // False is a value and is written; only members that were never set are left out.
    EXPECT_EQ(Json(purchase).dump(), R"({"pid":"coins","pr":0.99,"q":2,"sub":false})");
    // The text form is empty even with members set, which is why the wrapper's purchase line ends
    // right after its colon.
    EXPECT_EQ(purchase.ToString(), "");

    UserPropertyUpdate update{"level", {UserPropertyUpdate::Operator::Max, 10}};
    // The operator goes out as its number, so reordering the enumeration would change the meaning
    // of updates: Max must stay 4.
    EXPECT_EQ(Json(update).dump(), R"({"key":"level","upd":{"op":4,"v":10}})");
}

// POSIX zone strings count westward, so "MSK-3" lies three hours ahead of UTC and "EST5EDT" five
// behind. The northern and southern daylight saving seasons together cover the whole year, so on
// any date at least one case would reveal an offset that includes the extra hour. For -5 hours the
// result is -18,000,000 ms.
TEST(QarTime, StandardOffsetLeavesDaylightSavingOut) {
    struct Case {
        const char* zone;
        double hours;
    };
    for (const Case& c : {Case{"UTC0", 0}, Case{"MSK-3", 3}, Case{"EST5EDT,M3.2.0,M11.1.0", -5}, Case{"AEST-10AEDT,M10.1.0,M4.1.0/3", 10}}) {
        SCOPED_TRACE(c.zone);
        // Lives for one pass of the loop, so each zone is undone before the next is set.
        ZoneGuard zone(c.zone);
        EXPECT_EQ(StandardTimezoneOffsetMilliseconds(), c.hours * 3'600'000.0);
    }
}

// Fractions may have any length, but digits beyond the ninth are dropped: .123456789123 gives
// 123,456,789 ns. An offset is subtracted to reach UTC, so 20:38:05.25 at +03:00 is 17:38:05.25.
TEST(QarTime, Iso8601ReadsAnyFractionAndZone) {
    const auto base = std::chrono::sys_days(std::chrono::year(2026) / 12 / 27) + 17h + 38min + 5s;
    struct Case {
        const char* text;
        std::chrono::system_clock::time_point expected;
    };
    const Case cases[] = {
        {"2026-12-27T17:38:05Z", base},
        {"2026-12-27T17:38:05.5Z", base + 500ms},
        {"2026-12-27T17:38:05.1234567Z", base + 123456700ns},
        {"2026-12-27T17:38:05.123456789123Z", base + 123456789ns},
        {"2026-12-27T20:38:05.25+03:00", base + 250ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseIso8601(c.text), c.expected);
    }
    // Writing uses seven fraction digits, that is steps of 100 ns, so this value survives the trip
    // unchanged.
    EXPECT_EQ(FormatIso8601Utc(base + 123456700ns), "2026-12-27T17:38:05.1234567Z");
    // Covers empty text, a date alone, month 13, a missing zone, a point without digits, trailing
    // text and a day that February does not have.
    for (const char* bad : {"", "2026-12-27", "2026-13-27T17:38:05Z", "2026-12-27T17:38:05", "2026-12-27T17:38:05.Z",
                            "2026-12-27T17:38:05Zjunk", "2026-02-30T00:00:00Z"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((void)ParseIso8601(bad), std::invalid_argument);
    }
}

TEST(QarRequestModel, StoredFormReadsBackAndNamesItsMembers) {
    const auto when = std::chrono::sys_days(std::chrono::year(2026) / 1 / 2) + 3h + 4min + 5s + 600ms;
    QarRequestModel post(RequestType::Post, "https://example.test/events", R"([{"key":"a"}])", when);
    const Json stored = Json::parse(post.ToJson());
    // The body is itself JSON held as a string, hence the escaped quotes. The type is stored as a
    // number, the time with seven fraction digits, and the id is 0 because nothing has assigned
    // one.
    EXPECT_EQ(stored.dump(), R"({"RequestType":1,"RequestUrl":"https://example.test/events","RequestData":"[{\"key\":\"a\"}]",)"
                             R"("RequestDateTime":"2026-01-02T03:04:05.6000000Z","Id":0})");
    const QarRequestModel read = QarRequestModel::FromJson(post.ToJson());
    EXPECT_EQ(read.RequestType, RequestType::Post);
    EXPECT_EQ(read.RequestUrl, post.RequestUrl);
    EXPECT_EQ(read.RequestData, post.RequestData);
    EXPECT_EQ(read.RequestDateTime, when);

    const QarRequestModel get(RequestType::Get, "https://example.test/o/sdk?", std::nullopt, when);
    // A request without a body has no such member in its stored form, so reading can tell it from
    // an empty body.
    EXPECT_FALSE(Json::parse(get.ToJson()).contains("RequestData"));

    // Accepts any exception type, since these inputs fail at different stages: broken JSON, a
    // value that is no object, an unknown request type, a missing URL or an unreadable date.
    for (const char* bad : {"", "[]", "null", R"({"RequestType":7,"RequestUrl":"u","RequestDateTime":"2026-01-02T03:04:05Z"})",
                            R"({"RequestType":1,"RequestDateTime":"2026-01-02T03:04:05Z"})",
                            R"({"RequestType":1,"RequestUrl":"u","RequestDateTime":"yesterday"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_ANY_THROW((void)QarRequestModel::FromJson(bad));
    }
}

// Absent optionals print as nothing between the label and the comma, and booleans print with a
// capital letter.
TEST(QarResponse, TextFormAndSuccess) {
    QarResponse ok{200, std::nullopt, "{}", false};
    EXPECT_TRUE(ok.IsSuccess());
    EXPECT_EQ(ok.ToString(), "StatusCode: 200, ErrorMessage: , Data: {}, IsNetworkError: False, IsSuccess: True");
    QarResponse failed{0, "Network error", std::nullopt, true};
    EXPECT_FALSE(failed.IsSuccess());
    EXPECT_EQ(failed.ToString(), "StatusCode: 0, ErrorMessage: Network error, Data: , IsNetworkError: True, IsSuccess: False");
}

TEST(UserParams, SessionBeginAnswer) {
    // Zero is a real id and stays apart from an absent one.
    EXPECT_EQ(ParseUserParams(R"({"user_uid":7,"location_uid":0})"), (UserParams{7, 0}));
    EXPECT_EQ(ParseUserParams(R"({"user_uid":7})"), (UserParams{7, std::nullopt}));
    // A null counts as absent and unknown members are ignored, so the result equals a default
    // value.
    EXPECT_EQ(ParseUserParams(R"({"user_uid":null,"extra":"x"})"), (UserParams{}));
    // Ids must be whole numbers: text and fractions are refused. Broken JSON must also surface as
    // invalid_argument, so the JSON library's own exception may not escape.
    for (const char* bad : {"", "[]", "7", R"({"user_uid":"7"})", R"({"user_uid":1.5})", "{"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((void)ParseUserParams(bad), std::invalid_argument);
    }
}

// The iPhone name maps to a word of its own; the other two names are just put in lower case.
TEST(Constants, EnginePlatformIsTheLowerCaseName) {
    EXPECT_EQ(Constants::EnginePlatform("Android"), "android");
    EXPECT_EQ(Constants::EnginePlatform("IPhonePlayer"), "ios");
    EXPECT_EQ(Constants::EnginePlatform("LinuxPlayer"), "linuxplayer");
}

TEST(LinuxPlatformInfo, AnswersEveryFactAndNeverFails) {
    LinuxPlatformInfo linux("1.2", "English");
    const PlatformFacts facts = linux.Facts();
    EXPECT_EQ(facts.PlatformName, "LinuxPlayer");
    EXPECT_EQ(facts.AppVersion, "1.2");
    // Without screen facts the resolution becomes a word and not an empty text, in keeping with
    // the rule that the text facts below are never empty.
    EXPECT_EQ(facts.Resolution, "Unknown") << "no window is known";
    for (const std::string* text : {&facts.OperatingSystem, &facts.DeviceModel, &facts.DeviceName, &facts.ProcessorType,
                                    &facts.GraphicsDeviceVersion, &facts.SystemMemoryMegabytes, &facts.BatteryLevel, &facts.Orientation})
        EXPECT_FALSE(text->empty());
    LinuxPlatformInfo windowed("1.2", "English", ScreenFacts{1280, 720, 60, 96});
    EXPECT_EQ(windowed.Facts().Resolution, "1280 x 720 @ 60Hz");
    LinuxAndroidBridge bridge;
    // There are no Android settings to read on Linux, so the bridge answers with nothing instead
    // of throwing.
    EXPECT_EQ(bridge.GetSecureSetting("android_id"), std::nullopt);
}

}  // namespace
