/*
 * Calls the wrapper services one after another and compares the log with an exact list, so both
 * the text of the lines and their order are fixed. Calls missing from the list must stay silent.
 * What the services keep is then checked separately: a logged call need not change what can be
 * read back, and a silent one may.
 */
#include "analytics/backend/QarAnalyticsWrapper.h"

#include "tests/support/EngineHarness.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

namespace {

using namespace Analytics::Backend;
using Engine::Core::LogType;

// Keeps logging order and takes only plain Log messages, so an error is left out even if its text
// contains the marker.
std::vector<std::string> Lines(TestSupport::EngineHarness& harness) {
    std::vector<std::string> lines;
    for (const auto& message : harness.log().OfType(LogType::Log))
        if (message.message.find("Wrapper]") != std::string::npos) lines.push_back(message.message);
    return lines;
}

TEST(QarAnalyticsWrapper, OperationsOnlyWriteTheirLines) {
    TestSupport::EngineHarness harness;
    auto& twin = harness.engine().CreateObject("QarAnalytics").AddComponent<QarAnalyticsWrapper>();
    harness.StepFrames(1);
    twin.ReportAll();
    // Shows that the recorder hears errors. The last check wants exactly one, so any error raised
    // by the wrapper would make it two.
    Engine::Core::Log::Error("nobody hears this");
    // Has no entry in the expected list: the log callback must write nothing, even for an error.
    twin.CrushReports()->LogCallback("boom", "", LogType::Error);
    twin.StarRating()->ReportStarRatingAsync("android", "1.0", 9);
    QarPurchaseModel purchase;
    bool called = false;
    twin.Purchases()->RecordPurchase(purchase, [&](const QarResponse&) { called = true; });
    // The JSON object turns into "a=1;b=x" between line breaks, and the absent duration leaves
    // nothing after "dur: ".
    twin.Events()->ReportCustomEventAsync(std::string("k"), Json::parse(R"({"a":1,"b":"x"})"), 2, 0.5, std::nullopt);
    twin.Events()->RecordEventAsync(std::string("k"), SegmentModel(Json::parse(R"({"n":1})")), false, 1, std::nullopt, 1.5);
    twin.CrushReports()->SendCrashReportAsync("m", "s", LogType::Exception, std::nullopt);
    twin.UserDetails()->IncrementBy("level", 5);
    twin.Balance()->RecordChangeVirtualCurrencyBalance("coins", -20, std::string("shop"), std::nullopt);
    twin.Views()->RecordOpenViewAsync(std::string("main"), true);
    // Stores the location silently; only the disabling call after it adds a line.
    twin.OptionalParameters()->SetLocation(1.5, 2);
    twin.OptionalParameters()->DisableLocation();
    twin.Device()->ChangeDeviceIdAndEndCurrentSessionAsync("new");
    twin.RemoteConfigs()->InitConfig();

    // The first three lines all come from the single ReportAll call, views before other events and
    // user details last.
    const std::vector<std::string> expected{
        "[EventQarServiceWrapper] ReportAllRecordedViewEventsAsync, addToRequestQueue: False",
        "[EventQarServiceWrapper] ReportAllRecordedNonViewEventsAsync, addToRequestQueue: False",
        "[UserDetailsQarServiceWrapper] SaveAsync",
        "[StarRatingQarServiceWrapper] ReportStarRatingAsync, platform: android, appVersion: 1.0, rating: 9",
        "[PurchaseQarServiceWrapper] RecordPurchase: ",
        "[EventQarServiceWrapper] ReportCustomEventAsync, key: k, segments: \na=1;b=x\n, int: 2, sum: 0.5, dur: ",
        "[EventQarServiceWrapper] RecordEventAsync, key: k, segments: n=1, count: 1, sum: , dur: 1.5",
        "[CrushReportsQarServiceWrapper] Send crush report async, message: \nm\ns\n Exception",
        "[UserDetailsQarServiceWrapper] IncrementBy, key: level, value: 5",
        "[BalanceQarServiceWrapper] RecordChangeVirtualCurrencyBalance, virtualCurrency: coins, delta: -20, source: shop, sourceArgument: ",
        "[ViewQarServiceWrapper] ReportOpenViewAsync, name: main, hasSessionBegunWithView: True",
        "[OptionalParametersQarServiceWrapper] DisableLocation",
        "[DeviceIdQarServiceWrapper] ChangeDeviceIdAndEndCurrentSessionAsync, device id: new",
        "[RemoteConfigQarServiceWrapper] InitConfig",
    };
    EXPECT_EQ(Lines(harness), expected);
    EXPECT_FALSE(called);
    // The test never sets this member itself; it is read from the caller's own object after
    // RecordPurchase has taken it.
    EXPECT_EQ(purchase.AppVersion, "1.0");
    EXPECT_EQ(twin.OptionalParameters()->Location(), "latitude: 1.5, longitude: 2") << "disabling leaves it";
    // The new id was logged but not kept, so the getter still answers with nothing.
    EXPECT_EQ(twin.Device()->DeviceId(), std::nullopt);
    EXPECT_EQ(twin.RemoteConfigs()->Configs(), std::nullopt);
    EXPECT_TRUE(harness.log().OfType(LogType::Error).size() == 1u) << "only the test's own error";
}

}  // namespace
