/*
 * Checks how log lines and direct calls turn into crash reports, which reports count as fatal, and
 * how breadcrumbs are trimmed. Each test builds a rig with a fake HTTP layer, wraps a reporter
 * around the rig's helper, triggers a report and waits for it to be sent before reading the
 * captured body. Answers are given by hand, so a test decides when a request succeeds or fails.
 * The crash record travels as JSON text inside a JSON string and has to be parsed twice.
 */
#include "tests/analytics/backend/ServiceFixtures.h"

#include "analytics/backend/CrushReportsQarService.h"

#include <gtest/gtest.h>

namespace {

using namespace Analytics::Backend;
using namespace BackendTest;
using Engine::Core::LogType;

// Builds a reporter on the rig's own request helper, so what it sends shows up in rig.http. The
// defaults report automatically and keep 100 breadcrumbs.
std::unique_ptr<CrushReportsQarService> Reporter(ServiceRig& rig, bool automatic = true, std::int32_t breadcrumbs = 100) {
    QarConfigModel config;
    config.EnableAutomaticCrashReporting = automatic;
    config.TotalBreadcrumbsAllowed = breadcrumbs;
    return std::make_unique<CrushReportsQarService>(config, std::make_shared<QarUtils>(rig.identity.Sources()), rig.helper,
                                                    QarExceptionDetailModel::FromPlatform(FixedPlatformInfo().Facts()), "Pixel 7");
}

// The outer object holds the record as a string under "crash", hence the second parse.
Json Crash(ServiceRig& rig, std::size_t index) { return Json::parse(rig.Body(index).at("crash").get<std::string>()); }

TEST(CrushReportsQarService, ErrorsAndExceptionsOfTheLogBecomeFatalReports) {
    ServiceRig rig;
    auto reporter = Reporter(rig);
    // Warnings, plain lines and asserts send nothing; only the exception and the error below do.
    for (const LogType type : {LogType::Warning, LogType::Log, LogType::Assert}) reporter->LogCallback("quiet", "", type);
    EXPECT_EQ(rig.http->SentCount(), 0u);
    reporter->LogCallback("boom", "at Main()", LogType::Exception);
    reporter->LogCallback("bad", "at Other()", LogType::Error);
    ASSERT_TRUE(rig.http->WaitForSent(2));
    // The prefix is 20 characters long, counting the space after the path.
    EXPECT_EQ(rig.Line(0).substr(0, 20), "POST /crashes/D/-/- ");
    const Json body = rig.Body(0);
    ASSERT_EQ(body.size(), 1u);
    // Parsing the record and writing it again with an indent of 4 must give the sent text back
    // exactly.
    EXPECT_EQ(body.at("crash").get<std::string>(), Crash(rig, 0).dump(4)) << "the record as indented text";
    Json expected = Json(QarExceptionDetailModel::FromPlatform(FixedPlatformInfo().Facts()));
    const Json crash = Crash(rig, 0);
    EXPECT_EQ(crash.at("_manufacture"), "Pixel 7");
    EXPECT_EQ(crash.at("_name"), "boom");
    EXPECT_EQ(crash.at("_error"), "at Main()");
    EXPECT_EQ(crash.at("_nonfatal"), false);
    EXPECT_EQ(crash.at("_logs"), "");
    EXPECT_FALSE(crash.contains("_custom"));
    // Each platform fact sits at the top level of the record with its value unchanged.
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(crash.at(key), value) << key;
    EXPECT_EQ(Crash(rig, 1).at("_name"), "bad");
    // Fails the first report, which must leave the queue empty.
    rig.http->AnswerNetworkError(0);
    EXPECT_TRUE(rig.helper->QueuedRequests().empty()) << "reports are never queued";
    rig.http->AnswerAll();
}

TEST(CrushReportsQarService, WithAutomaticReportingOffOnlyCallersSendAndTheShortFormIsNonFatal) {
    ServiceRig rig;
    auto reporter = Reporter(rig, false);
    reporter->LogCallback("boom", "", LogType::Exception);
    EXPECT_EQ(rig.http->SentCount(), 0u);
    // The call leaves out the last argument, and the record comes out non-fatal; the custom data
    // is carried as JSON, not as text.
    reporter->SendCrashReportAsync("mine", "trace", LogType::Exception, Json::parse(R"({"level":3})"));
    ASSERT_TRUE(rig.http->WaitForSent(1));
    EXPECT_EQ(Crash(rig, 0).at("_nonfatal"), true);
    EXPECT_EQ(Crash(rig, 0).at("_custom"), Json::parse(R"({"level":3})"));
    rig.http->AnswerAll();
}

TEST(CrushReportsQarService, BreadcrumbsKeepTheNewestLinesCutTo1000Characters) {
    struct Case {
        std::int32_t limit;
        std::vector<std::string> lines;
        std::string logs;
    };
    const std::string longLine(1500, 'x');
    // With a limit of 3 the oldest of four lines drops out and the rest are joined by newlines. A
    // line of 1500 characters is cut to 1000. A limit of zero or below keeps nothing.
    const Case cases[] = {{3, {"a", "b", "c", "d"}, "b\nc\nd"},
                          {2, {longLine}, std::string(1000, 'x')},
                          {0, {"a", "b"}, ""},
                          {-5, {"a"}, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        ServiceRig rig;
        auto reporter = Reporter(rig, true, c.limit);
        for (const auto& line : c.lines) reporter->AddBreadcrumbs(line);
        reporter->SendCrashReportAsync("m", "s", LogType::Error, std::nullopt, false);
        ASSERT_TRUE(rig.http->WaitForSent(1));
        EXPECT_EQ(Crash(rig, 0).at("_logs"), c.logs);
        rig.http->AnswerAll();
    }
}

}  // namespace
